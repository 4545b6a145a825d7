// The canvas's mouse: the dispatch of every mouse event, the selection
// mode with its choice among overlapping elements, the insertion of the
// tool's elements, the zoom and measuring modes, and the positions typed
// into the coordinate dialog.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"
#include "Canvas/StatusHint.h"

#include "dlgOther/Common/SelectElementDlg.h"
#include "dlgOther/Tools/EditKoordDlg.h"

#include "Display/GripList.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

namespace Types = Halvorn::PWCore::ElementTypeNumber;
using Pt = Halvorn::Point<long, 3u>;

constexpr int CoordinateDialogId = 10092;

Pt Sum(const Pt& a, const Pt& b)
{
    return {static_cast<std::int32_t>(a.x + b.x), static_cast<std::int32_t>(a.y + b.y)};
}

Pt Difference(const Pt& a, const Pt& b)
{
    return {static_cast<std::int32_t>(a.x - b.x), static_cast<std::int32_t>(a.y - b.y)};
}

void ShowInStatusField(const wxString& text, int field)
{
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->ShowStatusText(text, field);
}

void RefuseMissingSnapPoint()
{
    wxMessageBox(wxGetTranslation(wxString::FromUTF8("Konnte keine gültige Position fangen!")),
                 wxGetTranslation("Keine Position gefunden"), wxOK | wxICON_ERROR);
}

} // namespace

void hvnCanvasPlatte::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
    if (updatesSuppressed_)
        return;
    UpdateMousePosition(event.GetX(), event.GetY());
    if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetWheelRotation() != 0) {
        HandleWheel(event);
        return;
    }
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const int unit = panel.GetSettings().Units;
    const Pt shown = Difference(mouse_.GetSnapped(), panel.GetSettings().Origin);
    ShowInStatusField("X(" + FormatLength(unit, static_cast<std::int32_t>(shown.x), false) + "), Y(" +
                          FormatLength(unit, static_cast<std::int32_t>(shown.y), false) + ")",
                      0);
    if (snap_.IsActive() && !panning_.IsRunning())
        RunSnapSearch(mouse_.GetPanelPoint());
    if (move_.IsActive()) {
        keys_.Follow(event.ControlDown(), event.ShiftDown());
        if (event.Dragging() || (!event.ButtonUp() && wxGetMouseState().LeftIsDown()))
            UpdateDragFeedback();
        else
            DropMacro();
    }
    if (choice_.IsActive()) {
        if (event.LeftDown())
            EndHighlight(false);
        else if (event.RightDown() || event.RightDClick())
            HighlightNextCandidate();
        return;
    }
    const bool ignored = choice_.TakeIgnoredRelease(event.LeftUp());
    if (ignored)
        return;
    if (!panning_.IsRunning())
        DoBox(event.ShiftDown(), event.ControlDown());
    if (HandlePanning(event))
        return;

    if (event.LeftDown()) {
        const bool capture = snap_.IsActive();
        if (capture && !snap_.IsFound() && (tool_.GetTool() == InsertionTool || tool_.GetTool() == OriginTool)) {
            RefuseMissingSnapPoint();
            return;
        }
        const bool relative = capture && snap_.IsFound() && tool_.GetInputMode() == RelativeToSnapPointInput;
        switch (tool_.GetTool()) {
        case SelectionTool:
            OnSelectMouse(event);
            break;
        case InsertionTool:
            if (relative)
                PlaceAtManualPosition(&snap_.GetPoint());
            else
                OnToolMouse(event);
            break;
        case ZoomTool:
            OnZoomMouse(event);
            break;
        case MeasureTool:
            OnMeasureMouse(event);
            break;
        case OriginTool:
            if (relative) {
                // The origin's dialog shows absolute positions, from the
                // snap point.
                PlaceAtManualPosition(&snap_.GetPoint());
            } else {
                SetOrigin(capture ? snap_.GetPoint() : mouse_.GetSnapped());
                SelectTool(0, 0);
            }
            break;
        default:
            break;
        }
        return;
    }
    switch (tool_.GetTool()) {
    case SelectionTool:
        OnSelectMouse(event);
        break;
    case InsertionTool:
        OnToolMouse(event);
        break;
    case ZoomTool:
        OnZoomMouse(event);
        break;
    case MeasureTool:
        OnMeasureMouse(event);
        break;
    default:
        break;
    }
}

