// The special processings chosen for one panel: order items that are no
// element on it (the grinding of its edges, "EDGR", for one), each with an
// amount in thousandths, and a modified flag that every change sets.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

struct SpecialProcessingEntry {
    wxString Code;              // at most 4 characters
    std::int32_t Amount = 1000; // thousandths: 1000 is one

    friend bool operator==(const SpecialProcessingEntry&, const SpecialProcessingEntry&) = default;
};

class SpecialProcessingList {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    // A copy of the entry; ("", 1000) outside the list.
    SpecialProcessingEntry GetAt(std::int32_t index) const;
    // Replaces the entry and sets the modified flag; nothing outside the
    // list.
    void SetAt(std::int32_t index, const SpecialProcessingEntry& entry);
    // Removes the entry, later ones moving up, and sets the modified flag;
    // nothing outside the list. Gives the number of entries left.
    std::int32_t RemoveAt(std::int32_t index);
    // Appends the entry and sets the modified flag; gives the number of
    // entries.
    std::int32_t Append(const SpecialProcessingEntry& entry);
    // A copy of all entries in order.
    std::vector<SpecialProcessingEntry> GetEntries() const { return entries_; }
    // Replaces all entries, leaving the modified flag as it is.
    void Replace(std::vector<SpecialProcessingEntry> entries) { entries_ = std::move(entries); }

    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

private:
    std::vector<SpecialProcessingEntry> entries_;
    bool modified_ = false;
};

} // namespace Halvorn::PWCore
