/*
 * Reads an old macro container in two stages: ReadIndex walks the entry headers and notes where
 * the data of each lies, and ReadData later opens the file again to fetch one entry's bytes.
 * LoadEntry turns such bytes into an element for a panel, while ImportIntoDatabase stores them
 * unparsed as macros of a new category. Between reads no file handle is held, so ReadData checks
 * the noted offsets anew.
 */
#include "Macro/MacroContainer.h"

#include "Macro/CategoryObject.h"
#include "Macro/MacroDatabase.h"
#include "Macro/MacroObject.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Platte.h"

#include <array>
#include <cwctype>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

constexpr std::size_t HeaderSize = 12;
// 128 bytes of name, 4 of data size at offset 128 and 2 of flags at offset 132.
constexpr std::size_t EntryHeaderSize = 134;
constexpr std::size_t NameSize = 128;

// The name field up to its first zero byte, as ISO-8859-1.
wxString DecodeName(const std::uint8_t* field)
{
    std::size_t length = 0;
    // The bound is tested first, since a name filling all 128 bytes has no zero to stop at.
    while (length < NameSize && field[length] != 0)
        ++length;
    return wxString(reinterpret_cast<const char*>(field), wxCSConv(wxFONTENCODING_ISO8859_1), length);
}

// The text upper-cased character by character, the letters of ISO-8859-1
// whatever the process's locale.
wxString UpperCased(const wxString& text)
{
    wxString upper;
    upper.reserve(text.length());
    for (const wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        // The accented small letters lie 0x20 above their capitals, so 0xE9 becomes 0xC9. The
        // division sign 0xF7 is left out, as it would turn into the multiplication sign 0xD7; 0xDF
        // and 0xFF stay as they are, having no capital in ISO-8859-1.
        if (code >= 'a' && code <= 'z')
            upper += wxUniChar(code - 0x20);
        else if (code >= 0xE0 && code <= 0xFE && code != 0xF7)
            upper += wxUniChar(code - 0x20);
        else if (code <= 0xFF)
            upper += c;
        else
            upper += wxUniChar(static_cast<wxUint32>(std::towupper(static_cast<wint_t>(code))));
    }
    return upper;
}

} // namespace

MacroContainer::MacroContainer(const wxString& path) : path_(path)
{
    ReadIndex();
}

bool MacroContainer::ReadIndex()
{
    // Cleared before anything can fail, so a failed reading leaves no entries of an earlier one.
    entries_.clear();
    const wxString path = path_.GetFullPath();
    if (!wxFileName::FileExists(path))
        return false;
    wxFile file;
    {
        // Silences wxWidgets' own message for a failed open; the scope ends before the warnings
        // below, which must be seen.
        const wxLogNull quiet;
        if (!file.Open(path, wxFile::read))
            return false;
    }
    const wxFileOffset length = file.Length();
    std::array<std::uint8_t, HeaderSize> header{};
    // A file too short for its header still counts as opened: the result is true, with no entries.
    if (file.Read(header.data(), header.size()) != static_cast<ssize_t>(header.size())) {
        wxLogWarning(wxGetTranslation(L"Die Makrodatei %s endet vor ihren Einträgen."), path);
        return true;
    }
    const std::int32_t count = Halvorn::PWCore::GetLittleEndian<std::int32_t>(header.data() + 4);
    wxFileOffset position = static_cast<wxFileOffset>(HeaderSize);
    for (std::int32_t index = 0; index < count; ++index) {
        std::array<std::uint8_t, EntryHeaderSize> entryHeader{};
        if (position + static_cast<wxFileOffset>(EntryHeaderSize) > length || file.Seek(position) == wxInvalidOffset ||
            file.Read(entryHeader.data(), entryHeader.size()) != static_cast<ssize_t>(entryHeader.size())) {
            wxLogWarning(wxGetTranslation(L"Die Makrodatei %s endet vor ihren Einträgen."), path);
            break;
        }
        Entry entry;
        entry.name = DecodeName(entryHeader.data());
        entry.dataSize = Halvorn::PWCore::GetLittleEndian<std::int32_t>(entryHeader.data() + NameSize);
        entry.flags = Halvorn::PWCore::GetLittleEndian<std::int16_t>(entryHeader.data() + NameSize + 4);
        const wxFileOffset dataOffset = position + static_cast<wxFileOffset>(EntryHeaderSize);
        // A negative size would move the position backwards, so it is refused before the sum is
        // formed.
        if (entry.dataSize < 0 || dataOffset + entry.dataSize > length) {
            wxLogWarning(wxGetTranslation(L"Die Makrodatei %s endet vor ihren Einträgen."), path);
            break;
        }
        entry.dataOffset = static_cast<std::int32_t>(dataOffset);
        entry.upperName = UpperCased(entry.name);
        entries_.push_back(entry);
        // Entries follow one another without gaps. With 100 bytes of data the first entry has its
        // header at 12 and its data at 146, and the next header is looked for at 246.
        position = dataOffset + entry.dataSize;
    }
    return true;
}

