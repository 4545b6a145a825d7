// A script that can be run, once compiled.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace Scripting {

class Script {
public:
    virtual ~Script() = default;

    // Runs the script once; whether it ran to its end. With a format (one
    // "%s"), the script's result is printed with it where it is a value a
    // person reads (not undefined, a function or an object's default text). The run window stays
    // enabled while the script runs (null: a run without a window of its
    // own).
    virtual bool run(const wxString& format, wxWindow* runWindow = nullptr) = 0;
};

} // namespace Scripting
