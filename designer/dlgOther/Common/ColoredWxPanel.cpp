/*
 * Paints a panel in a remembered colour that survives disabling, when the parent's background is
 * shown instead.
 */
#include "dlgOther/Common/ColoredWxPanel.h"

namespace Halvorn::PWCore {

ColoredWxPanel::ColoredWxPanel(wxWindow* parent, wxWindowID id, const wxColour& colour, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), colour_(colour)
{
    SetColour(colour);
}

ColoredWxPanel::~ColoredWxPanel() = default;

bool ColoredWxPanel::SetColour(const wxColour& colour)
{
    colour_ = colour;
    // While disabled the colour is only remembered; Enable(true) paints it later.
    if (!IsEnabled())
        return false;
    return SetBackgroundColour(colour_);
}

bool ColoredWxPanel::Enable(bool enable)
{
    // This has to come first, because SetColour asks IsEnabled and would otherwise not paint.
    wxPanel::Enable(enable);
    if (enable)
        SetColour(colour_);
    else if (wxWindow* parent = GetParent())
        SetBackgroundColour(parent->GetBackgroundColour());
    else
        SetBackgroundColour(wxColour(224, 224, 224));
    return true;
}

} // namespace Halvorn::PWCore
