// The canvas's editing commands on the selection and the panel: undo, redo
// and repeat; the dialogs that move, turn, mirror, align, distribute and
// resize the selection or the panel; grouping, deleting, cutting, combining,
// selecting by type, the nudge by grid steps, the element and panel
// dialogs, the macro of the side bar and the price window.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"
#include "Price/PriceFrame.h"

#include "Macro/ChosenMacro.h"
#include "Macro/MacroSideBar.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/RememberedChoices.h"
#include "dlgOther/Panes/ElementErrorDlg.h"
#include "dlgOther/Tools/AlignDistributeDlg.h"
#include "dlgOther/Tools/ChangeSizeDlg.h"
#include "dlgOther/Tools/EditKoordDlg.h"
#include "dlgOther/Tools/MirrorDlg.h"
#include "dlgOther/Tools/SelectTypeDlg.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

#include <memory>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

using Pt = Halvorn::Point<long, 3u>;
namespace Types = Halvorn::PWCore::ElementTypeNumber;

// Only worth calling with a filled list, as ResizeSelectionDialog does after its check. The dialog
// lives on the stack, so it and its references to the messages and the panel end with this call.
void ShowRefusals(DialogHost& dialogs, Halvorn::PWCore::MessageList& messages, Halvorn::PWCore::Platte& panel)
{
    ElementErrorDlg dialog(
        dialogs, nullptr, 10238, wxGetTranslation(wxString::FromUTF8("Fehler bei Eigenschafts-Änderungen")),
        wxDefaultPosition, wxDefaultSize,
        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
    dialog.ShowErrors(messages, panel, true, false);
}

} // namespace

// The panel does the step itself; the canvas then recalculates and repaints before PanelChanged
// reports the new state. Redo keeps the same order.
void hvnCanvasPlatte::Undo()
{
    GetPanel()->Undo();
    RecalcAndRefresh();
    PanelChanged();
}

void hvnCanvasPlatte::Redo()
{
    GetPanel()->Redo();
    RecalcAndRefresh();
    PanelChanged();
}

// Unlike Undo and Redo, this makes no RecalcAndRefresh call of its own and leaves the follow-up to
// PanelChanged.
void hvnCanvasPlatte::RepeatLastAction()
{
    GetPanel()->RepeatLastAction();
    PanelChanged();
}

// Moves the selection by whole grid steps, with a separate step width for each axis. Negative
// counts go the other way, and an empty selection is left alone without a change being reported.
void hvnCanvasPlatte::NudgeSelection(int stepsX, int stepsY)
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    if (panel.GetSelectionCount() == 0)
        return;
    const Pt grid = panel.GetSettings().GridSize;
    // MoveSelection takes the new place of the reference point, not an offset, so the steps are
    // added to the present one. With the reference at (1000, 2000), a grid of 500 by 250 and steps
    // 2 and -1, the target is (2000, 1750).
    const Pt reference = panel.GetSelectionRefPoint(false);
    const long x = reference.x + static_cast<long>(stepsX) * grid.x;
    const long y = reference.y + static_cast<long>(stepsY) * grid.y;
    // A target outside the 32-bit range is refused as a whole. Clamping it, or letting the casts
    // below cut it, would put the selection at a place nobody asked for.
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX)
        return;
    // The second argument is the copy choice, as in MoveSelectionDialog: a nudge moves the
    // elements themselves and leaves no copies behind.
    panel.MoveSelection(Pt{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}, false, true);
    PanelChanged(true);
}

void hvnCanvasPlatte::EditPanelProperties()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    // The panel's own properties are edited through its border element, with the same kind of
    // element editing that other elements get.
    panel.EditElement(panel.GetBorder(), true);
    PanelChanged();
    // A canvas can run without a host. It then has no error pane to update, and the rest of the
    // command still runs.
    if (host_ != nullptr)
        host_->UpdateErrorPane(this);
    RecalcAndRefresh();
}

void hvnCanvasPlatte::EditSelection()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    // Only a selection of several elements is turned away here; a count of zero or one goes on to
    // EditSelectedElement.
    if (panel.GetSelectionCount() > 1)
        return;
    panel.EditSelectedElement();
    PanelChanged();
    if (host_ != nullptr)
        host_->UpdateErrorPane(this);
}

