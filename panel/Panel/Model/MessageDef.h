// The message tables of the element classes: per class an ordered, constant
// list of message definitions, each a severity and a German text with
// printf-style placeholders (%ls a text, %d an integer, %.1f and %.0f a
// number). An element raises a message by its number, the position in its
// class's table; the German texts are the keys of the message catalogues.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

// How much a message weighs.
namespace MessageSeverity {
inline constexpr std::int32_t Hint = 1;       // shown; never an error
inline constexpr std::int32_t Warning = 2;    // shown; never an error
inline constexpr std::int32_t AdminError = 3; // an error outside administrator mode
inline constexpr std::int32_t Error = 4;      // an error
inline constexpr std::int32_t Invalid = 5;    // an invalid value of the element itself: its dialog refuses OK
} // namespace MessageSeverity

// One entry of a table.
struct MessageDef {
    std::int32_t severity = MessageSeverity::Hint;
    const wchar_t* text = L""; // the German text, a printf-style format
    bool flag = false;         // false in every table
};

// The table of one class; the message number indexes it.
using MessageDefs = std::span<const MessageDef>;

// The table of the element classes without messages of their own: empty.
const MessageDefs& EmptyMessageDefs();

// The format to fill when the message is raised: the translation of its
// text from the loaded catalogues (any domain, no context) when that
// translation holds the same conversion specifications as the text, in the
// same order; otherwise the German text. So a catalogue entry can never make
// the formatting read arguments that the raising code does not pass.
wxString MessageFormat(const MessageDef& def);

// The message text: MessageFormat filled with the arguments, which must be
// those the entry's placeholders name (a wxString for %ls, an int for %d, a
// double for %.1f and %.0f).
template <typename... Args>
wxString FormatMessageText(const MessageDef& def, const Args&... args)
{
    return wxString::Format(MessageFormat(def), args...);
}

// The conversion specifications of a printf-style format in their order,
// "%%" left out: for "%d of %.1f%%" the list "%d", "%.1f".
std::vector<wxString> ConversionSpecifications(const wxString& format);

} // namespace Halvorn::PWCore
