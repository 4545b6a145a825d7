// A script that can be run, once compiled.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace Scripting {

// Which results a run prints with its format: every one, or only a value
// that tells a person something (none for undefined, a symbol, a function,
// whose text is its source, or an object whose text is the default
// "[object Name]"), as the script windows show them.
enum class ResultShown {
    Always,
    Telling
};

class Script {
public:
    virtual ~Script() = default;

    // Runs the script once; whether it ran to its end. With a format (one
    // "%s"), the script's result is printed with it, as shown says. The run
    // window stays enabled while the script runs (null: a run without a
    // window of its own).
    virtual bool run(const wxString& format, wxWindow* runWindow = nullptr,
                     ResultShown shown = ResultShown::Always) = 0;
};

} // namespace Scripting