// Puts the macro chosen in the side bar at the point and leaves the result as the selection. The
// old selection is cleared first, so the new element does not join it.
void hvnCanvasPlatte::InsertSelectedMacro(const Halvorn::Point<long, 3u>& point)
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    bool chosen = false;
    panel.ClearSelection(0);
    // The macro the side bar of this canvas's window shows.
    hvnSdbMacros* sideBar = MacroSideBarOf(this);
    // Two results come back: the element, which may be null, and the flag telling whether a macro
    // was chosen at all. Only the missing choice gets the message below; a null element with a
    // choice made passes on quietly.
    Halvorn::PWCore::Element* inserted =
        InsertChosenMacro(sideBar != nullptr ? &sideBar->SelectedMacro() : nullptr, panel, point, chosen);
    if (!chosen) {
        wxLogError("%s",
                   wxGetTranslation(wxString::FromUTF8(
                       "Bitte wählen Sie das Makroelement das Sie einfügen möchten in der Makro-Seitenleiste aus.")));
        return;
    }
    // Inserted contours and groups are split, and the pointer is replaced by what the split
    // returns. The old pointer must not be used afterwards, and the new one is tested for null
    // again before it is selected.
    if (inserted != nullptr && (inserted->GetType() == Types::DXFContour || inserted->GetType() == Types::Group)) {
        inserted = panel.SplitInsertedContour(inserted, true);
        // Cleared a second time after the split, so that the selection holds just the element
        // selected below.
        panel.ClearSelection(0);
    }
    if (inserted != nullptr)
        panel.SelectElement(inserted, false, true, false);
    PanelChanged();
    // The choice was made in the side bar, so the keyboard focus is brought back to the canvas.
    SetFocus();
}

// Asks for the new place of the selection's reference point, starting from the present one, and
// whether to move the elements or copies of them. A cancelled dialog changes neither the panel nor
// the remembered choice.
void hvnCanvasPlatte::MoveSelectionDialog()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    if (panel.GetSelectionCount() == 0)
        return;
    const Pt start = panel.GetSelectionRefPoint(false);
    Pt point = start;
    bool copy = dialogs_.Remembered().moveCopy;
    if (!AskPosition(hvnEditKoordDlg::MoveSelection, point, &copy, nullptr))
        return;
    // Stored before the test for an unchanged point, so a confirmed choice is kept even when
    // nothing is moved.
    dialogs_.Remembered().moveCopy = copy;
    // Confirming the old point is no change and is not reported as one. With copy set it still
    // counts, since the copy is a new element even at the same place.
    if (point.x == start.x && point.y == start.y && !copy)
        return;
    panel.MoveSelection(point, copy, true);
    PanelChanged();
}

// Works like MoveSelectionDialog, but the point asked for is the centre of the turn, offered as
// the selection's reference point, and the angle is remembered too.
void hvnCanvasPlatte::RotateSelectionDialog()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    if (panel.GetSelectionCount() == 0)
        return;
    Pt centre = panel.GetSelectionRefPoint(false);
    bool copy = dialogs_.Remembered().rotateCopy;
    int angle = dialogs_.Remembered().rotateAngle;
    if (!AskPosition(hvnEditKoordDlg::RotateSelection, centre, &copy, &angle))
        return;
    dialogs_.Remembered().rotateCopy = copy;
    dialogs_.Remembered().rotateAngle = angle;
    // A turn by 0 moves nothing whichever centre was entered, so only the copy choice can still
    // make it a change.
    if (angle == 0 && !copy)
        return;
    panel.RotateSelection(centre, angle, copy);
    PanelChanged();
}

void hvnCanvasPlatte::MirrorSelectionDialog()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    // The panel decides whether the selection can be mirrored; if not, the dialog does not even
    // open.
    if (!panel.SelectionCanMirror())
        return;
    hvnMirrorDlg dialog(dialogs_, nullptr, 10097, wxGetTranslation("Auswahl spiegeln"), wxDefaultPosition,
                        wxSize(177, 113), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    Pt first;
    Pt second;
    // The dialog gets the selection's box, the origin and, if there is a border, the panel's size
    // before it is asked, because its answer is an axis position that relates to them.
    panel.GetSelectionBounds(first, second, false);
    dialog.SetSelectionBox(first, second);
    dialog.SetOrigin(panel.GetSettings().Origin);
    if (const Halvorn::PWCore::Border* outline = panel.GetBorder())
        dialog.SetPanelSize(outline->GetSize().x, outline->GetSize().y);
    std::int32_t axis = 0;
    bool horizontal = true;
    bool copy = false;
    if (!dialog.AskMirror(horizontal, axis, copy))
        return;
    // The answers are passed on in another order than the dialog gives them: axis first, then the
    // direction.
    panel.MirrorSelection(axis, horizontal, copy);
    PanelChanged();
}

