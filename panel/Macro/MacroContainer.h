// A macro container file ("PM20") of older program versions, among them the
// element library "LibMacros.pwm": a 12-byte header ("PM20", the entry
// count, the end offset), then the entries, each a 134-byte header (name of
// 128 ISO-8859-1 bytes ended by a zero, data size, flags with bit 0 for a
// deleted entry) followed by its data: one element in panel-file memory
// form. Little-endian. The container is only read; the file is open only
// during one read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

namespace Halvorn::PWCore {
class Element;
class Platte;
} // namespace Halvorn::PWCore

class MacroDatabase;

class MacroContainer {
public:
    struct Entry {
        wxString name;
        // The name upper-cased as FindEntry compares it.
        wxString upperName;
        std::int32_t dataSize = 0;
        std::int32_t dataOffset = 0;
        std::int16_t flags = 0;
        bool IsDeleted() const { return (flags & 1) != 0; }
    };

    // Reads the index of the file; a file that cannot be read has no
    // entries.
    explicit MacroContainer(const wxString& path);

    // Reads the index again: false, without entries, when the file cannot be
    // opened. The entries are read as the header counts them (none for a
    // count of 0 or less); the magic and the end offset are not looked at.
    // The index ends at the last entry read whole when an entry header or
    // its data would run past the file's end or a size is negative (a
    // warning names the file).
    bool ReadIndex();
    // The first entry whose name equals the name, both upper-cased (the
    // letters of ISO-8859-1 whatever the locale), deleted entries too; -1
    // when none has it.
    std::int32_t FindEntry(const wxString& name) const;
    // The element of the named entry read for the panel (its imported files
    // into the panel's collections), not yet in the panel's list; none when
    // there is no such entry or its data cannot be read whole again. Throws
    // the reader's TLoadError for bad panel data.
    std::unique_ptr<Halvorn::PWCore::Element> LoadEntry(const wxString& name, Halvorn::PWCore::Platte& panel) const;
    // Stores the container as a new category named after the file's base
    // name under the parent, with one macro per live entry in file order. An
    // entry whose data cannot be read is skipped with an error; a category
    // the database cannot make ends the import (its error is reported).
    void ImportIntoDatabase(MacroDatabase& database, std::int32_t parentId) const;

    const std::vector<Entry>& GetEntries() const { return entries_; }
    const wxFileName& GetPath() const { return path_; }

private:
    // The entry's bytes; none when the file cannot be opened or read there.
    std::optional<std::vector<std::uint8_t>> ReadData(const Entry& entry) const;

    std::vector<Entry> entries_;
    wxFileName path_;
};
