// The successors of a line-joiner's chains: for chain k, -1 (an open end),
// -2 (removed) or the chain its end is joined to. Reads and writes go as on
// a vector of integers; beside the values the table keeps, for each chain,
// the chains that name it, so that the links into a chain are found
// without a walk over every chain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Halvorn::Mirel {

class SuccessorTable {
public:
    // One entry, read as its value and written through the table.
    class Entry {
    public:
        operator std::int32_t() const { return table_.next_[i_]; }
        Entry& operator=(std::int32_t value)
        {
            table_.Set(i_, value);
            return *this;
        }
        Entry& operator=(const Entry& other) { return *this = static_cast<std::int32_t>(other); }

    private:
        friend class SuccessorTable;
        Entry(SuccessorTable& table, std::size_t i) : table_(table), i_(i) {}
        Entry(const Entry&) = default;
        SuccessorTable& table_;
        std::size_t i_;
    };

    Entry operator[](std::size_t i) { return Entry(*this, i); }
    std::int32_t operator[](std::size_t i) const { return next_[i]; }
    std::size_t size() const { return next_.size(); }
    // The values in order, for reading.
    std::vector<std::int32_t>::const_iterator begin() const { return next_.cbegin(); }
    std::vector<std::int32_t>::const_iterator end() const { return next_.cend(); }

    // Whether the values are those of the vector.
    friend bool operator==(const SuccessorTable& table, const std::vector<std::int32_t>& values)
    {
        return table.next_ == values;
    }

    // n entries of value.
    void assign(std::size_t n, std::int32_t value);
    // The first n entries kept, new ones of value.
    void resize(std::size_t n, std::int32_t value);
    void push_back(std::int32_t value);

    // The entries below `count` whose value is k, ascending (none for k
    // below 0).
    std::vector<std::int32_t> NamingChain(std::int32_t k, std::size_t count) const;
    // Whether an entry below `count` has the value k (false for k below
    // 0), without a walk over the entries.
    bool Named(std::int32_t k, std::size_t count) const;
    // The lowest entry below `count` whose value is k; -1 when there is none
    // (or k is below 0).
    std::int32_t FirstNaming(std::int32_t k, std::size_t count) const;
    // How many entries below `count` are -1.
    std::int32_t OpenBelow(std::size_t count) const;
    // The first entry at i or after it that is -1; size() when none is: for
    // the passes over the open ends, which need not step through the many
    // chains already joined.
    std::size_t FirstOpenFrom(std::size_t i) const;

    // While on, the table notes the entries whose value changes (and that
    // its size changed), for TakeChanges. Off at first; turning it either
    // way forgets what was noted.
    void NoteChanges(bool on);
    // Appends to `into` the entries whose value changed since the last call
    // (or since noting began), each at least once; false, with nothing
    // appended, when the table's size changed meanwhile, so that every
    // entry counts as changed. Forgets what was noted.
    bool TakeChanges(std::vector<std::int32_t>& into);

private:
    void Set(std::size_t i, std::int32_t value);
    void Unlink(std::size_t i);
    void LinkIn(std::size_t i);

    std::vector<std::int32_t> next_;
    // For each chain named by an entry, the entries that name it.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> naming_;
    std::int32_t open_ = 0; // entries of -1
    // A bit per entry, set for the entries of -1.
    std::vector<std::uint64_t> openBits_;
    // What NoteChanges notes.
    bool noting_ = false;
    bool resized_ = false;
    std::vector<std::int32_t> changes_;
};

} // namespace Halvorn::Mirel