void hvnCanvasPlatte::OnSelectMouse(wxMouseEvent& event)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (event.LeftDown() || event.RightDown()) {
        const int count =
            panel->HitTest(panel->GetFirstElement(), mouse_.GetPanelPoint(), event.AltDown() || keys_.IsAltHeld(),
                           event.ControlDown() || keys_.IsCtrlHeld());
        choice_.Record(count, event.ShiftDown());
        const auto onSelection = [&] {
            return panel->IsInSelectionBox(mouse_.GetPanelPoint()) ||
                   (selection_.GetGrips() != nullptr &&
                    selection_.GetGrips()->HitTest(*panel, Pt{mouse_.GetVirtual().x, mouse_.GetVirtual().y}) >= 0);
        };
        if (choice_.WasShiftHeld() || !onSelection())
            BeginCandidateChoice();
        if (choice_.IsActive() || event.RightDown())
            return;
        if (onSelection()) {
            keys_.Follow(event.ControlDown(), event.ShiftDown());
            BeginMoveDrag();
        } else {
            BeginBoxDrag(SelectBox, RectangleBox, mouse_.GetPanelPoint(), mouse_.GetVirtual(), false);
        }
    } else if (event.LeftUp()) {
        if (move_.IsActive())
            DropMacro();
        else if (band_.IsActive())
            FinishDrag(event.ShiftDown(), event.ControlDown(), event.AltDown());
    } else if (event.LeftDClick()) {
        EditSelection();
    }
}

void hvnCanvasPlatte::BeginCandidateChoice()
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (choice_.GetCount() <= 0) {
        if (!choice_.WasShiftHeld()) {
            panel->ClearSelection(0);
            UpdateSelectionFrame(false);
            if (TheCanvasHost() != nullptr)
                TheCanvasHost()->UpdateCommandStates();
            UpdateStatusText();
        }
        return;
    }
    choice_.Begin();
    if (choice_.GetCount() == 1) {
        EndHighlight(false);
        return;
    }
    UpdateHighlight(false);
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker == nullptr)
        return;
    picker->SetChooser(this);
    const wxSize size = picker->GetSize();
    wxPoint place = wxGetMousePosition() + wxPoint(size.GetWidth() / 3, size.GetHeight() / 3);
    const int display = wxDisplay::GetFromPoint(wxGetMousePosition());
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    if (place.x + size.GetWidth() > screen.GetRight())
        place.x -= 5 * size.GetWidth() / 3;
    if (place.y + size.GetHeight() > screen.GetBottom())
        place.y -= 5 * size.GetHeight() / 3;
    picker->Move(place);
    picker->Show();
    // The keyboard stays with the main window.
    if (wxTheApp != nullptr && wxTheApp->GetTopWindow() != nullptr)
        wxTheApp->GetTopWindow()->Raise();
}

wxArrayString hvnCanvasPlatte::CandidateNames() const
{
    wxArrayString names;
    for (const Halvorn::PWCore::Element* element : view_->panel->GetHitList())
        names.Add(element == nullptr
                      ? wxString()
                      : Halvorn::PWCore::GetElementTypeName(static_cast<std::int32_t>(element->GetType())));
    return names;
}

void hvnCanvasPlatte::HighlightNextCandidate()
{
    if (!choice_.HighlightNext())
        return;
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker != nullptr && picker->GetChooser() == this)
        picker->SelectRow(choice_.GetHighlighted());
    UpdateHighlight(false);
}

void hvnCanvasPlatte::EndHighlight(bool cancel)
{
    if (!choice_.IsActive())
        return;
    const int index = choice_.End();
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker != nullptr && picker->GetChooser() == this) {
        picker->Hide();
        picker->SetChooser(nullptr);
    }
    UpdateHighlight(false);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const std::vector<Halvorn::PWCore::Element*>& candidates = panel->GetHitList();
    if (!cancel && index >= 0 && index < static_cast<int>(candidates.size()) && candidates[index] != nullptr) {
        Halvorn::PWCore::Element* candidate = candidates[static_cast<std::size_t>(index)];
        if (choice_.WasShiftHeld()) {
            panel->DeselectMembers(candidate);
            panel->DeselectAncestors(candidate);
            panel->SelectElement(candidate, true, true, false);
        } else {
            panel->ClearSelection(0);
            panel->SelectElement(candidate, false, true, false);
        }
    }
    UpdateSelectionFrame(false);
    UpdateStatusText();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
    UpdatePropertyPane(true);
}

void hvnCanvasPlatte::OnToolMouse(wxMouseEvent& event)
{
    if (event.LeftDown()) {
        const int type = insertion_.GetElementType();
        int shape = -1;
        if (type == static_cast<int>(Types::Hole))
            shape = EllipseBox;
        else if (type == static_cast<int>(Types::RectHole))
            shape = RectangleBox;
        else if (type == static_cast<int>(Types::GravurItem) && insertion_.GetEngravingShape() >= 3 &&
                 insertion_.GetEngravingShape() <= 5)
            shape = insertion_.GetEngravingShape() == 3   ? LineBox
                    : insertion_.GetEngravingShape() == 4 ? RectangleBox
                                                          : EllipseBox;
        if (shape >= 0 && !snap_.IsActive()) {
            BeginBoxDrag(PlaceElement, shape, mouse_.GetSnapped(), mouse_.GetVirtual(),
                         type == static_cast<int>(Types::Hole));
            return;
        }
        InsertToolElement(snap_.CaughtOr(mouse_.GetSnapped()), true);
    } else if (event.LeftUp() && band_.IsActive()) {
        FinishDrag(event.ShiftDown(), event.ControlDown(), false);
    }
}

