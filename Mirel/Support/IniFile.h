// INI configuration files: named sections of key/value entries that keep the
// order and the layout (comments, blank lines, spacing) of the file they came
// from, so that they can be written back. Names and keys compare without
// regard to case. Typed values are read with the getters below and the
// parsers of Support/IniValues.h.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

class wxArrayString;
class wxInputStream;
class wxOutputStream;

namespace Halvorn {

class IniFile {
public:
    // Orders names by their UTF-16 units, each lowered with towlower.
    struct NameLess {
        bool operator()(const wxString& a, const wxString& b) const;
    };

    // One key's value and the layout of its line.
    struct Entry {
        Entry() = default;
        // The value text without ASCII whitespace at both ends; no layout,
        // not translatable.
        explicit Entry(const wxString& valueText);

        wxString value;
        // Comment and blank lines before the entry's line (each with its line
        // end), then the whitespace at the start of the line.
        wxString prefix;
        wxString spaceBeforeEquals;
        wxString spaceAfterEquals;
        // The whitespace after the value, then the comment lines that
        // directly followed the line (each after a line end).
        wxString trailing;
        // The value was written as _("...").
        bool translatable = false;
    };

    using EntryMap = std::map<wxString, Entry, NameLess>;

    // The layout of a section's header line.
    struct HeaderLayout {
        // Comment and blank lines before the header (each with its line
        // end), then the whitespace at the start of the header line.
        wxString prefix;
        wxString spaceAfterOpen;   // between "[" and the name
        wxString spaceBeforeClose; // between the name and "]"
        wxString tail;             // after "]": whitespace and a comment
    };

    class Section {
    public:
        explicit Section(const wxString& name = wxString(), bool translatable = false);

        // The name as written between the brackets, without _("...").
        const wxString& Name() const { return name_; }
        // The name was written as _("...").
        bool IsTranslatable() const { return translatable_; }

        // The entries, ordered by the case-insensitive comparison.
        const EntryMap& Entries() const { return entries_; }
        // The keys in the order of their first occurrence, in the letter
        // case of that occurrence.
        const std::vector<wxString>& KeyOrder() const { return keyOrder_; }

        HeaderLayout& Layout() { return layout_; }
        const HeaderLayout& Layout() const { return layout_; }

        // Stores the entry under the key: replaces every field of an entry
        // whose key compares equal (the key keeps its place and letter case),
        // else appends the key. Returns the entry held by the section.
        Entry& SetEntry(const wxString& key, const Entry& entry);

        // The entry of the key; when there is none, stores the given entry
        // first.
        Entry& GetOrAddEntry(const wxString& key, const Entry& entry);

        // The value text of the key; Halvorn::KeyError
        // "<section>.<key>: value not found" when the key is missing.
        const wxString& GetValue(const wxString& key) const;

        // A copy of the key's entry, or of the default entry when the key is
        // missing.
        Entry GetEntry(const wxString& key, const Entry& defaultEntry) const;

        // Writes the header line and the entry lines with LF line ends.
        // Halvorn::Error when a text cannot be converted with the conversion.
        void Write(wxOutputStream& out, const wxMBConv& conv = wxConvUTF8) const;

    private:
        wxString name_;
        bool translatable_ = false;
        EntryMap entries_;
        std::vector<wxString> keyOrder_;
        HeaderLayout layout_;
    };

    using SectionMap = std::map<wxString, Section, NameLess>;

    // An empty model.
    IniFile() = default;

    // Loads folder/name (the extension "ini" is added when the name has
    // none) when that file exists, then every "*.ini" file directly inside
    // the drop-in folder folder/name.d, in ascending order of their paths.
    // A missing file or folder is no error; a file that cannot be opened
    // throws Halvorn::IOError, a malformed one Halvorn::FormatError.
    IniFile(const wxString& folder, const wxString& name, const wxMBConv& conv = wxConvUTF8);

    // Loads the file at the unchanged path (no extension, no drop-in
    // folder); Halvorn::IOError when it cannot be opened.
    explicit IniFile(const wxString& path, const wxMBConv& conv = wxConvUTF8);

