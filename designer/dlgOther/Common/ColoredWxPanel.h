// The colour swatch of an option window: a panel whose background shows its
// colour while it is enabled, and its parent's background (or light grey)
// while disabled.
#pragma once

#include <wx/colour.h>
#include <wx/panel.h>

namespace Halvorn::PWCore {

class ColoredWxPanel : public wxPanel {
public:
    ColoredWxPanel(wxWindow* parent, wxWindowID id, const wxColour& colour, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                   const wxString& name = wxPanelNameStr);
    ~ColoredWxPanel() override;

    // Keeps the colour; while the panel is enabled (and every parent up to
    // its top-level window) makes it the background and gives the toolkit's
    // result of that, otherwise false.
    bool SetColour(const wxColour& colour);
    // The colour the swatch stands for.
    const wxColour& GetColour() const { return colour_; }

    // Enables or disables the panel; enabled it shows its colour, disabled
    // its parent's background colour, or (224, 224, 224) without a parent.
    // Always true.
    bool Enable(bool enable = true) override;

private:
    wxColour colour_;
};

} // namespace Halvorn::PWCore
