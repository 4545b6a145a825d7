// The canvas itself: its construction and destruction, its reports as the
// host's active canvas, its entry in the host's list of canvases, the focus
// and the close.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasEvents.h"
#include "Canvas/CanvasHost.h"
#include "Canvas/OpenCanvasList.h"
#include "Scripting/DesignerScriptSession.h"

#include "dlgOther/Common/SelectElementDlg.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Display/CacheRefreshEvent.h"
#include "Display/Display2D.h"
#include "Display/DrawAreaScreen.h"
#include "Display/GripList.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <memory>

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include <wx/settings.h>
#include <wx/weakref.h>

namespace {

// The canvas's drop target: text dragged over it shows a move, a drop
// takes nothing.
class hvnCanvasDropTarget : public wxDropTarget {
public:
    hvnCanvasDropTarget() : wxDropTarget(new wxTextDataObject) {}
    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult) override { return wxDragMove; }
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult) override { return wxDragNone; }
};

} // namespace

void FnUpdateOnModif::Call(bool)
{
    CanvasHost* host = canvas_->Host();
    if (host == nullptr)
        return;
    host->SetFrameTitle(canvas_->GetDisplayName());
    host->UpdatePageTitle(canvas_);
}

const Halvorn::PWCore::Platte* PanelOfCanvas(const hvnCanvasPlatte& canvas)
{
    return canvas.GetView()->panel.get();
}

hvnCanvasPlatte::hvnCanvasPlatte(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                                 std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view, DialogHost& dialogs,
                                 CanvasHost* host)
    : wxScrolledWindow(parent, wxID_ANY, pos, size, wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER, "panel"),
      view_(std::move(view)), dialogs_(dialogs), host_(host), screenArea_(std::make_unique<TDrawAreaCTX>()),
      observer_(this), selecting_(*this), inserting_(*this), zooming_(*this), measuring_(*this), originSetting_(*this)
{
    // The view's tile caches, kept alive by the view the canvas holds.
    screenArea_->SetBitmapCaches(std::shared_ptr<PageBitmapCaches>(view_, &view_->bitmapCaches));
    screenArea_->SetWindow(this);
    display2D_ = std::make_unique<Halvorn::Display2D>(*screenArea_, view_->panel->GetProgramSettings(), this,
                                                      &view_->bitmapCaches);
    SetBackgroundColour(*wxWHITE);
    Halvorn::PWCore::Platte& panel = *view_->panel;
    panel.EditHook = [&dialogs](Halvorn::PWCore::Element& element) { return ShowElementDialog(dialogs, element); };
    panel.AddObserver(&observer_);
    if (host_ != nullptr) {
        host_->OpenCanvases().Add(this);
        host_->SetActiveCanvas(this);
    }
    SetDropTarget(new hvnCanvasDropTarget);
    SetMinSize(wxSize(50, 50));
    // A screen height of 0 (no display) keeps the aspect 1.
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    if (screenHeight > 0)
        zoom_.SetScreenAspect(static_cast<double>(wxSystemSettings::GetMetric(wxSYS_SCREEN_X)) / screenHeight);
    SetVirtualSize(-1, -1);
    ShowScrollbars(wxSHOW_SB_ALWAYS, wxSHOW_SB_ALWAYS);
    SetScrollbars(5, 5, 0, 0, 0, 0);
    orderData_.SetMode(ProgramSettings().ProductionHelper);
    view_->Add({display2D_.get(), false});

    Bind(wxEVT_SET_FOCUS, &hvnCanvasPlatte::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &hvnCanvasPlatte::OnKillFocus, this);
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        wxFocusEvent focus(wxEVT_NULL);
        OnSetFocus(focus);
        event.Skip();
    });
    // The paint covers everything: no erasing before it.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_CONTEXT_MENU, &hvnCanvasPlatte::OnContextMenu, this);
    Bind(wxEVT_KEY_DOWN, &hvnCanvasPlatte::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &hvnCanvasPlatte::OnKeyUp, this);
    Bind(wxEVT_CHAR, &hvnCanvasPlatte::OnChar, this);
    Bind(wxEVT_SIZE, &hvnCanvasPlatte::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &hvnCanvasPlatte::OnCloseWindow, this);
    Bind(hvnEVT_FOCUS_CANVAS, &hvnCanvasPlatte::OnDeferredFocus, this);
    Bind(hvnEVT_PROPERTY_CHANGED, &hvnCanvasPlatte::OnDeferredPanelChanged, this);
    Bind(hvnEVT_CACHE_REFRESH, &hvnCanvasPlatte::OnTilesReady, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN,     wxEVT_LEFT_UP,      wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN,   wxEVT_RIGHT_UP,     wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
          wxEVT_AUX1_UP,       wxEVT_AUX1_DCLICK,  wxEVT_AUX2_DOWN,    wxEVT_AUX2_UP,      wxEVT_AUX2_DCLICK,
          wxEVT_MOTION,        wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL,   wxEVT_MAGNIFY})
        Bind(type, &hvnCanvasPlatte::OnMouseEvent, this);
    UpdatePropertyPane(true);
    const std::shared_ptr<DesignerScriptSession> session = host_ != nullptr ? host_->GetScriptSession() : nullptr;
    if (session != nullptr)
        session->SetScriptFrontpanel(view_->panel, view_->documentName, this);
    // The view's end lets go of the panel the scripts see.
    view_->onEnd = [weak = std::weak_ptr<DesignerScriptSession>(session)] {
        if (const std::shared_ptr<DesignerScriptSession> ending = weak.lock())
            ending->SetScriptFrontpanel(nullptr, wxString(), nullptr);
    };
}

