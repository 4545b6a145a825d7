// The macro preview: its document, its drawing, and its mouse events handed
// to the side bar's drag.
#include "Macro/MacroPreviewPanel.h"

#include "Macro/MacroPlacementCanvas.h"
#include "Macro/MacroSideBar.h"

#include "Other/GlobalSettings.h"
#include "Panel/Platte.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnMacroPreviewPanel, wxPanel);

wxBEGIN_EVENT_TABLE(hvnMacroPreviewPanel, wxPanel) EVT_SIZE(hvnMacroPreviewPanel::OnSize)
    EVT_PAINT(hvnMacroPreviewPanel::OnPaint) EVT_LEFT_DOWN(hvnMacroPreviewPanel::OnLeftDown)
        EVT_LEFT_UP(hvnMacroPreviewPanel::OnLeftUp) EVT_MOTION(hvnMacroPreviewPanel::OnMotion)
            EVT_ENTER_WINDOW(hvnMacroPreviewPanel::OnEnterWindow) EVT_LEAVE_WINDOW(hvnMacroPreviewPanel::OnLeaveWindow)
                wxEND_EVENT_TABLE()

hvnMacroPreviewPanel::hvnMacroPreviewPanel(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
                                           const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel"), settings_(&settings)
{
    SetBackgroundColour(wxColour(255, 255, 255, 255));
}

hvnMacroPreviewPanel::~hvnMacroPreviewPanel()
{
    ResetPanel(false);
}

void hvnMacroPreviewPanel::ResetPanel(bool create)
{
    // A caller that still holds the shared pointer from GetDocument keeps the old document after
    // the swap below, with its modified flag cleared.
    if (document_)
        document_->ClearModified(false);
    document_ = create && settings_ != nullptr ? std::make_shared<Halvorn::PWCore::Platte>(*settings_) : nullptr;
}

Halvorn::PWCore::Element* hvnMacroPreviewPanel::GetShownMacro() const
{
    return document_ ? document_->GetFirstElement() : nullptr;
}

void hvnMacroPreviewPanel::OnSize(wxSizeEvent& event)
{
    // The whole area is invalidated, not just the newly exposed strip, because the drawing is
    // fitted to the client size and changes everywhere.
    Refresh(true);
    event.Skip();
}

void hvnMacroPreviewPanel::OnPaint(wxPaintEvent&)
{
    // Made before the document check: a paint handler must create its wxPaintDC even when it draws
    // nothing, or on Windows the area stays invalid and paint events keep coming.
    wxPaintDC paint(this);
    if (!document_)
        return;
    const wxSize size = GetClientSize();
    // Set at every paint, so a fresh document from ResetPanel and a resized window both get the
    // current size without further bookkeeping.
    document_->SetViewSize({size.x, size.y}, {0, 0});
    wxGCDC dc(paint);
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        context->SetAntialiasMode(document_->GetProgramSettings().AntiAlias ? wxANTIALIAS_DEFAULT : wxANTIALIAS_NONE);
    document_->DrawOnDC(dc, false, 0, true, nullptr);
}

void hvnMacroPreviewPanel::OnLeftDown(wxMouseEvent&)
{
    if (sideBar_ != nullptr)
        sideBar_->BeginPreviewDrag();
    // The capture keeps motion and the button release coming here while the pointer is over the
    // canvas, outside this window. CaptureMouse must not be called twice, hence the check.
    if (!HasCapture())
        CaptureMouse();
}

void hvnMacroPreviewPanel::OnLeftUp(wxMouseEvent& event)
{
    // Released before EndDrag, so that whatever the end of the drag sets off no longer runs with
    // the mouse held by this window.
    if (HasCapture())
        ReleaseMouse();
    if (sideBar_ != nullptr)
        sideBar_->EndDrag();
    event.Skip();
}

void hvnMacroPreviewPanel::OnMotion(wxMouseEvent& event)
{
    // Without a canvas there is nothing to drag onto, so the motion is dropped. The position is in
    // this panel's client coordinates, which is why the panel is passed along as the source.
    if (sideBar_ != nullptr && sideBar_->PlacementCanvas() != nullptr)
        sideBar_->DragMotion(*this, event.GetPosition());
    event.Skip();
}

void hvnMacroPreviewPanel::OnEnterWindow(wxMouseEvent& event)
{
    if (sideBar_ != nullptr)
        sideBar_->PointerEntered();
    event.Skip();
}

void hvnMacroPreviewPanel::OnLeaveWindow(wxMouseEvent& event)
{
    if (sideBar_ != nullptr)
        sideBar_->PointerLeft();
    event.Skip();
}
