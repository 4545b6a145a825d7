/*
 * Builds and prints error texts: a FormatError with a location lists "a.txt:7" before its message,
 * and JoinTexts walks the list backwards, so the message comes out first.
 */
#include "Support/Goof.h"

#include <ostream>

namespace Halvorn {

FormatError::FormatError(const wxString& message) : Error(message)
{
}

FormatError::FormatError(const Location& location, const wxString& message, const wxString& customerMessage)
    : Error(std::list<wxString>{location.file + wxString::Format(":%d", location.line), message}, customerMessage),
      fileName_(location.file), lineNumber_(location.line)
{
}

wxString JoinTexts(const Goof& goof, const wxString& separator)
{
    wxString joined;
    bool first = true;
    const auto& messages = goof.Messages();
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        if (it->empty())
            continue;
        // The flag falls only after a non-empty text, so skipped entries leave no stray separator.
        if (!first)
            joined += separator;
        joined += *it;
        first = false;
    }
    return joined;
}

std::ostream& operator<<(std::ostream& out, const Goof& goof)
{
    const wxString text = JoinTexts(goof, "\n");
    // The buffer may point into text, which therefore stays alive until the write.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (text.empty() || utf8.length() == 0)
        return out;
    out.write(utf8.data(), static_cast<std::streamsize>(utf8.length()));
    return out;
}

} // namespace Halvorn
