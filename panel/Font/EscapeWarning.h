// The administrator's warning about a suspicious escape in a text
// engraving, given once per document: each panel owns one
// (ElementPanel::GetEscapeWarning), which the canvas clears at the start of
// every load, and its text engravings hand it to the font that draws them.
#pragma once

#include <atomic>

// The warning's text.
inline constexpr const char* SuspiciousEscapeWarning =
    "Text engraving contains a suspicious character combination. Please check the text engravings or ask Halvorn "
    "AG if you are not sure.";

class EscapeWarning {
public:
    EscapeWarning() = default;
    EscapeWarning(const EscapeWarning&) = delete;
    EscapeWarning& operator=(const EscapeWarning&) = delete;

    // Logs SuspiciousEscapeWarning as a warning the first time since the
    // warning was made or cleared; nothing after that. Safe from any thread.
    void Give();
    // Lets the next Give warn again.
    void Clear() { shown_ = false; }
    // Whether it was given since it was made or cleared.
    bool WasShown() const { return shown_; }

private:
    std::atomic<bool> shown_{false};
};
