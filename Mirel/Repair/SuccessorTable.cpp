/*
 * Keeps each chain's successor together with what can be derived from it: the number of open
 * entries, a bit for each open entry, and the entries that name each chain. A change of value goes
 * through Unlink, the write and LinkIn in that order, because both helpers read the value stored
 * at that moment. The queries can then answer from the derived data with little or no walking over
 * the values. When noting is on, changed entries are gathered until TakeChanges hands them over.
 */
#include "Repair/SuccessorTable.h"

#include <algorithm>
#include <bit>

namespace Halvorn::Mirel {

void SuccessorTable::Unlink(std::size_t i)
{
    const std::int32_t value = next_[i];
    if (value == -1) {
        --open_;
        openBits_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    } else if (value >= 0) {
        const auto found = naming_.find(value);
        if (found != naming_.end()) {
            std::vector<std::int32_t>& entries = found->second;
            // LinkIn entered i under this value, so the search finds it. An entry of -2 is in none
            // of the records and needs no work.
            entries.erase(std::find(entries.begin(), entries.end(), static_cast<std::int32_t>(i)));
            if (entries.empty())
                naming_.erase(found);
        }
    }
}

void SuccessorTable::LinkIn(std::size_t i)
{
    const std::int32_t value = next_[i];
    if (value == -1) {
        ++open_;
        openBits_[i / 64] |= std::uint64_t{1} << (i % 64);
    } else if (value >= 0)
        naming_[value].push_back(static_cast<std::int32_t>(i));
}

void SuccessorTable::Set(std::size_t i, std::int32_t value)
{
    // Writing the same value again is not noted as a change. An entry changed twice is noted
    // twice.
    if (next_[i] == value)
        return;
    if (noting_)
        changes_.push_back(static_cast<std::int32_t>(i));
    Unlink(i);
    next_[i] = value;
    LinkIn(i);
}

void SuccessorTable::assign(std::size_t n, std::int32_t value)
{
    resized_ = true;
    next_.clear();
    naming_.clear();
    openBits_.clear();
    open_ = 0;
    resize(n, value);
}

void SuccessorTable::resize(std::size_t n, std::int32_t value)
{
    resized_ = resized_ || n != next_.size();
    while (next_.size() > n) {
        // Unlink reads the last value and clears its open bit, so it must come before the pop.
        Unlink(next_.size() - 1);
        next_.pop_back();
    }
    openBits_.resize((next_.size() + 63) / 64);
    while (next_.size() < n)
        push_back(value);
}

void SuccessorTable::push_back(std::int32_t value)
{
    resized_ = true;
    next_.push_back(value);
    // The bit words grow before LinkIn sets a bit in them: the 65th entry needs (65 + 63) / 64 = 2
    // words.
    openBits_.resize((next_.size() + 63) / 64);
    LinkIn(next_.size() - 1);
}

std::vector<std::int32_t> SuccessorTable::NamingChain(std::int32_t k, std::size_t count) const
{
    std::vector<std::int32_t> entries;
    const auto found = naming_.find(k);
    if (found == naming_.end())
        return entries;
    for (const std::int32_t i : found->second)
        if (static_cast<std::size_t>(i) < count)
            entries.push_back(i);
    // The lists are in order of linking, not of index, hence the sort.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::int32_t SuccessorTable::FirstNaming(std::int32_t k, std::size_t count) const
{
    const auto found = naming_.find(k);
    if (found == naming_.end())
        return -1;
    std::int32_t first = -1;
    for (const std::int32_t i : found->second)
        if (static_cast<std::size_t>(i) < count && (first < 0 || i < first))
            first = i;
    return first;
}

bool SuccessorTable::Named(std::int32_t k, std::size_t count) const
{
    return FirstNaming(k, count) >= 0;
}

std::int32_t SuccessorTable::OpenBelow(std::size_t count) const
{
    std::int32_t open = open_;
    // Starts from the full count and takes off the open entries from count on, so it is quick when
    // count is near the size.
    for (std::size_t i = std::min(count, next_.size()); i < next_.size(); ++i)
        if (next_[i] == -1)
            --open;
    return open;
}

std::size_t SuccessorTable::FirstOpenFrom(std::size_t i) const
{
    if (i >= next_.size())
        return next_.size();
    std::size_t word = i / 64;
    // The mask hides the entries before i in its word: for i = 70, word 1 loses bits 0 to 5.
    std::uint64_t bits = openBits_[word] & (~std::uint64_t{0} << (i % 64));
    while (bits == 0) {
        if (++word == openBits_.size())
            return next_.size();
        bits = openBits_[word];
    }
    return std::min(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)), next_.size());
}

void SuccessorTable::NoteChanges(bool on)
{
    noting_ = on;
    resized_ = false;
    changes_.clear();
}

bool SuccessorTable::TakeChanges(std::vector<std::int32_t>& into)
{
    const bool kept = !resized_;
    if (kept)
        into.insert(into.end(), changes_.begin(), changes_.end());
    resized_ = false;
    changes_.clear();
    return kept;
}

} // namespace Halvorn::Mirel