hvnCanvasPlatte::~hvnCanvasPlatte()
{
    // The window's own destruction may still move the focus: the handlers
    // must not reach the members then.
    Unbind(wxEVT_SET_FOCUS, &hvnCanvasPlatte::OnSetFocus, this);
    Unbind(wxEVT_KILL_FOCUS, &hvnCanvasPlatte::OnKillFocus, this);
    // A pending choice ends cancelled, and the picker lets go of this canvas:
    // its buttons and list must not reach the freed window.
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker != nullptr && picker->GetChooser() == this) {
        choice_.Drop();
        picker->Hide();
        picker->SetChooser(nullptr);
    }
    // Nothing may keep pointing at the freed window.
    if (const std::shared_ptr<DesignerScriptSession> session = host_ != nullptr ? host_->GetScriptSession() : nullptr)
        session->ForgetScriptCanvas(this);
    // The pane lets go of the panel too: it shows no page that is gone. A
    // canvas of no host is the pane's while the pane shows its panel.
    const bool paneCanvas = host_ == nullptr || host_->PropertyPaneCanvas() == this;
    if (host_ != nullptr && paneCanvas)
        host_->SetPropertyPaneCanvas(nullptr);
    if (paneCanvas) {
        hvnPanelProperty* pane = PropertyPaneOf(this);
        if (pane != nullptr && !pane->IsBeingDeleted() && pane->Panel == view_->panel) {
            pane->Panel.reset();
            pane->UpdateProperties();
        }
    }
    // The panel is shared (scripts, 3D views) and may outlive the canvas.
    view_->panel->RemoveObserver(&observer_);
    selection_.Clear();
    if (host_ != nullptr)
        host_->OpenCanvases().Remove(this);
    view_->Remove({display2D_.get(), false});
    if (host_ != nullptr && host_->ActiveCanvas() == this)
        host_->SetActiveCanvas(nullptr);
    if (host_ != nullptr && host_->GetSelectedCanvas() == this)
        host_->SetSelectedCanvas(nullptr);
}

std::shared_ptr<Halvorn::PWCore::Platte> hvnCanvasPlatte::GetPanel() const
{
    return view_->panel;
}

const GlobalSettingsRecord& hvnCanvasPlatte::ProgramSettings() const
{
    return view_->panel->GetProgramSettings();
}

wxString hvnCanvasPlatte::GetFileName() const
{
    return view_->fileName.GetFullPath();
}

void hvnCanvasPlatte::OnSetFocus(wxFocusEvent& event)
{
    hasFocus_ = true;
    if (host_ != nullptr)
        host_->SetActiveCanvas(this);
    if (const std::shared_ptr<DesignerScriptSession> session = host_ != nullptr ? host_->GetScriptSession() : nullptr)
        session->SetScriptFrontpanel(view_->panel, view_->documentName, this);
    if (host_ != nullptr)
        host_->SetAcceleratorsWanted(true);
    event.Skip();
}

