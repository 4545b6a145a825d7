/*
 * Passes paint events of the preview window on to the print dialog that owns it. Create looks the
 * owner up from the parent, and OnPaint wraps the paint context in a graphics context and calls
 * the owner's DrawPreview with it.
 */
#include "dlgOther/Printing/PrintPreviewPanel.h"

#include "dlgOther/Printing/PrintDlg.h"

#include <memory>

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPrintPreviewPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CPrintPreviewPanel, wxPanel)
    EVT_PAINT(CPrintPreviewPanel::OnPaint)
wxEND_EVENT_TABLE()
// clang-format on

CPrintPreviewPanel::CPrintPreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    Create(parent, id, pos, size, style);
}

bool CPrintPreviewPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    SetBackgroundColour(wxColour(255, 255, 255));
    // Stays null for a parent of another class, and OnPaint then draws nothing.
    owner_ = dynamic_cast<CPrintDialog*>(parent);
    return true;
}

void CPrintPreviewPanel::OnPaint(wxPaintEvent&)
{
    // Made before the owner check because a paint handler must create a wxPaintDC even when it
    // draws nothing; otherwise some platforms keep repeating the paint event.
    wxPaintDC paint(this);
    if (owner_ == nullptr)
        return;
    wxGraphicsContext* context = wxGraphicsRenderer::GetDefaultRenderer()->CreateContext(paint);
    // The wxGCDC takes ownership of the context and deletes it.
    wxGCDC dc(context);
    PrepareDC(dc);
    dc.SetDeviceOrigin(0, 0);
    owner_->DrawPreview(dc);
}
