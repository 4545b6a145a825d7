// The script-side handle of one panel document: it shares the panel with
// the windows that show it and gives it the name that scripts see. The
// application derives its own handle, which also moves and refreshes the
// document window.
#pragma once

#include <memory>

#include <wx/string.h>

namespace Halvorn::PWCore {
class Platte;
}

namespace Scripting {

class Frontpanel {
public:
    Frontpanel() = default;
    // A handle of the panel (which may be empty) under the name.
    Frontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& name);
    virtual ~Frontpanel();
    Frontpanel(const Frontpanel&) = delete;
    Frontpanel& operator=(const Frontpanel&) = delete;

    // Sets the panel's origin to (x, y) millimetres, stored as whole
    // micrometres cut toward zero, and marks the panel modified; nothing
    // without a panel. A coordinate that is not finite or does not fit 32
    // bits as micrometres throws ScriptError "Ungültige Eigenschaft.".
    virtual void SetOrigin(double x, double y);

    // Shows or hides the panel's grid; nothing without a panel.
    virtual void SetGrid(bool on);

    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    wxString name;
    // Set while this handle is the global frontpanel of a running script.
    bool busy = false;
};

} // namespace Scripting
