// The paint surface of the print dialog's preview: it paints nothing of its
// own but hands an anti-aliased device context to its owner, the print
// dialog that is its parent.
#pragma once

#include <wx/panel.h>

class CPrintDialog;

class CPrintPreviewPanel : public wxPanel {
public:
    // No window and no owner; a paint draws nothing.
    CPrintPreviewPanel() = default;
    // Creates the window; the parent must be a CPrintDialog.
    CPrintPreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    // Creates the window named "panel" on a white background and makes the
    // parent the owner; always true.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSUNKEN_BORDER | wxTAB_TRAVERSAL);

private:
    void OnPaint(wxPaintEvent& event);

    CPrintDialog* owner_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CPrintPreviewPanel);
    wxDECLARE_EVENT_TABLE();
};
