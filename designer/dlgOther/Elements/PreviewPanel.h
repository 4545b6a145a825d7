// The preview window of the element dialogs (id 5013): a white panel
// without logic of its own that hands its paint, size and mouse events to
// the element dialog it sits in (hvnEditElementDlg::OnPreviewPaint,
// OnPreviewSize, OnPreviewMouse). In another window it ignores size and
// mouse events and lets paint events go on.
#pragma once

#include <wx/panel.h>

class hvnPreviewPanel : public wxPanel {
public:
    // For the class registry: the window comes with Create.
    hvnPreviewPanel() = default;
    // A panel with a white background.
    hvnPreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "panel");
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "panel");

    void OnMouse(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(hvnPreviewPanel);
    wxDECLARE_EVENT_TABLE();
};