void hvnCanvasPlatte::OnKillFocus(wxFocusEvent& event)
{
    hasFocus_ = false;
    // The snap keys of an armed insert tool go with the focus too: left in
    // the window's accelerators, they would take the digits typed into the
    // property pane.
    if (host_ != nullptr)
        host_->SetAcceleratorLabels(false, true);
    // The keys released elsewhere never reach the canvas.
    keys_.LoseCtrlAndAlt();
    UpdateStatusText();
    event.Skip();
}

void hvnCanvasPlatte::OnContextMenu(wxContextMenuEvent&)
{
    wxMenu* menu = host_ != nullptr ? host_->GetElementContextMenu() : nullptr;
    if (choice_.GetHighlighted() >= 0 || tool_.GetTool() != SelectionTool || menu == nullptr)
        return;
    PopupMenu(menu);
}

void hvnCanvasPlatte::OnTilesReady(wxCommandEvent& event)
{
    event.Skip();
    picture_.Invalidate();
    Refresh(false);
}

void hvnCanvasPlatte::RequestDeferredFocus()
{
    wxQueueEvent(this, new wxCommandEvent(hvnEVT_FOCUS_CANVAS, -1));
}

void hvnCanvasPlatte::OnDeferredFocus(wxCommandEvent&)
{
    if (host_ != nullptr && host_->GetSelectedCanvas() == this)
        SetFocus();
}

void hvnCanvasPlatte::OnDeferredPanelChanged(wxCommandEvent&)
{
    PanelChanged(false);
}

void hvnCanvasPlatte::OnCloseWindow(wxCloseEvent& event)
{
    // The page goes through the main window, never by the toolkit's own
    // close processing.
    if (event.CanVeto())
        event.Veto();
    if (!AskSaveChanges(ClosingFile) || host_ == nullptr)
        return;
    // Closing the page destroys this canvas: not inside its own handler.
    wxWeakRef<hvnCanvasPlatte> self(this);
    host_->HostWindow()->CallAfter([self] {
        if (self && self->Host() != nullptr)
            self->Host()->ClosePage(self.get());
    });
}

void hvnCanvasPlatte::RecalcAndRefresh()
{
    const Halvorn::Point<long, 3u> origin = view_->panel->ToScreen({0, 0});
    lastOrigin_ = wxPoint(static_cast<int>(origin.x), static_cast<int>(origin.y));
    picture_.Invalidate();
    UpdateSelectionFrame(false);
    Refresh(false);
}

void hvnCanvasPlatte::PanelChanged(bool quiet)
{
    UpdatePropertyPane(true);
    ApplyViewScale();
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const Halvorn::Point<long, 3u> origin = panel->ToScreen({0, 0});
    if (origin.x != lastOrigin_.x || origin.y != lastOrigin_.y || panel->GetSelectionCount() == 0) {
        RecalcAndRefresh();
    } else {
        // Only around the old and the new selection: the panel picture is
        // rebuilt, the window repainted there.
        picture_.Invalidate();
        const auto around = [this](const wxRect& frame) {
            // The frame's corner and the grips lie outside the box.
            wxRect box = frame;
            if (box.width < 0) {
                box.x += box.width;
                box.width = -box.width;
            }
            if (box.height < 0) {
                box.y += box.height;
                box.height = -box.height;
            }
            RefreshVirtual(wxRect(box.x - 6, box.y - 6, box.width + 13, box.height + 13));
        };
        if (selection_.IsDrawn())
            around(selection_.GetSecondBox());
        UpdateSelectionFrame(false);
        around(selection_.GetSecondBox());
    }
    if (!quiet) {
        UpdateStatusText();
        if (host_ != nullptr)
            host_->UpdateCommandStates();
    }
    view_->RedrawActiveModels();
    if (host_ != nullptr)
        host_->UpdateErrorPane(host_->ActiveCanvas());
}

void hvnCanvasPlatte::OnSize(wxSizeEvent& event)
{
    wxSize virtualSize = GetVirtualSize();
    const wxSize client = GetClientSize();
    if (virtualSize.GetWidth() < client.GetWidth())
        virtualSize.SetWidth(-1);
    if (virtualSize.GetHeight() < client.GetHeight())
        virtualSize.SetHeight(-1);
    SetVirtualSize(virtualSize);
    zoom_.SetFactor(ComputeFitZoom(GetVirtualSize()));
    ApplyViewScale();
    // A panel shown whole stays whole in the new size (a window made
    // larger or smaller, the error pane taking the bottom).
    if (client.GetWidth() > 0 && client.GetHeight() > 0 && zoom_.BeginRefit()) {
        ZoomToPanel();
        zoom_.EndRefit();
    }
    RecalcAndRefresh();
    event.Skip();
}