void hvnCanvasPlatte::AlignDistributeDialog()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    const std::int32_t count = panel.GetSelectionCount();
    if (count == 0)
        return;
    hvnAlignDistributeDlg dialog(dialogs_, nullptr, 10102, wxGetTranslation("Elemente ausrichten und verteilen"),
                                 wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The choices the dialogs' host remembers for the run.
    RememberedChoices& remembered = dialogs_.Remembered();
    // The dialog works on a copy of the remembered choices, so cancelling it leaves them
    // untouched.
    RememberedChoices::AlignDistribute chosen = remembered.alignDistribute;
    // A single element can be aligned but there is nothing to distribute it among, so the dialog
    // is asked without the distribute fields. These keep their remembered values in the copy and
    // survive the store below.
    if (count == 1) {
        if (!dialog.AskAlignDistribute(chosen.alignHorizontal, chosen.alignVertical, chosen.alignReference))
            return;
        remembered.alignDistribute = chosen;
        // Zero in a direction means no alignment there. With both at zero the panel is not touched
        // and no change is reported.
        if (chosen.alignHorizontal != 0 || chosen.alignVertical != 0) {
            panel.AlignSelection(chosen.alignHorizontal, chosen.alignVertical, chosen.alignReference);
            PanelChanged();
        }
        return;
    }
    if (!dialog.AskAlignDistribute(chosen.alignHorizontal, chosen.alignVertical, chosen.alignReference,
                                   &chosen.distributeHorizontal, &chosen.distributeVertical,
                                   &chosen.distributeReference))
        return;
    remembered.alignDistribute = chosen;
    // Aligning and distributing are independent, and this flag joins them into one report. With
    // align 0 and 0 and distribute 1 and 0, only the distribution runs; with both chosen,
    // PanelChanged still runs once.
    bool changed = false;
    if (chosen.alignHorizontal != 0 || chosen.alignVertical != 0) {
        panel.AlignSelection(chosen.alignHorizontal, chosen.alignVertical, chosen.alignReference);
        changed = true;
    }
    // Distribution comes after alignment and so works on the positions the alignment has left.
    if (chosen.distributeHorizontal != 0 || chosen.distributeVertical != 0) {
        panel.DistributeSelection(chosen.distributeHorizontal, chosen.distributeVertical, chosen.distributeReference);
        changed = true;
    }
    if (changed)
        PanelChanged();
}

void hvnCanvasPlatte::ClipboardCut()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    if (panel.GetSelectionCount() == 0)
        return;
    // Copying has to come first, since the deletion takes away the elements to be copied.
    ClipboardCopy();
    panel.DeleteSelection();
    PanelChanged();
}

void hvnCanvasPlatte::AlignSelectionToGrid()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    if (panel.GetSelectionCount() == 0)
        return;
    panel.SnapSelectionToGrid();
    PanelChanged();
}

// The selection is not tested here or in the ungroup and delete commands below; the panel gets the
// call in any case, and PanelChanged follows.
void hvnCanvasPlatte::GroupSelection()
{
    view_->panel->GroupSelection(true);
    PanelChanged();
}

void hvnCanvasPlatte::UngroupSelection()
{
    view_->panel->UngroupSelection();
    PanelChanged();
}

void hvnCanvasPlatte::UngroupAll()
{
    view_->panel->UngroupAll(false);
    PanelChanged();
}

void hvnCanvasPlatte::DeleteSelection()
{
    view_->panel->DeleteSelection();
    PanelChanged();
}

void hvnCanvasPlatte::SelectByTypeDialog()
{
    // The dialog opens with the boxes as it was last left on the host.
    hvnSelectTypeDlg dialog(dialogs_, nullptr, 10319,
                            wxGetTranslation(wxString::FromUTF8("Element nach Typ auswählen")), wxDefaultPosition,
                            wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    // The selection is replaced or kept by the panel's own rule; here only a confirmed dialog
    // reaches it, with the types and whether elements inside groups count.
    if (dialog.ShowModal() == wxID_OK)
        view_->panel->SelectByTypes(dialog.GetChosenTypes(), dialog.GetInsideGroups());
    PanelChanged();
}

void hvnCanvasPlatte::CombineSelection(int mode)
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    // The selected elements are collected into a list of their own before the panel combines them;
    // the mode is passed on as it came.
    panel.CombineElements(Halvorn::PWCore::CollectSelectedElements(panel.GetSelection()), mode);
    PanelChanged();
}

