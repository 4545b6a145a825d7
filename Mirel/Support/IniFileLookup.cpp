// Finding sections and values, and the getters with defaults.
#include "Support/IniFile.h"

#include <utility>

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/regex.h>
#include <wx/translation.h>

#include "Support/Goof.h"
#include "Support/IniValues.h"

namespace Halvorn {

namespace {

// Shared by GetSection and FindSection; only the fixed middle part goes through the translation,
// not the file name or the searched text.
wxString SectionNotFound(const wxString& fileName, const wxString& what)
{
    return fileName + wxGetTranslation(": INI-Abschnitt nicht gefunden: ") + what;
}

} // namespace

// The result refers to the text inside the stored entry, so a later SetEntry for the same key
// changes what the caller sees.
const wxString& IniFile::Section::GetValue(const wxString& key) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        throw KeyError(name_ + "." + key + ": value not found");
    return found->second.value;
}

IniFile::Entry IniFile::Section::GetEntry(const wxString& key, const Entry& defaultEntry) const
{
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : defaultEntry;
}

IniFile::Section& IniFile::GetSection(const wxString& name)
{
    // std::as_const picks the const overload; without it this method would call itself without
    // end. Casting const away is sound because the object itself is not const here.
    return const_cast<Section&>(std::as_const(*this).GetSection(name));
}

const IniFile::Section& IniFile::GetSection(const wxString& name) const
{
    const auto found = sections_.find(name);
    if (found == sections_.end())
        throw KeyError(SectionNotFound(fileName_, name));
    return found->second;
}

void IniFile::GetKeys(const wxString& section, wxArrayString& keys) const
{
    // Emptied before the lookup, so a missing section leaves no old keys behind.
    keys.Clear();
    const auto found = sections_.find(section);
    if (found == sections_.end())
        return;
    // Walking the map gives the sorted order; KeyOrder() would give the file's order.
    for (const auto& [key, entry] : found->second.Entries())
        keys.Add(key);
}

void IniFile::GetSectionNames(wxArrayString& names, const char* pattern) const
{
    if (pattern == nullptr) {
        names.Clear();
        for (const wxString& name : sectionOrder_)
            names.Add(name);
        return;
    }
    const wxString widePattern(pattern, wxConvLibc);
    wxRegEx regex;
    {
        // The failure is reported by the exception, not by the toolkit's log.
        wxLogNull quiet;
        // A pattern the narrow conversion cannot take would come out empty
        // and match every name.
        if ((widePattern.empty() && *pattern != '\0') || !regex.Compile(widePattern, wxRE_EXTENDED | wxRE_NOSUB))
            throw FormatError("Regular expression syntax error");
    }
    // Emptied only once the pattern has compiled, so the exception above leaves the caller's list
    // as it was.
    names.Clear();
    for (const wxString& name : sectionOrder_) {
        if (regex.Matches(name))
            names.Add(name);
    }
}

IniFile::Section& IniFile::FindSection(const wxString& key, const wxString& value)
{
    return const_cast<Section&>(std::as_const(*this).FindSection(key, value));
}

const IniFile::Section& IniFile::FindSection(const wxString& key, const wxString& value) const
{
    // Walks the map, not sectionOrder_: if sections "b" and "A" both match, "A" is returned even
    // when "b" comes first in the file. The key is found without regard to case, but the value
    // must match in case too.
    for (const auto& [name, section] : sections_) {
        const auto found = section.Entries().find(key);
        if (found != section.Entries().end() && found->second.value == value)
            return section;
    }
    throw KeyError(SectionNotFound(fileName_, "<" + key + ":" + value + ">"));
}

wxString IniFile::GetString(const wxString& section, const wxString& key, const wxString& defaultValue) const
{
    // A missing section and a missing key both throw KeyError, so one handler covers both. A key
    // that is present with an empty value throws nothing and yields the empty text, not the
    // default.
    try {
        return GetSection(section).GetValue(key);
    } catch (const KeyError&) {
        return defaultValue;
    }
}

wxString IniFile::GetTranslatedString(const wxString& section, const wxString& key, const wxString& defaultValue) const
{
    try {
        const wxString& value = GetSection(section).GetValue(key);
        // The catalogue answers the empty text with its header.
        return value.empty() ? value : wxGetTranslation(value);
    } catch (const KeyError&) {
        return defaultValue;
    }
}

std::int32_t IniFile::GetInt(const wxString& section, const wxString& key, std::int32_t defaultValue) const
{
    // Catches the wider Error because ParseInt can fail as well as the lookup: with the value
    // "abc" and the default 80 the result is 80.
    try {
        return ParseInt(GetSection(section).GetValue(key));
    } catch (const Error&) {
        return defaultValue;
    }
}

std::uint32_t IniFile::GetUnsigned(const wxString& section, const wxString& key, std::uint32_t defaultValue) const
{
    try {
        return ParseUnsigned(GetSection(section).GetValue(key));
    } catch (const Error&) {
        return defaultValue;
    }
}

bool IniFile::GetBool(const wxString& section, const wxString& key, bool defaultValue) const
{
    try {
        // A value that cannot be parsed gives the caller's default rather than false, so a default
        // of true also applies to a mistyped value.
        return ParseBool(GetSection(section).GetValue(key));
    } catch (const Error&) {
        return defaultValue;
    }
}

} // namespace Halvorn