void hvnCanvasPlatte::RefreshOriginMarker()
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Halvorn::Point<long, 3u> origin = panel.ToScreen(panel.GetSettings().Origin);
    picture_.Invalidate();
    RefreshVirtual(wxRect(static_cast<int>(origin.x) - 10, static_cast<int>(origin.y) - 10, 21, 21));
}

void hvnCanvasPlatte::SetOrigin(const Halvorn::Point<long, 3u>& origin)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
    const long dx = settings.Origin.x - origin.x;
    const long dy = settings.Origin.y - origin.y;
    RefreshOriginMarker();
    panel->SetOrigin(origin);
    const bool gridMoves = settings.GridView && ((settings.GridSize.x != 0 && dx % settings.GridSize.x != 0) ||
                                                 (settings.GridSize.y != 0 && dy % settings.GridSize.y != 0));
    if (gridMoves)
        RecalcAndRefresh();
    else
        RefreshOriginMarker();
    UpdatePropertyPane(true);
    if (Halvorn::PWCore::Element* outline = panel->GetBorder())
        outline->RebuildSurfaceCache();
}

void hvnCanvasPlatte::UpdatePropertyPane(bool selectErrorRows)
{
    if (updatesSuppressed_)
        return;
    // The pane and the error list show the page in view: a page behind it
    // (refreshed after a script's run over every document, changed by the
    // tool server, made before its page is chosen) leaves them alone, so
    // that an edit in the pane never reaches a page that is not shown.
    if (host_ != nullptr) {
        const hvnCanvasPlatte* shown = host_->GetShownCanvas();
        if (shown != nullptr && shown != this)
            return;
    }
    if (hvnPanelProperty* pane = PropertyPaneOf(this)) {
        if (host_ != nullptr)
            host_->SetPropertyPaneCanvas(this);
        pane->Panel = view_->panel;
        // A change made in the pane reaches this canvas through the queue
        // (its PanelChanged runs when the event is handled), and none once
        // it is gone.
        pane->ChangeHook = [canvas = wxWeakRef<hvnCanvasPlatte>(this)] {
            if (canvas)
                wxQueueEvent(canvas.get(), new wxCommandEvent(hvnEVT_PROPERTY_CHANGED, -1));
        };
        pane->Origin = view_->panel->GetSettings().Origin;
        pane->UpdateProperties();
    }
    if (selectErrorRows && host_ != nullptr && host_->GetErrorList() != nullptr)
        host_->GetErrorList()->SelectRowsOfElements(view_->panel->GetSelection());
}

void hvnCanvasPlatte::SetProductionHelperMode(int mode)
{
    if (!orderData_.SetMode(mode))
        return;
    picture_.Invalidate();
    Refresh(false);
}

void hvnCanvasPlatte::SetOrderDataSelection(const wxString& selection)
{
    if (!orderData_.SetSelection(selection))
        return;
    picture_.Invalidate();
    Refresh(false);
}

void hvnCanvasPlatte::CollectEngravingColours(std::set<int>& colours, const Halvorn::PWCore::Element& element)
{
    namespace Types = Halvorn::PWCore::ElementTypeNumber;
    const std::uint32_t type = element.GetType();
    if (type != Types::Group && (element.GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0)
        return;
    if (const auto* text = dynamic_cast<const Halvorn::PWCore::TextGravur*>(&element)) {
        colours.insert(text->GetColor());
    } else if (const auto* item = dynamic_cast<const Halvorn::PWCore::GravurItem*>(&element)) {
        colours.insert(item->GetColor());
    } else if (const auto* hpgl = dynamic_cast<const Halvorn::PWCore::HPGLGravur*>(&element)) {
        const std::int32_t used = hpgl->UsedPenCount();
        for (std::int32_t pen = 0; pen < used && pen < static_cast<std::int32_t>(hpgl->GetPens().size()); ++pen)
            colours.insert(hpgl->GetPens()[static_cast<std::size_t>(pen)].ColorNumber);
    } else if (const auto* group = dynamic_cast<const Halvorn::PWCore::Group*>(&element)) {
        for (const Halvorn::PWCore::Element* member : group->GetLeafMembers())
            if (member != nullptr)
                CollectEngravingColours(colours, *member);
    }
}