void hvnCanvasPlatte::ResizeSelectionDialog()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    hvnChangeSizeDlg dialog(dialogs_, nullptr, 10092, wxGetTranslation(wxString::FromUTF8("Größe ändern")),
                            wxDefaultPosition, wxSize(177, 105), wxDEFAULT_DIALOG_STYLE);
    Pt a;
    Pt b;
    panel.GetSelectionBounds(a, b, false);
    // The two bounds are sorted by axis, so the dialog gets a true lower left and upper right
    // corner. Bounds (50, 10) and (20, 40) become (20, 10) and (50, 40).
    Pt lowerLeft{std::min(a.x, b.x), std::min(a.y, b.y)};
    Pt upperRight{std::max(a.x, b.x), std::max(a.y, b.y)};
    // The corners go in as the present box and come back as the wanted one. The third argument
    // tells the dialog when the selection cannot be scaled freely.
    if (!dialog.AskNewSize(lowerLeft, upperRight, !panel.IsSelectionFreelyScalable(), panel.GetSettings().Units,
                           wxGetTranslation(wxString::FromUTF8("Größe der Auswahl ändern"))))
        return;
    Halvorn::PWCore::MessageList messages = panel.RescaleSelection(lowerLeft, upperRight);
    // Messages do not end the command: they are shown, and PanelChanged runs afterwards either
    // way.
    if (!messages.empty())
        ShowRefusals(dialogs_, messages, panel);
    PanelChanged();
}

void hvnCanvasPlatte::ResizeBorder()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    Halvorn::PWCore::Border* outline = panel.GetBorder();
    if (outline == nullptr)
        return;
    // A panel whose outline is a free contour cannot be resized here, so the user is told before
    // any size is asked for.
    if (outline->GetBorderShape() == Halvorn::PWCore::BorderShape::Contour) {
        wxMessageBox(wxGetTranslation(wxString::FromUTF8(
                         "Das Ändern der Größe von Freikontur-basierten Frontplatten ist leider nicht möglich")),
                     wxGetTranslation("Achtung"), wxOK);
        return;
    }
    hvnChangeSizeDlg dialog(dialogs_, nullptr, 10092, wxGetTranslation(wxString::FromUTF8("Größe ändern")),
                            wxDefaultPosition, wxSize(177, 105), wxDEFAULT_DIALOG_STYLE);
    // The present panel is offered as a box from (0, 0) to its width and height, so the dialog can
    // return a shifted lower left corner as well as a new size.
    Pt lowerLeft{0, 0};
    Pt upperRight{outline->GetWidth(), outline->GetHeight()};
    const int unit = outline->GetUnitSystem();
    if (!dialog.AskNewSize(lowerLeft, upperRight, false, unit,
                           wxGetTranslation(wxString::FromUTF8("Größe der FrontPlatte ändern"))))
        return;
    Halvorn::PWCore::MessageList messages = panel.ResizePanel(lowerLeft, upperRight);
    // Minor messages are dropped before the test, so they alone do not make the resize count as
    // failed.
    messages.RemoveMinor();
    if (!messages.empty()) {
        // The size is taken as the difference of the corners, because the lower left one need not
        // be zero any more: from (-10, 0) to (90, 50) gives 100 by 50.
        const auto width = static_cast<std::int32_t>(upperRight.x - lowerLeft.x);
        const auto height = static_cast<std::int32_t>(upperRight.y - lowerLeft.y);
        // Names the wanted size in the panel's unit and quotes only the first of the remaining
        // messages.
        wxLogError("%s", wxGetTranslation(wxString::FromUTF8("Das Ändern der Frontplattengröße auf ")) +
                             FormatLength(unit, width, false) + wxString::FromUTF8(" × ") +
                             FormatLength(unit, height, false) + " " + GetUnitName(unit, true) +
                             wxGetTranslation(wxString::FromUTF8(
                                 "führte zu folgendem Fehler und kann deshalb nicht durchgeführt werden : \n")) +
                             messages.front().text);
    }
    PanelChanged();
}

// Calculates the price, shows its sheet and returns the total. Without a calculation it returns 0
// and opens no window.
double hvnCanvasPlatte::ShowPriceWindow()
{
    wxString html;
    // The sheet names the document by its base name.
    const std::unique_ptr<Halvorn::PWCore::TPreis> calculation =
        view_->panel->CalculatePrice(&html, view_->fileName.GetName());
    if (!calculation)
        return 0;
    // The program's one window; a window of its own only where the start-up
    // made none (a canvas without main window).
    if (hvnPriceFrame* window = PriceWindowOf(this)) {
        window->ShowPrice(html, view_->fileName.GetFullPath());
    } else {
        hvnPriceFrame frame(this);
        frame.ShowPrice(html, view_->fileName.GetFullPath());
    }
    return calculation->PriceTotal;
}
