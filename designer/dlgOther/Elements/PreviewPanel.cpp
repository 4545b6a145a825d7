// The preview window, and the element dialog's side of the preview: the fit
// to the window, the extents of the preview panel and the drawing of the
// work element as the document shows it.
#include "dlgOther/Elements/PreviewPanel.h"

#include "dlgOther/Elements/EditElementDlg.h"

#include "Display/Display2D.h"
#include "Display/DrawAreaScreen.h"
#include "Drawing/Drawing.h"
#include "Drawing/FancyPath.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDrawing.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <memory>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/log.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;
namespace Types = Halvorn::PWCore::ElementTypeNumber;

// Registers the class with the toolkit, so that it can be made by name through the default
// constructor and then completed with Create.
wxIMPLEMENT_DYNAMIC_CLASS(hvnPreviewPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnPreviewPanel, wxPanel)
    EVT_MOUSE_EVENTS(hvnPreviewPanel::OnMouse)
    EVT_MOUSE_AUX1_DOWN(hvnPreviewPanel::OnMouse)
    EVT_MOUSE_AUX1_UP(hvnPreviewPanel::OnMouse)
    EVT_MOUSE_AUX1_DCLICK(hvnPreviewPanel::OnMouse)
    EVT_MOUSE_AUX2_DOWN(hvnPreviewPanel::OnMouse)
    EVT_MOUSE_AUX2_UP(hvnPreviewPanel::OnMouse)
    EVT_MOUSE_AUX2_DCLICK(hvnPreviewPanel::OnMouse)
    EVT_MAGNIFY(hvnPreviewPanel::OnMouse)
    EVT_PAINT(hvnPreviewPanel::OnPaint)
    EVT_SIZE(hvnPreviewPanel::OnSize)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The dialog the preview sits in, through the group panels around it.
hvnEditElementDlg* EnclosingDialog(const wxWindow* window)
{
    // Starts at the parent, since the panel itself is never the dialog sought.
    for (const wxWindow* w = window->GetParent(); w != nullptr; w = w->GetParent()) {
        if (auto* dialog = dynamic_cast<hvnEditElementDlg*>(const_cast<wxWindow*>(w)))
            return dialog;
        // The climb ends at the first top-level window, after that window has been tested itself.
        // A dialog further up, which merely owns that window, must not receive the preview's
        // events.
        if (w->IsTopLevel())
            break;
    }
    return nullptr;
}

// The outline's material colour as a toolkit colour (red in the lowest
// byte of the colour value).
wxColour SurfaceColour(const Halvorn::PWCore::Border& outline)
{
    // Each cast keeps the lowest eight bits of the shifted value: 0x00FF8040 gives red 0x40, green
    // 0x80 and blue 0xFF.
    const auto c = static_cast<std::uint32_t>(Halvorn::PWCore::LookUpPanelMaterial(outline).colourValue);
    return wxColour(static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                    static_cast<unsigned char>(c >> 16));
}

} // namespace

hvnPreviewPanel::hvnPreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style, const wxString& name)
{
    Create(parent, id, position, size, style, name);
}

// Construction in one step and in two steps both pass through here, so the white background is set
// either way. When the base class fails to create the window, the colour is left alone and false
// is returned.
bool hvnPreviewPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                             const wxString& name)
{
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    SetBackgroundColour(*wxWHITE);
    return true;
}

void hvnPreviewPanel::OnMouse(wxMouseEvent& event)
{
    if (hvnEditElementDlg* dialog = EnclosingDialog(this))
        dialog->OnPreviewMouse(event);
}

void hvnPreviewPanel::OnSize(wxSizeEvent& event)
{
    // The dialog's handler skips the event itself, so nothing more is done here.
    if (hvnEditElementDlg* dialog = EnclosingDialog(this))
        dialog->OnPreviewSize(event);
}

void hvnPreviewPanel::OnPaint(wxPaintEvent& event)
{
    // The dialog answers the paint event completely, including the paint context and the Skip,
    // hence the early return.
    if (hvnEditElementDlg* dialog = EnclosingDialog(this)) {
        dialog->OnPreviewPaint(event);
        return;
    }
    // Without a dialog no paint context is made, so the event must go on to the default handling.
    event.Skip();
}

// Tells the preview panel how large the window is and which margin to keep. Without a window or a
// panel it does nothing, so it may be called before both exist.
void hvnEditElementDlg::FitPreview()
{
    wxWindow* preview = FindWindow(ElementDialogId::Preview);
    if (preview == nullptr || !previewPanel)
        return;
    const wxSize size = preview->GetClientSize();
    const wxPoint margin = GetPreviewOrigin();
    previewPanel->SetViewSize({size.x, size.y}, {margin.x, margin.y});
}

// Hands the stored preview box to the panel. The box is recomputed only when the panel's first
// element is a free contour; for other types the corners set earlier are used unchanged.
void hvnEditElementDlg::UpdatePreviewExtents()
{
    if (!previewPanel)
        return;
    const Element* first = previewPanel->GetFirstElement();
    if (first != nullptr && first->GetType() == Types::DXFContour) {
        const std::vector<Halvorn::Path> paths = Halvorn::SurfacesToPaths(first->GetShape().surfaces);
        // A contour without paths has no bounds, so the previous box stays in force.
        if (!paths.empty()) {
            const Halvorn::FancyPath outline(paths, Halvorn::FancyPath::Style{}, Halvorn::Transformation());
            const Halvorn::Box box = outline.GetBoundingBox(Halvorn::Transformation());
            const Element::Position at = first->GetPosition();
            // The bounding box is in millimetres relative to the element and the position in
            // micrometres: a left edge of -12.5 with at.x = 20000 gives 7.5.
            previewBoxMin = {box.Left() + at.x / 1000.0, box.Bottom() + at.y / 1000.0};
            previewBoxMax = {box.Right() + at.x / 1000.0, box.Top() + at.y / 1000.0};
        }
    }
    previewPanel->UpdateExtents(false, false, Halvorn::Box(previewBoxMin, previewBoxMax));
}

