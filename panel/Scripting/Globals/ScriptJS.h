// A JavaScript text compiled in a session's environment, under the name on
// top of the session's script-name stack, and run on its one global object
// with the session's current panel as the global frontpanel.
#pragma once

#include "Scripting/Globals/Script.h"

#include <js/RootingAPI.h>
#include <js/TypeDecls.h>

#include <memory>

namespace Scripting {

class ScriptEnv_JS;

class Script_JS : public Script {
public:
    // Compiles the text under the top of the script-name stack (the empty
    // name when it is empty), counting lines from 1. Throws ScriptError
    // "Error compiling JS script:" when it does not compile; the engine's
    // report of it is then in the session's error buffer and error line.
    Script_JS(ScriptEnv_JS& environment, const wxString& text);
    // Lets the engine collect garbage when due.
    ~Script_JS() override;

    // Sets the session's error line to 0, makes the global frontpanel a new Frontpanel
    // object of the current panel (undefined without one; the panel is busy
    // while the script runs) and runs the script. A failure (an uncaught
    // exception, an engine error) is reported to the error buffer; a halt or
    // a stop is not. When it ran to its end and the format is not empty,
    // ends the print buffer's line and appends the format filled with the
    // script's result as text (with ResultShown::Telling only a result that
    // tells a person something).
    bool run(const wxString& format, wxWindow* runWindow = nullptr, ResultShown shown = ResultShown::Always) override;

private:
    ScriptEnv_JS& environment_;
    std::unique_ptr<JS::PersistentRootedScript> script_;
};

} // namespace Scripting
