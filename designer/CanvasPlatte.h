// The canvas of one panel document in the design program: the panel and its
// file name; so far it shows the panel's price.
#pragma once

#include <memory>

#include <wx/panel.h>
#include <wx/string.h>

namespace Halvorn::PWCore {
class Platte;
}

class hvnCanvasPlatte : public wxPanel {
public:
    hvnCanvasPlatte(wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& fileName);

    const std::shared_ptr<Halvorn::PWCore::Platte>& GetPanel() const { return panel_; }
    const wxString& GetFileName() const { return fileName_; }

    // Prices the panel with an HTML sheet, shows the sheet in a price window
    // over the canvas until the user closes it and gives the net price; 0,
    // and no window, for a panel without outline. The calculation's errors
    // pass on.
    double ShowPriceWindow();

private:
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
    wxString fileName_;
};