std::int32_t MacroContainer::FindEntry(const wxString& name) const
{
    const wxString wanted = UpperCased(name);
    for (std::size_t index = 0; index < entries_.size(); ++index)
        if (entries_[index].upperName == wanted)
            return static_cast<std::int32_t>(index);
    return -1;
}

std::optional<std::vector<std::uint8_t>> MacroContainer::ReadData(const Entry& entry) const
{
    wxFile file;
    {
        const wxLogNull quiet;
        if (!file.Open(path_.GetFullPath(), wxFile::read))
            return std::nullopt;
    }
    // The file may have been shortened or replaced since the index was read, so the range is
    // checked against its present length.
    if (entry.dataSize < 0 || static_cast<wxFileOffset>(entry.dataOffset) + entry.dataSize > file.Length() ||
        file.Seek(entry.dataOffset) == wxInvalidOffset)
        return std::nullopt;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(entry.dataSize), 0);
    // An entry of size 0 gives an empty vector, not a failure; nothing is read for it.
    if (!data.empty() && file.Read(data.data(), data.size()) != static_cast<ssize_t>(data.size()))
        return std::nullopt;
    return data;
}

std::unique_ptr<Halvorn::PWCore::Element> MacroContainer::LoadEntry(const wxString& name,
                                                                    Halvorn::PWCore::Platte& panel) const
{
    // An entry marked as deleted is found and loaded too, whereas ImportIntoDatabase passes over
    // it.
    const std::int32_t index = FindEntry(name);
    if (index < 0)
        return nullptr;
    const std::optional<std::vector<std::uint8_t>> data = ReadData(entries_[static_cast<std::size_t>(index)]);
    if (!data)
        return nullptr;
    // The reader is given a pointer into data, which therefore has to live until ReadElement is
    // done.
    Halvorn::PWCore::TCodeRead reader(data->data(), data->size(), false);
    reader.ReadPanelInfo(nullptr);
    return Halvorn::PWCore::ReadElement(panel, reader);
}

void MacroContainer::ImportIntoDatabase(MacroDatabase& database, std::int32_t parentId) const
{
    TCategoryObject category(database.GetProgramSettings());
    category.SetPropertyInt("Category", parentId);
    category.SetPropertyText("Name", path_.GetName());
    // The category is saved before the macros because each of them needs the new id as its
    // "Category". The -1 stands in the place of an existing id, and a negative result leaves
    // nothing to hang the macros below.
    const std::int32_t categoryId = database.SaveCategory(-1, category);
    if (categoryId < 0)
        return;
    for (const Entry& entry : entries_) {
        if (entry.IsDeleted())
            continue;
        // One entry's data is in memory at a time, and an unreadable entry costs that macro alone.
        const std::optional<std::vector<std::uint8_t>> data = ReadData(entry);
        if (!data) {
            wxLogError(wxGetTranslation(L"Der Eintrag \"%s\" der Makrodatei %s kann nicht gelesen werden."), entry.name,
                       path_.GetFullPath());
            continue;
        }
        TMacroObject macro(database.GetProgramSettings());
        macro.SetPropertyInt("Category", categoryId);
        macro.SetPropertyText("Name", entry.name);
        // The bytes are passed on as they stand in the file; data is declared before macro and so
        // outlives it.
        macro.objectData = data->data();
        macro.objectDataSize = entry.dataSize;
        database.SaveObject(-1, macro);
    }
}