void hvnCanvasPlatte::InsertToolElement(const Halvorn::Point<long, 3u>& point, bool select)
{
    const int type = insertion_.GetElementType();
    if (type == static_cast<int>(Types::MacroObject)) {
        InsertSelectedMacro(point);
        return;
    }
    if (type == static_cast<int>(Types::DXFContour)) {
        if (TheCanvasHost() != nullptr)
            TheCanvasHost()->ImportFreeContour(point);
        return;
    }
    SetStatusHint(wxString(), *wxBLACK);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const std::vector<Halvorn::PWCore::Element*> before = panel->GetSelection();
    Halvorn::PWCore::Element* created =
        panel->CreateElement(static_cast<std::uint32_t>(type), insertion_.GetEngravingShape(), point, true);
    if (created == nullptr)
        return;
    if (select) {
        panel->ClearSelection(0);
        panel->SelectElement(created, false, true, false);
    } else {
        // The panel's insertion selects the new element: a typed position
        // leaves the selection as it was.
        panel->SetSelection(before);
    }
    PanelChanged(false);
    if (select)
        ApplyHelpElementRule(*created);
}

void hvnCanvasPlatte::OnZoomMouse(wxMouseEvent& event)
{
    if (event.LeftDown() || event.LeftDClick())
        BeginBoxDrag(ZoomBox, RectangleBox, mouse_.GetPanelPoint(), mouse_.GetVirtual(), false);
    else if (event.LeftUp() && band_.IsActive())
        FinishDrag(event.ShiftDown(), event.ControlDown(), event.AltDown());
    else if (event.RightUp() || event.RightDClick())
        ZoomAt(mouse_.GetVirtual().x, mouse_.GetVirtual().y, 0.5, true);
}

void hvnCanvasPlatte::OnMeasureMouse(wxMouseEvent& event)
{
    if (event.LeftDown() || event.LeftDClick()) {
        if (measurement_.IsRunning()) {
            measurement_.SetRunning(false);
            if (TheCanvasHost() != nullptr) {
                wxAuiManager& aui = TheCanvasHost()->GetAuiManager();
                wxAuiPaneInfo& pane = aui.GetPane("MeasureValues");
                if (pane.IsOk() && !pane.IsShown()) {
                    const wxAuiPaneInfo& properties = aui.GetPane("Properties");
                    if (properties.IsOk() && properties.IsDocked())
                        pane.Dock()
                            .Direction(properties.dock_direction)
                            .Layer(properties.dock_layer)
                            .Row(properties.dock_row)
                            .Position(properties.dock_pos + 1);
                    pane.Show();
                    aui.Update();
                }
                const hvnCanvasPlatte* active = TheCanvasHost()->ActiveCanvas();
                TheCanvasHost()->UpdateMeasureValues(measurement_.GetFirst(), measurement_.GetSecond(),
                                                     active != nullptr ? active->GetPanel()->GetSettings().Units
                                                                       : view_->panel->GetSettings().Units);
            }
            return;
        }
        if (measurement_.HasLine())
            FinishDrag(false, false, false);
        BeginDrag(MeasureLine, LineBox, false);
        measurement_.SetRunning(true);
    } else if (event.RightUp() || event.RightDClick()) {
        SetSnapMode(tool_.GetInputMode() == RelativeToSnapPointInput ? MouseInput : RelativeToSnapPointInput);
        UpdateStatusText();
    }
}

void hvnCanvasPlatte::PlaceAtManualPosition(const Halvorn::Point<long, 3u>* point)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (tool_.GetTool() == InsertionTool) {
        Pt position = point != nullptr ? *point : insertion_.GetLastTypedPosition();
        if (!AskPosition(hvnEditKoordDlg::InsertPosition, position, nullptr, nullptr))
            return;
        insertion_.SetLastTypedPosition(position);
        InsertToolElement(position, false);
    } else if (tool_.GetTool() == OriginTool) {
        const Pt origin = panel->GetSettings().Origin;
        // The dialog shows absolute positions: AskPosition takes the origin
        // off what it is given.
        Pt position = Sum(point != nullptr ? *point : origin, origin);
        if (!AskPosition(hvnEditKoordDlg::SetOrigin, position, nullptr, nullptr))
            return;
        SetOrigin(Difference(position, origin));
        SelectTool(0, 0);
    }
}

void hvnCanvasPlatte::ManualCoordinateEntry()
{
    PlaceAtManualPosition(nullptr);
}

bool hvnCanvasPlatte::AskPosition(int mode, Halvorn::Point<long, 3u>& position, bool* copy, int* angle)
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Pt origin = panel.GetSettings().Origin;
    hvnEditKoordDlg dialog(nullptr, CoordinateDialogId, wxGetTranslation("Bezugspunkt festlegen"), wxDefaultPosition,
                           wxSize(266, 184), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    Pt relative = Difference(position, origin);
    if (!dialog.AskNewPosition(mode, relative, relative, panel.GetSettings().Units, copy, angle))
        return false;
    position = Sum(relative, origin);
    return true;
}
