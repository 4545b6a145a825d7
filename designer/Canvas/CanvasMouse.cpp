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
    const Pt shown = Difference(mouseSnapped_, panel.GetSettings().Origin);
    ShowInStatusField("X(" + FormatLength(unit, static_cast<std::int32_t>(shown.x), false) + "), Y(" +
                          FormatLength(unit, static_cast<std::int32_t>(shown.y), false) + ")",
                      0);
    if (captureActive_ && !panning_)
        RunSnapSearch(mousePanel_);
    if (moveActive_) {
        ctrlHeld_ = event.ControlDown();
        shiftHeld_ = event.ShiftDown();
        if (event.Dragging() || (!event.ButtonUp() && wxGetMouseState().LeftIsDown()))
            UpdateDragFeedback();
        else
            DropMacro();
    }
    if (choiceActive_) {
        if (event.LeftDown())
            EndHighlight(false);
        else if (event.RightDown() || event.RightDClick())
            HighlightNextCandidate();
        return;
    }
    const bool ignored = event.LeftUp() && ignoreNextRelease_;
    ignoreNextRelease_ = false;
    if (ignored)
        return;
    if (!panning_)
        DoBox(event.ShiftDown(), event.ControlDown());
    if (HandlePanning(event))
        return;

    if (event.LeftDown()) {
        const bool capture = captureActive_;
        if (capture && !snapFound_ && (tool_ == InsertionTool || tool_ == OriginTool)) {
            RefuseMissingSnapPoint();
            return;
        }
        const bool relative = capture && snapFound_ && coordinateInput_ == RelativeToSnapPointInput;
        switch (tool_) {
        case SelectionTool:
            OnSelectMouse(event);
            break;
        case InsertionTool:
            if (relative)
                PlaceAtManualPosition(&snapPoint_);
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
                PlaceAtManualPosition(&snapPoint_);
            } else {
                SetOrigin(capture ? snapPoint_ : mouseSnapped_);
                SelectTool(0, 0);
            }
            break;
        default:
            break;
        }
        return;
    }
    switch (tool_) {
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
        candidateCount_ = panel->HitTest(panel->GetFirstElement(), mousePanel_, event.AltDown() || altHeld_,
                                         event.ControlDown() || ctrlHeld_);
        shiftAtClick_ = event.ShiftDown();
        const auto onSelection = [&] {
            return panel->IsInSelectionBox(mousePanel_) ||
                   (grips_ && grips_->HitTest(*panel, Pt{mouseVirtual_.x, mouseVirtual_.y}) >= 0);
        };
        noBoxForClick_ = false;
        if (shiftAtClick_ || !onSelection())
            BeginCandidateChoice();
        if (choiceActive_ || event.RightDown())
            return;
        if (onSelection()) {
            ctrlHeld_ = event.ControlDown();
            shiftHeld_ = event.ShiftDown();
            BeginMoveDrag();
        } else if (!noBoxForClick_) {
            BeginBoxDrag(SelectBox, RectangleBox, mousePanel_, mouseVirtual_, false);
        }
        noBoxForClick_ = false;
    } else if (event.LeftUp()) {
        if (moveActive_)
            DropMacro();
        else if (boxActive_)
            FinishDrag(event.ShiftDown(), event.ControlDown(), event.AltDown());
    } else if (event.LeftDClick()) {
        EditSelection();
    }
}

void hvnCanvasPlatte::BeginCandidateChoice()
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (candidateCount_ <= 0) {
        if (!shiftAtClick_) {
            panel->ClearSelection(0);
            UpdateSelectionFrame(false);
            if (TheCanvasHost() != nullptr)
                TheCanvasHost()->UpdateCommandStates();
            UpdateStatusText();
        }
        return;
    }
    choiceActive_ = true;
    highlighted_ = 0;
    if (candidateCount_ == 1) {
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
    if (!choiceActive_ || candidateCount_ <= 0)
        return;
    highlighted_ = highlighted_ + 1 >= candidateCount_ ? 0 : highlighted_ + 1;
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker != nullptr && picker->GetChooser() == this)
        picker->SelectRow(highlighted_);
    UpdateHighlight(false);
}

