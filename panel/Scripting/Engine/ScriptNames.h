// The script-name stack: the name under which the next script is compiled,
// which its error reports carry. The runners of the script windows push the
// script's name around a run; a script that evaluates a file pushes that
// file's name while it compiles it. Used on the user-interface thread only.
#pragma once

#include <wx/string.h>

namespace Scripting {

// Puts a copy of the name on top.
void PushScriptName(const wxString& name);
// Removes the top name; nothing when the stack is empty.
void PopScriptName();
// A copy of the top name; the empty text when the stack is empty.
wxString CurrentScriptName();

// Keeps a name on top for as long as it lives: pushed when made, popped
// when it ends, on every way out.
class PushedName {
public:
    explicit PushedName(const wxString& name) { PushScriptName(name); }
    ~PushedName() { PopScriptName(); }
    PushedName(const PushedName&) = delete;
    PushedName& operator=(const PushedName&) = delete;
};

} // namespace Scripting
