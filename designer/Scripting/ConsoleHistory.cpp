#include "Scripting/ConsoleHistory.h"

void ConsoleHistory::Add(const wxString& text)
{
    if (text.empty())
        return;
    slots_[static_cast<std::size_t>(write_)] = text;
    write_ = (write_ + 1) % Size;
    current_ = write_;
    slots_[static_cast<std::size_t>(write_)].clear();
    if (count_ < Size)
        ++count_;
}

void ConsoleHistory::StoreCurrent(const wxString& input)
{
    if (!input.empty())
        slots_[static_cast<std::size_t>(current_)] = input;
}

std::optional<wxString> ConsoleHistory::Previous()
{
    if (count_ == 0)
        return std::nullopt;
    const std::int32_t target = current_ > 0 ? current_ - 1 : (count_ == Size ? Size - 1 : 0);
    if (target != write_)
        current_ = target;
    return slots_[static_cast<std::size_t>(current_)];
}

std::optional<wxString> ConsoleHistory::Next()
{
    if (count_ == 0 || current_ == write_)
        return std::nullopt;
    current_ = (current_ + 1) % Size;
    return slots_[static_cast<std::size_t>(current_)];
}
