/*
 * Enters the property pane in a global pointer while the window lives.
 */
#include "dlgOther/PanelProperty.h"

hvnPanelProperty* ThePanelProperty = nullptr;

hvnPanelProperty::hvnPanelProperty(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    ThePanelProperty = this;
}

hvnPanelProperty::~hvnPanelProperty()
{
    // A pane created later may hold the pointer by now; it must stay then.
    if (ThePanelProperty == this)
        ThePanelProperty = nullptr;
}

void hvnPanelProperty::UpdateProperties()
{
}
