// The script-name stack: the name under which the next script is compiled,
// which its error reports carry. The runners of the script windows push the
// script's name around a run; a script that evaluates a file pushes that
// file's name while it compiles it. Each script session has its own.
#pragma once

#include <vector>

#include <wx/string.h>

namespace Scripting {

class ScriptNames {
public:
    // Puts a copy of the name on top.
    void Push(const wxString& name) { names_.push_back(name); }
    // Removes the top name; nothing when the stack is empty.
    void Pop();
    // A copy of the top name; the empty text when the stack is empty.
    wxString Current() const { return names_.empty() ? wxString() : names_.back(); }

private:
    std::vector<wxString> names_;
};

// Keeps a name on top of the stack for as long as it lives: pushed when
// made, popped when it ends, on every way out.
class PushedName {
public:
    PushedName(ScriptNames& names, const wxString& name) : names_(names) { names_.Push(name); }
    ~PushedName() { names_.Pop(); }
    PushedName(const PushedName&) = delete;
    PushedName& operator=(const PushedName&) = delete;

private:
    ScriptNames& names_;
};

} // namespace Scripting
