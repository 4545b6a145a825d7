// The input history of the script manager's console: a ring of 100 slots
// with the slot shown (current), the slot the next input goes to (write)
// and how many slots were filled. The write slot never holds an input that
// ran, so the ring keeps the 99 most recent ones.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <wx/string.h>

class ConsoleHistory {
public:
    static constexpr std::int32_t Size = 100;

    // Keeps a non-empty input in the write slot and moves on to a fresh,
    // empty write slot; nothing for an empty text.
    void Add(const wxString& text);
    // Stores a non-empty input typed at the prompt into the slot shown, as
    // every step back or forward does first.
    void StoreCurrent(const wxString& input);
    // One step back: the text to show, or nothing while the history is
    // empty. The write slot is never entered from below: at the oldest
    // entry the step stays where it is.
    std::optional<wxString> Previous();
    // One step forward: the text to show, or nothing while the history is
    // empty or the write slot is shown.
    std::optional<wxString> Next();

    std::int32_t Current() const { return current_; }
    std::int32_t Write() const { return write_; }
    std::int32_t Count() const { return count_; }
    const wxString& Slot(std::int32_t index) const { return slots_[static_cast<std::size_t>(index % Size)]; }

private:
    std::array<wxString, Size> slots_;
    std::int32_t current_ = 0;
    std::int32_t write_ = 0;
    std::int32_t count_ = 0;
};
