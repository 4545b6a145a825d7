// The property pane of the main window: the properties of the current
// panel's selection (or of the panel), edited in place. Its property grid
// comes with the element dialogs; so far it shows nothing.
#pragma once

#include "Geometry/Point.h"

#include <memory>

#include <wx/panel.h>

namespace Halvorn::PWCore {
class Platte;
}

class hvnPanelProperty : public wxPanel {
public:
    // The program's one pane: it enters itself as ThePanelProperty and
    // leaves when it is destroyed.
    hvnPanelProperty(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name);
    ~hvnPanelProperty() override;

    // The panel whose properties the pane shows; empty for none.
    std::shared_ptr<Halvorn::PWCore::Platte> Panel;
    // Called after every edit of a property; null for none.
    void (*ChangeHook)() = nullptr;
    // The panel's origin (micrometres): positions show relative to it.
    Halvorn::Point<long, 3u> Origin;

    // Rebuilds the pane from Panel and its selection (empty without one).
    void UpdateProperties();
};

// The program's property pane; null while there is none.
extern hvnPanelProperty* ThePanelProperty;