void hvnCanvasPlatte::EndHighlight(bool cancel)
{
    if (!choiceActive_)
        return;
    choiceActive_ = false;
    ignoreNextRelease_ = true;
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker != nullptr && picker->GetChooser() == this) {
        picker->Hide();
        picker->SetChooser(nullptr);
    }
    const int index = highlighted_;
    highlighted_ = -1;
    UpdateHighlight(false);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const std::vector<Halvorn::PWCore::Element*>& candidates = panel->GetHitList();
    if (!cancel && index >= 0 && index < static_cast<int>(candidates.size()) && candidates[index] != nullptr) {
        Halvorn::PWCore::Element* candidate = candidates[static_cast<std::size_t>(index)];
        if (shiftAtClick_) {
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
        const int type = toolParameter_;
        int shape = -1;
        if (type == static_cast<int>(Types::Hole))
            shape = EllipseBox;
        else if (type == static_cast<int>(Types::RectHole))
            shape = RectangleBox;
        else if (type == static_cast<int>(Types::GravurItem) && engravingShape_ >= 3 && engravingShape_ <= 5)
            shape = engravingShape_ == 3 ? LineBox : engravingShape_ == 4 ? RectangleBox : EllipseBox;
        if (shape >= 0 && !captureActive_) {
            BeginBoxDrag(PlaceElement, shape, mouseSnapped_, mouseVirtual_, type == static_cast<int>(Types::Hole));
            return;
        }
        InsertToolElement(captureActive_ && snapFound_ ? snapPoint_ : mouseSnapped_, true);
    } else if (event.LeftUp() && boxActive_) {
        FinishDrag(event.ShiftDown(), event.ControlDown(), false);
    }
}

void hvnCanvasPlatte::InsertToolElement(const Halvorn::Point<long, 3u>& point, bool select)
{
    const int type = toolParameter_;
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
        panel->CreateElement(static_cast<std::uint32_t>(type), engravingShape_, point, true);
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
        BeginBoxDrag(ZoomBox, RectangleBox, mousePanel_, mouseVirtual_, false);
    else if (event.LeftUp() && boxActive_)
        FinishDrag(event.ShiftDown(), event.ControlDown(), event.AltDown());
    else if (event.RightUp() || event.RightDClick())
        ZoomAt(mouseVirtual_.x, mouseVirtual_.y, 0.5, true);
}

void hvnCanvasPlatte::OnMeasureMouse(wxMouseEvent& event)
{
    if (event.LeftDown() || event.LeftDClick()) {
        if (measuring_) {
            measuring_ = false;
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
                TheCanvasHost()->UpdateMeasureValues(measured_[0], measured_[1],
                                                     CurrentCanvas != nullptr
                                                         ? CurrentCanvas->GetPanel()->GetSettings().Units
                                                         : view_->panel->GetSettings().Units);
            }
            return;
        }
        if (measured_[0] != measured_[1])
            FinishDrag(false, false, false);
        BeginDrag(MeasureLine, LineBox, false);
        measuring_ = true;
    } else if (event.RightUp() || event.RightDClick()) {
        SetSnapMode(coordinateInput_ == RelativeToSnapPointInput ? MouseInput : RelativeToSnapPointInput);
        UpdateStatusText();
    }
}

void hvnCanvasPlatte::PlaceAtManualPosition(const Halvorn::Point<long, 3u>* point)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (tool_ == InsertionTool) {
        Pt position = point != nullptr ? *point : lastManualPosition_;
        if (!AskPosition(hvnEditKoordDlg::InsertPosition, position, nullptr, nullptr))
            return;
        lastManualPosition_ = position;
        InsertToolElement(position, false);
    } else if (tool_ == OriginTool) {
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
