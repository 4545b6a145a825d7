// The picture of a tile of the tiled view: the whole panel drawn at the
// window's size, rendered once per size and copied on every repaint.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

namespace Halvorn::PWCore {
class Platte;
}

class ClientWindow : public wxWindow {
public:
    ClientWindow(wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel);

    // How often the panel was rendered into the picture.
    int GetRenderCount() const { return renders_; }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void Render(const wxSize& size);

    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
    wxSize cachedSize_{-1, -1};
    wxBitmap picture_;
    int renders_ = 0;

    wxDECLARE_EVENT_TABLE();
};
