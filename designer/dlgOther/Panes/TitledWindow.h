// One tile of the tiled view: the document's name in a title bar above a
// picture of its panel, framed by a dotted line while it is the active tile
// and the view has the focus. A click makes it the active tile, a double
// click opens its document. The tile keeps its document alive.
#pragma once

#include <memory>

#include <wx/panel.h>

class ClientWindow;
class TitleWindow;

namespace Halvorn::PWCore {
class Platte;
}

class hvnTitledWindow : public wxPanel {
public:
    hvnTitledWindow() = default;
    hvnTitledWindow(const wxString& title, std::shared_ptr<Halvorn::PWCore::Platte> panel);

    // Creates the tile with its inner panel, title bar and picture.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "hvnTitledWindow");

    // Active with the focused look given (or kept); repaints.
    void Activate(bool focused);
    void ShowActive();
    void Deactivate();

    bool IsActive() const { return active_; }
    bool HasFocusedLook() const { return focused_; }
    const wxString& GetTitleText() const { return title_; }
    const std::shared_ptr<Halvorn::PWCore::Platte>& GetPanel() const { return panel_; }
    TitleWindow* GetTitleBar() const { return titleBar_; }
    ClientWindow* GetClientWindow() const { return client_; }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    // Deactivates the tiled view's active tile and makes this one active
    // with the focused look; the tiled view takes the focus.
    void MakeActive();
    void RefreshLook();

    wxString title_;
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
    wxPanel* inner_ = nullptr;
    TitleWindow* titleBar_ = nullptr;
    ClientWindow* client_ = nullptr;
    bool active_ = false;
    bool focused_ = false;

    wxDECLARE_DYNAMIC_CLASS(hvnTitledWindow);
    wxDECLARE_EVENT_TABLE();
};
