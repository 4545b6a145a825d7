// The exported keys of one element type as the exchange file names them,
// made once per list of keys: each key's attribute start as UTF-8 bytes
// for the writer, and the attribute names matched to their keys for the
// reader, exactly as written or in any case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

class PlwxKeyTable {
public:
    // The keys of the list up to its end marker (the first key beginning
    // with "*").
    explicit PlwxKeyTable(const std::vector<wxString>& list);

    // The table of the list, made on the first call with an equal list and
    // kept for the calling thread (a few lists of each element type). The
    // reference stays valid until the thread's next call.
    static const PlwxKeyTable& Of(std::uint32_t elementType, const std::vector<wxString>& list);

    // The keys, in the list's order.
    const std::vector<wxString>& Keys() const { return keys_; }
    // The UTF-8 bytes of the key's attribute start: its attribute name and
    // "=\"".
    const std::string& AttributeStart(std::size_t index) const { return starts_[index]; }
    // The position of the first key whose attribute name, upper-cased,
    // equals the name upper-cased; -1 when none does. The name as written
    // at the hint (the position after the last one found, as the writer
    // orders them) is tried first.
    std::ptrdiff_t Find(const wxString& attributeName, std::size_t hint = 0) const;
    // Find for a name given as its UTF-8 bytes, with the same answers.
    std::ptrdiff_t FindUtf8(std::string_view attributeName, std::size_t hint = 0) const;

private:
    std::vector<wxString> list_; // the whole list the table was made from
    std::vector<wxString> keys_;
    std::vector<std::string> starts_;
    std::vector<wxString> names_;                        // the attribute names as written
    std::vector<std::ptrdiff_t> answers_;                // Find's answer for each written name
    std::unordered_map<wxString, std::ptrdiff_t> exact_; // attribute names as written
    std::unordered_map<wxString, std::ptrdiff_t> upper_; // attribute names upper-cased

    // The same as UTF-8 bytes, looked up by views.
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using BytesMap = std::unordered_map<std::string, std::ptrdiff_t, BytesHash, std::equal_to<>>;
    std::vector<std::string> nameBytes_;
    BytesMap exactBytes_;
    BytesMap upperBytes_;
};