void hvnEditElementDlg::OnPreviewSize(wxSizeEvent& event)
{
    if (wxWindow* preview = FindWindow(ElementDialogId::Preview)) {
        // The panel learns the new window size before the extents are set again, and the repaint
        // comes last so that it shows both. The whole window is refreshed because the picture
        // scales with it, not just the newly uncovered strip.
        FitPreview();
        UpdatePreviewExtents();
        preview->Refresh(true);
    }
    event.Skip();
}

void hvnEditElementDlg::OnPreviewPaint(wxPaintEvent& event)
{
    wxWindow* preview = FindWindow(ElementDialogId::Preview);
    if (preview == nullptr)
        return;
    // A paint event must always be answered with a paint context.
    wxPaintDC paint(preview);
    // Tested only after the paint context exists, so a preview that can't be drawn still answers
    // the event.
    if (previewDrawable) {
        // Wrapping the paint context gives DrawPreview a graphics context, which the cut-out
        // dialog needs to draw at all and which makes antialiasing available.
        wxGCDC dc(paint);
        if (wxGraphicsContext* context = dc.GetGraphicsContext())
            context->SetAntialiasMode(previewPanel && previewPanel->GetProgramSettings().AntiAlias ? wxANTIALIAS_DEFAULT
                                                                                                   : wxANTIALIAS_NONE);
        // Only Goof is handled here; other exceptions leave the handler.
        try {
            DrawPreview(dc);
        } catch (const Halvorn::Goof& failure) {
            // The preview stays blank; the message line says what is wrong.
            if (!previewFailureLogged_) {
                // Painting recurs with every exposure or resize, so the flag keeps one failure
                // from logging a warning each time. It is set before the logging.
                previewFailureLogged_ = true;
                wxLogWarning("%s", failure.Message());
            }
        }
    }
    event.Skip();
}

// Draws the preview panel's contents through a Display2D. Engravings and graphic elements first
// get a background in the panel's material colour, and a free contour is added as an object of its
// own.
void hvnEditElementDlg::DrawPreview(wxDC& dc)
{
    if (!previewPanel)
        return;
    // Without an element the type is 0, which matches none of the four types, and the background
    // is left as it is.
    const std::uint32_t type = element != nullptr ? element->GetType() : 0;
    if (type == Types::TextGravur || type == Types::HPGLGravur || type == Types::GravurItem ||
        type == Types::GraphItem) {
        // The shared pointer keeps the panel alive while its border is read for the colour.
        const std::shared_ptr<Platte> panel = element != nullptr ? Halvorn::PWCore::PanelOf(*element) : nullptr;
        if (const Halvorn::PWCore::Border* outline = panel ? panel->GetBorder() : nullptr) {
            dc.SetBrush(wxBrush(SurfaceColour(*outline)));
            dc.SetPen(*wxWHITE_PEN);
            const wxSize size = dc.GetSize();
            dc.DrawRectangle(0, 0, size.x, size.y);
        }
    }
    std::unique_ptr<TDrawAreaScreen> area;
    // The drawing area has to suit the device context. OnPreviewPaint passes a wxGCDC and so takes
    // the first branch; any other context is attached to a plain screen area.
    if (dynamic_cast<wxGCDC*>(&dc) != nullptr) {
        area = std::make_unique<TDrawAreaCTX>(&dc);
    } else {
        area = std::make_unique<TDrawAreaScreen>();
        area->AttachDC(&dc);
    }
    Halvorn::PWCore::KeyAreaToPanelColour(*area, *previewPanel);
    // The display works on the area, which is declared before it and therefore destroyed after it.
    Halvorn::Display2D display(*area, previewPanel->GetProgramSettings());
    previewPanel->SetupDisplay2D(display, true);
    // The contour comes from the work element, not from the panel's own element, so the preview
    // shows the state being edited. Its surfaces become a path in a drawing, the drawing becomes a
    // symbol, and the deformation and display flags are copied along with it.
    if (workElement != nullptr && workElement->GetType() == Types::DXFContour) {
        Halvorn::Drawing drawing;
        drawing.Append(Halvorn::FancyPath(Halvorn::SurfacesToPaths(workElement->GetShape().surfaces),
                                          Halvorn::FancyPath::Style{0, 1, 0xFF0000FFu, 0x00FFFFFFu, -1.0},
                                          Halvorn::Transformation()));
        Halvorn::PWCore::MintingObject contour;
        contour.drawInfo.deformation = workElement->GetDeformation();
        contour.drawInfo.displayFlags = workElement->GetDisplayFlags();
        contour.drawInfo.symbol = std::make_unique<Halvorn::PWCore::DrawingSymbol>(std::move(drawing));
        display.Create(contour);
    }
    // The panel's elements follow the contour, and the display is finalised only after everything
    // has been put into it.
    previewPanel->DrawCreatePut(display, true);
    previewPanel->FinalizeDisplay(display);
}
