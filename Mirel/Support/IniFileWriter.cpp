// Writing the model back as INI text, and saving it to a file.
#include "Support/IniFile.h"

#include <wx/stream.h>
#include <wx/txtstrm.h>

#include "Support/FileReplacement.h"
#include "Support/Goof.h"
#include "Support/IniText.h"

namespace Halvorn {

namespace {

wxString Translatable(const wxString& text)
{
    return "_(\"" + text + "\")";
}

// A plain value is written in double quotes when reading it back would
// otherwise change it: blanks at either end would be stripped, and a value
// that begins and ends with a double quote would lose them.
bool NeedsQuotes(const wxString& value)
{
    if (value.empty())
        return false;
    const wxUniChar first = value[0];
    const wxUniChar last = value.Last();
    return IniText::IsAsciiSpace(first) || IniText::IsAsciiSpace(last) || (first == '"' && last == '"');
}

wxString WrittenValue(const IniFile::Entry& entry)
{
    if (entry.translatable)
        return Translatable(entry.value);
    if (NeedsQuotes(entry.value))
        return "\"" + entry.value + "\"";
    return entry.value;
}

} // namespace

void IniFile::Section::Write(wxOutputStream& out, const wxMBConv& conv) const
{
    wxString text = layout_.prefix + "[" + layout_.spaceAfterOpen + (translatable_ ? Translatable(name_) : name_) +
                    layout_.spaceBeforeClose + "]" + layout_.tail + "\n";
    for (const wxString& key : keyOrder_) {
        const Entry& entry = entries_.at(key);
        text += entry.prefix + key + entry.spaceBeforeEquals + "=" + entry.spaceAfterEquals + WrittenValue(entry) +
                entry.trailing + "\n";
    }
    // The text stream would silently drop a text the conversion cannot take.
    if (conv.FromWChar(nullptr, 0, text.wc_str(), text.length()) == wxCONV_FAILED)
        throw Error("[" + name_ + "]: text cannot be converted for writing");
    wxTextOutputStream lines(out, wxEOL_UNIX, conv);
    lines.WriteString(text);
}

void IniFile::Write(wxOutputStream& out, const wxMBConv& conv) const
{
    if (!out.IsOk())
        throw Error(fileName_ + ": OutputStream ist nicht OK");
    for (const wxString& name : sectionOrder_) {
        const auto found = sections_.find(name);
        if (found == sections_.end())
            throw Failure("...and all of a sudden there was *poof*...");
        found->second.Write(out, conv);
    }
}

void IniFile::Save(const wxString& path, const wxMBConv& conv) const
{
    const wxString target = path.empty() ? fileName_ : path;
    switch (ReplaceFileContents(target, [&](wxOutputStream& out) { Write(out, conv); })) {
    case FileReplacement::Replaced:
        return;
    case FileReplacement::WriteFailed:
        throw Error(target + ": OutputStream ist nicht OK");
    case FileReplacement::RenameFailed:
        throw IOError("Could not replace " + target);
    }
}

} // namespace Halvorn