    // Reads the file at the path into the model, cleared first when asked;
    // the file name becomes the path. An empty path does nothing.
    // Halvorn::IOError "Could not open <path>" leaves the model unchanged.
    void Load(const wxString& path, const wxMBConv& conv, bool clear);

    // Reads the stream, when one is given, into the model, cleared first
    // when asked; the file name is kept.
    void Load(wxInputStream* in, const wxMBConv& conv, bool clear);

    // Reads the stream line by line into the model, adding new sections and
    // keys to those it holds. Halvorn::FormatError (located at the file name
    // and line) for an invalid line, an entry before the first section
    // header or a line the conversion cannot decode; the lines before it
    // stay in the model.
    void Parse(wxInputStream& in, const wxMBConv& conv);

    // Removes all sections and the file name.
    void Clear();

    // Writes the model to the file at the path, or at the file name when the
    // path is empty. The file is replaced only after the whole model was
    // written and closed; on any failure it stays as it was. Halvorn::Error
    // "<file>: OutputStream ist nicht OK" when the file cannot be written,
    // Halvorn::IOError when it cannot be replaced.
    void Save(const wxString& path = wxString(), const wxMBConv& conv = wxConvUTF8) const;

    // Writes every section in section order. Halvorn::Error
    // "<file name>: OutputStream ist nicht OK" when the stream is not usable.
    void Write(wxOutputStream& out, const wxMBConv& conv = wxConvUTF8) const;

    // Stores a section when the model has none whose name compares equal and
    // returns the section held by the model; an existing section keeps its
    // layout and flag.
    Section& AddSection(const Section& section);

    // Adds an empty section of the name (see AddSection) and returns it.
    Section& CreateSection(const wxString& name);

    // The section of the name; when there is none, Halvorn::KeyError
    // "<file name>: Section not found: <name>" if it must exist, else a new
    // empty section.
    Section& GetOrAddSection(const wxString& name, bool mustExist);

    // The section of the name; Halvorn::KeyError
    // "<file name>: INI-Abschnitt nicht gefunden: <name>" when missing.
    Section& GetSection(const wxString& name);
    const Section& GetSection(const wxString& name) const;

    // Empties the list, then fills it with the keys of the section in the
    // case-insensitive order; empty when the section is missing.
    void GetKeys(const wxString& section, wxArrayString& keys) const;

    // Empties the list, then fills it with the section names in file order;
    // with a pattern (an extended regular expression, case-sensitive) only
    // the names in which it finds a match. Halvorn::FormatError
    // "Regular expression syntax error" leaves the list untouched.
    void GetSectionNames(wxArrayString& names, const char* pattern = nullptr) const;

    // The first section, in the case-insensitive order of the names, whose
    // value for the key equals the value exactly; Halvorn::KeyError
    // "<file name>: INI-Abschnitt nicht gefunden: <key:value>" when none does.
    Section& FindSection(const wxString& key, const wxString& value);
    const Section& FindSection(const wxString& key, const wxString& value) const;

    // The value text, or the default when the section or the key is missing.
    wxString GetString(const wxString& section, const wxString& key, const wxString& defaultValue) const;

    // The value text through the translation catalogue, or the default
    // (untranslated) when the section or the key is missing.
    wxString GetTranslatedString(const wxString& section, const wxString& key, const wxString& defaultValue) const;

    // The value through ParseInt, ParseUnsigned or ParseBool; the default
    // when the section or the key is missing or the value is no such number.
    std::int32_t GetInt(const wxString& section, const wxString& key, std::int32_t defaultValue) const;
    std::uint32_t GetUnsigned(const wxString& section, const wxString& key, std::uint32_t defaultValue) const;
    bool GetBool(const wxString& section, const wxString& key, bool defaultValue) const;

    // The sections, ordered by the case-insensitive comparison.
    const SectionMap& Sections() const { return sections_; }
    // The section names in the order of their first occurrence.
    const std::vector<wxString>& SectionOrder() const { return sectionOrder_; }
    // The path of the last file loaded by name; empty before the first.
    const wxString& FileName() const { return fileName_; }

private:
    SectionMap sections_;
    std::vector<wxString> sectionOrder_;
    wxString fileName_;
};

} // namespace Halvorn
