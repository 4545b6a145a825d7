// Reading INI text into the model: the line grammar and the values.
#include "Support/IniFile.h"

#include <string>

#include <wx/regex.h>
#include <wx/stream.h>

#include "Support/Goof.h"
#include "Support/IniText.h"

namespace Halvorn {

namespace {

// wxWidgets 3.2 builds its regular expressions on PCRE2, where the advanced
// syntax is the extended one; older builds without the advanced syntax fall
// back to the extended syntax.
#ifdef wxHAS_REGEX_ADVANCED
constexpr int kLazySyntax = wxRE_ADVANCED;
#else
constexpr int kLazySyntax = wxRE_EXTENDED;
#endif

// Leading whitespace of a line, which may begin with one byte-order mark.
wxString LeadingSpace()
{
    return wxString("(") + wxUniChar(0xFEFF) + "?[[:space:]]*)";
}

// The line forms, compiled once for each parse.
class LinePatterns {
public:
    LinePatterns()
    {
        // 1 leading space, 2 space after "[", 3 name, 4 space before "]", 5 tail
        Compile(header, "^" + LeadingSpace() + "\\[([[:space:]]*)([^]]+?)([[:space:]]*)\\](([[:space:]]*)([;#].*)?)$",
                kLazySyntax);
        // 1 leading space, 2 key, 3 space before "=", 4 space after "=",
        // 5 value, 6 space after the value
        Compile(entry, "^" + LeadingSpace() + "([^=;]+?)([[:space:]]*)=([[:space:]]*)(.*?)([[:space:]]*)$",
                kLazySyntax);
        Compile(comment, "^" + LeadingSpace() + "([;#].*)?$", wxRE_EXTENDED);
        // 1 the text inside _("...")
        Compile(translatable, "^_\\(\"(.*)\"\\)$", kLazySyntax);
    }

    wxRegEx header;
    wxRegEx entry;
    wxRegEx comment;
    wxRegEx translatable;

private:
    static void Compile(wxRegEx& regex, const wxString& pattern, int flags)
    {
        if (!regex.Compile(pattern, flags))
            throw Failure("Regex error in IniFile (section parsing)");
    }
};

// The text inside the translatable form, or false when the text is not, as a
// whole, in that form.
bool InsideTranslatable(wxRegEx& translatable, const wxString& text, wxString& inside)
{
    if (!translatable.Matches(text))
        return false;
    inside = translatable.GetMatch(text, 1);
    return true;
}

// The value of an entry from the value part of its line.
void ReadValue(wxRegEx& translatable, const wxString& part, IniFile::Entry& entry)
{
    wxString value = IniText::StripAsciiSpace(part);
    if (!value.empty() && value[0] == '"' && value.Last() == '"')
        value = value.length() >= 2 ? value.substr(1, value.length() - 2) : wxString();
    wxString inside;
    if (InsideTranslatable(translatable, value, inside)) {
        inside.Replace("\\\"", "\"");
        entry.value = inside;
        entry.translatable = true;
    } else {
        entry.value = value;
        entry.translatable = false;
    }
}

// The lines of a text; a line ends at LF, CR LF or CR, which is not part of
// it. A line end at the very end starts no further line.
std::vector<wxString> SplitLines(const wxString& text)
{
    std::vector<wxString> lines;
    wxString line;
    bool open = false;
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c == '\n' || c == '\r') {
            if (c == '\r') {
                auto next = it;
                if (++next != text.end() && *next == '\n')
                    it = next;
            }
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open)
        lines.push_back(line);
    return lines;
}

// The byte lines of a text, split as SplitLines does.
std::vector<std::string> SplitByteLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(bytes.substr(start, i - start));
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// Decodes bytes, or returns false when the conversion fails.
bool Decode(const std::string& bytes, const wxMBConv& conv, wxString& text)
{
    if (bytes.empty()) {
        text.clear();
        return true;
    }
    size_t length = 0;
    const wxWCharBuffer wide = conv.cMB2WC(bytes.data(), bytes.size(), &length);
    if (wide.data() == nullptr)
        return false;
    text = wxString(wide.data(), length);
    return true;
}

// The decoded lines of a stream. When the whole text cannot be decoded, the
// lines before the first line that cannot, and that line's number.
struct DecodedLines {
    std::vector<wxString> lines;
    int undecodableLine = 0; // 0 when everything was decoded
};

DecodedLines ReadLines(wxInputStream& in, const wxMBConv& conv, const wxString& fileName)
{
    std::string bytes;
    char buffer[16384];
    for (;;) {
        in.Read(buffer, sizeof buffer);
        const size_t count = in.LastRead();
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    if (in.GetLastError() == wxSTREAM_READ_ERROR)
        throw IOError("Could not read " + fileName);

    DecodedLines result;
    wxString text;
    if (Decode(bytes, conv, text)) {
        result.lines = SplitLines(text);
        return result;
    }
    // Find the line that cannot be decoded; the conversions of configuration
    // files keep line ends as single bytes.
    const std::vector<std::string> byteLines = SplitByteLines(bytes);
    for (const std::string& byteLine : byteLines) {
        wxString line;
        if (!Decode(byteLine, conv, line))
            break;
        result.lines.push_back(line);
    }
    result.undecodableLine = static_cast<int>(result.lines.size()) + 1;
    return result;
}

} // namespace

void IniFile::Parse(wxInputStream& in, const wxMBConv& conv)
{
    LinePatterns patterns;
    const DecodedLines decoded = ReadLines(in, conv, fileName_);

    Section* current = nullptr;
    Entry* lastEntry = nullptr;
    wxString pending; // comment and blank lines not yet attached
    int number = 0;
    for (const wxString& line : decoded.lines) {
        ++number;
        if (patterns.header.Matches(line)) {
            const wxString written = patterns.header.GetMatch(line, 3);
            wxString name;
            const bool translatable = InsideTranslatable(patterns.translatable, written, name);
            Section section(translatable ? name : written, translatable);
            HeaderLayout& layout = section.Layout();
            layout.prefix = pending + patterns.header.GetMatch(line, 1);
            layout.spaceAfterOpen = patterns.header.GetMatch(line, 2);
            layout.spaceBeforeClose = patterns.header.GetMatch(line, 4);
            layout.tail = patterns.header.GetMatch(line, 5);
            current = &AddSection(section);
            pending.clear();
            lastEntry = nullptr;
        } else if (patterns.entry.Matches(line)) {
            if (current == nullptr)
                throw FormatError({fileName_, number}, "Sectionless values not supported");
            Entry entry;
            ReadValue(patterns.translatable, patterns.entry.GetMatch(line, 5), entry);
            entry.prefix = pending + patterns.entry.GetMatch(line, 1);
            entry.spaceBeforeEquals = patterns.entry.GetMatch(line, 3);
            entry.spaceAfterEquals = patterns.entry.GetMatch(line, 4);
            entry.trailing = patterns.entry.GetMatch(line, 6);
            lastEntry = &current->SetEntry(patterns.entry.GetMatch(line, 2), entry);
            pending.clear();
        } else if (patterns.comment.Matches(line)) {
            if (!line.empty() && lastEntry != nullptr) {
                lastEntry->trailing += "\n" + line;
            } else {
                pending += line + "\n";
                lastEntry = nullptr;
            }
        } else {
            throw FormatError({fileName_, number}, "Invalid line: " + line);
        }
    }
    if (decoded.undecodableLine != 0)
        throw FormatError({fileName_, decoded.undecodableLine}, "Line cannot be decoded");
}

} // namespace Halvorn
