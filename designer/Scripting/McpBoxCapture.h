// What a tool call would have shown the person at the screen. A call runs
// while nobody may be there to answer, so while a BoxCapture lives on the
// user-interface thread no modal dialog is shown and no logged message
// waits for a box: each modal dialog (a message box, a question, a hint, a
// file or any other dialog) is answered at once as a person who declines
// would answer it, and each message logged for the person (an error, a
// warning, a message) is kept; the texts go into the call's reply.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Scripting::MCP {

class BoxCapture {
public:
    // Registers the modal dialog hook, then makes itself the log target
    // (the previous target keeps what it had and gets every record of other
    // levels and of other threads).
    BoxCapture();
    // Puts the previous log target back and unregisters the hook.
    ~BoxCapture();
    BoxCapture(const BoxCapture&) = delete;
    BoxCapture& operator=(const BoxCapture&) = delete;

    // The texts in the order they came (UTF-8): a logged message as it was
    // logged; a message box's message, a blank and its extended message when
    // it has one; a question's the same, then " (not asked: answered No)" or
    // " (not asked: answered Cancel)"; any other dialog's title and the texts
    // it shows, then " (not shown: cancelled)".
    const std::vector<std::string>& Texts() const;

private:
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
};

// Adds the texts to the reply text as its "warnings": a JSON object gets
// them appended to its "warnings" array (made when it has none, a member of
// another kind replaced), written again compactly; any other text gets
// "\n\nWarnings: " and the texts, one per line, appended. No texts leave the
// reply as it is.
void AddWarnings(std::string& reply, const std::vector<std::string>& texts);

} // namespace Scripting::MCP
