// The command state refresh: after every change of a document, its
// selection, its view options or the tool, every menu item, element
// context-menu item, toolbar tool and the status bar's unit and grid fields
// are set from scratch.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/StatusBar.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MenuLabels.h"

#include "Canvas/OpenCanvasList.h"
#include "IO/MaterialList.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/Platte.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace {

using Halvorn::PWCore::Platte;

// What the refresh reads of the current document; all counts and flags 0 or
// false without one.
struct DocumentState {
    bool document = false;
    hvnCanvasPlatte* canvas = nullptr;
    Platte* panel = nullptr;
    int selected = 0;
    int undoCount = 0;
    int undoKind = 0;
    int redoCount = 0;
    int redoKind = 0;
    int repeatKind = 0;
    bool allScalable = false;
    bool canMirror = false;
    bool nested = false;
    bool groupSelected = false;
    bool canSave = false;
    bool printable = false;
    bool convertible = false; // the flattened selection has a hole, a cut-out or a pocket
    bool holesOrCutouts = false;
    bool pockets = false;
    bool combineWithOutline = false;
    bool combineToNew = false;
    int tool = 0;
    int toolParameter = 0;
    Halvorn::PWCore::PanelSettings view{};

    // Insertion of the element type with the canvas's insertion tool.
    bool Inserts(std::uint32_t type) const
    {
        return document && tool == hvnCanvasPlatte::InsertionTool && toolParameter == static_cast<int>(type);
    }
};

// Printing: a panel without outline prints; customer material never; else
// the material's printing flag.
bool PrintingPossible(const Platte& panel)
{
    const Halvorn::PWCore::Border* outline = panel.GetBorder();
    if (outline == nullptr)
        return true;
    if (panel.IsCustomerMaterial())
        return false;
    const Halvorn::PWCore::MaterialList& materials =
        outline->Materials != nullptr ? *outline->Materials : Halvorn::PWCore::GetOutlineMaterialList();
    return materials.IsMaterialPrintable(outline->Material);
}

DocumentState ReadDocumentState(hvnCanvasPlatte* canvas)
{
    DocumentState state;
    if (canvas == nullptr)
        return state;
    Platte& panel = *canvas->GetPanel();
    state.document = true;
    state.canvas = canvas;
    state.panel = &panel;
    state.selected = panel.GetSelectionCount();
    state.undoCount = panel.GetUndoCount();
    state.undoKind = panel.GetUndoKind();
    state.redoCount = panel.GetRedoCount();
    state.redoKind = panel.GetRedoKind();
    state.repeatKind = panel.GetLastAction().Kind;
    state.allScalable = panel.IsSelectionScalable();
    state.canMirror = panel.SelectionCanMirror();
    state.nested = panel.SelectionHasNestedElements();
    for (const Halvorn::PWCore::Element* element : panel.GetSelection())
        state.groupSelected = state.groupSelected || element->GetType() == Halvorn::PWCore::ElementTypeNumber::Group;
    state.canSave = canvas->CanSave();
    state.printable = PrintingPossible(panel);
    const std::vector<Halvorn::PWCore::Element*> flat = Halvorn::PWCore::CollectSelectedElements(panel.GetSelection());
    using namespace Halvorn::PWCore::ElementTypeNumber;
    state.convertible = Halvorn::PWCore::ListHasElementType(flat, {Hole, RectHole, Plane}, false);
    state.holesOrCutouts = Halvorn::PWCore::ListHasElementType(flat, {Hole, RectHole}, false);
    state.pockets = Halvorn::PWCore::ListHasElementType(flat, {Plane}, false);
    state.combineWithOutline = Halvorn::PWCore::CanCombine(flat, 1);
    state.combineToNew = Halvorn::PWCore::CanCombine(flat, 0);
    state.tool = canvas->GetTool();
    state.toolParameter = canvas->GetToolParameter();
    state.view = panel.GetSettings();
    return state;
}

// The menu bar's and the element context menu's items of one id.
class Items {
public:
    Items(wxMenuBar* bar, wxMenu* context) : bar_(bar), context_(context) {}

    // The item of the menu bar only; skipped when the menu bar has none.
    void Enable(int id, bool enabled) const
    {
        if (wxMenuItem* item = bar_->FindItem(id))
            item->Enable(enabled);
    }
    void Check(int id, bool checked) const
    {
        if (wxMenuItem* item = bar_->FindItem(id); item != nullptr && item->IsCheckable())
            item->Check(checked);
    }
    // The items of the menu bar and of the element context menu.
    void EnableBoth(int id, bool enabled) const
    {
        Enable(id, enabled);
        if (context_ != nullptr)
            if (wxMenuItem* item = context_->FindItem(id))
                item->Enable(enabled);
    }
    void CheckContextThenBar(int id, bool checked) const
    {
        if (context_ != nullptr)
            if (wxMenuItem* item = context_->FindItem(id); item != nullptr && item->IsCheckable())
                item->Check(checked);
        Check(id, checked);
    }
    void EnableContext(int id, bool enabled) const
    {
        if (context_ != nullptr)
            if (wxMenuItem* item = context_->FindItem(id))
                item->Enable(enabled);
    }
    void SetLabel(int id, const wxString& label) const
    {
        if (wxMenuItem* item = bar_->FindItem(id))
            item->SetItemLabel(label);
    }

private:
    wxMenuBar* bar_;
    wxMenu* context_;
};

// The label of undo, redo or repeat: the format's text up to its ": ", the
// action after it when one is pending, then the accelerator.
wxString ActionLabel(const char* format, const wxString& action)
{
    wxString label = wxGetTranslation(wxString::FromUTF8(format));
    if (action.empty())
        label.Replace(": %s", wxString(), false);
    else
        label.Replace("%s", action, false);
    return ToolkitMenuLabel(label);
}

void RefreshMenus(const DocumentState& s, const Items& items)
{
    const bool doc = s.document;
    for (int id : {static_cast<int>(wxID_CLOSE),
                   static_cast<int>(wxID_CLOSE_ALL),
                   static_cast<int>(wxID_SAVEAS),
                   Cmd::Export,
                   static_cast<int>(wxID_PRINT),
                   Cmd::PanelProperties,
                   Cmd::CalculatePrice,
                   static_cast<int>(wxID_COPY),
                   Cmd::PanelSize,
                   Cmd::SpecialProcessings,
                   Cmd::SelectionMode,
                   Cmd::SelectByType,
                   Cmd::ZoomMode,
                   Cmd::View3D,
                   Cmd::Overview,
                   Cmd::HalveGrid,
                   Cmd::DoubleGrid,
                   Cmd::SetOrigin,
                   Cmd::EngravingCheck,
                   Cmd::RefreshWarnings,
                   Cmd::NaturalSize,
                   Cmd::InsertHole,
                   Cmd::InsertRectHole,
                   Cmd::InsertDHole,
                   Cmd::InsertCurvedSlot,
                   Cmd::InsertPocket,
                   Cmd::InsertFreeContour,
                   Cmd::InsertTextEngraving,
                   Cmd::InsertHpglEngraving,
                   Cmd::EngravingElement,
                   Cmd::InsertBolt,
                   Cmd::InsertMacroElement,
                   Cmd::InsertSystemHoles,
                   Cmd::OrderCurrentPanel})
        items.Enable(id, doc);
    items.Enable(wxID_SAVE, doc && s.canSave);
    items.Enable(wxID_UNDO, s.undoCount != 0);
    items.Enable(wxID_REDO, s.redoCount != 0);
    items.Enable(Cmd::RepeatAction, s.repeatKind != 0);
    items.Enable(wxID_CUT, s.selected > 0);

    for (int id :
         {Cmd::MoveSelection, Cmd::RotateSelection, Cmd::AlignToGrid, Cmd::AlignDistribute, Cmd::DeleteSelection})
        items.EnableBoth(id, s.selected > 0);
    items.EnableBoth(Cmd::ResizeSelection, s.selected > 0 && s.allScalable);
    items.EnableBoth(Cmd::MirrorSelection, s.canMirror);
    items.EnableBoth(Cmd::Group, s.selected > 1 && !s.nested);
    items.EnableBoth(Cmd::Ungroup, s.selected == 1 && !s.nested && s.groupSelected);
    items.EnableBoth(Cmd::UngroupAll, !s.nested && s.groupSelected);
    items.EnableBoth(Cmd::CreateMacroElement, s.selected > 0);
    items.EnableBoth(Cmd::EditSelection, doc);

    if (doc) {
        items.EnableContext(Cmd::ConvertElement, s.convertible);
        if (s.convertible) {
            items.EnableContext(Cmd::CutoutsToPockets, s.holesOrCutouts);
            items.EnableContext(Cmd::PocketsToCutouts, s.pockets);
        }
        items.EnableBoth(Cmd::CombineWithOutline, s.combineWithOutline);
        items.EnableBoth(Cmd::CombineToNewElement, s.combineToNew);
        items.EnableBoth(Cmd::Combine, s.combineWithOutline || s.combineToNew);
    } else {
        items.EnableBoth(Cmd::CombineWithOutline, false);
    }

    const struct {
        int id;
        bool checked;
    } views[] = {
        {Cmd::ShowReferencePoints, doc && s.view.ViewOrg},
        {Cmd::OutlineMode, doc && s.view.WireMode},
        {Cmd::ShowHelpElements, doc && s.view.ShowHelpElements},
        {Cmd::ShowOnlyHelpElements, doc && s.view.HelpElementsOnly},
        {Cmd::SnapToGrid, doc && s.view.GridOn},
        {Cmd::ShowGrid, doc && s.view.GridView},
    };
    for (const auto& view : views) {
        items.Enable(view.id, doc);
        items.Check(view.id, view.checked);
    }
    items.Check(Cmd::AntiAlias, GlobalSettings.AntiAlias);
    items.Enable(Cmd::AntiAlias, true);
    items.Check(Cmd::ForceStandardView, GlobalSettings.StandardView);

    items.Enable(Cmd::InsertPrintedGraphic, s.printable);
    items.Enable(Cmd::OrderAllPanels, OpenCanvases().Count() != 0);

    items.SetLabel(wxID_UNDO,
                   ActionLabel("&Rückgängig: %s\tStrg+Z",
                               s.undoCount != 0 ? Halvorn::PWCore::GetUndoActionName(s.undoKind) : wxString()));
    items.SetLabel(wxID_REDO,
                   ActionLabel("&Wiederherstellen: %s\tUmschalt+Strg+Z",
                               s.redoCount != 0 ? Halvorn::PWCore::GetUndoActionName(s.redoKind) : wxString()));
    items.SetLabel(Cmd::RepeatAction,
                   ActionLabel("Wieder&holen: %s\tStrg+R",
                               s.repeatKind != 0 ? Halvorn::PWCore::GetRepeatActionName(s.repeatKind) : wxString()));
}

void RefreshProductionFlags(const DocumentState& s, const Items& items)
{
    std::int32_t priority = 0;
    const std::int32_t flags = s.document ? s.panel->GetSelectionPriority(&priority) : 0;
    if (!s.document)
        priority = 0;
    using namespace Halvorn::PWCore::ElementFlags;
    items.CheckContextThenBar(Cmd::NotReverseSide, (flags & NoRevSide) != 0);
    items.CheckContextThenBar(Cmd::ReverseSide, (flags & ReverseSide) != 0);
    items.CheckContextThenBar(Cmd::KeepGroup, (flags & KeepGroup) != 0);
    const int priorities[4] = {Cmd::Priority0, Cmd::Priority1, Cmd::Priority2, Cmd::Priority3};
    if (priority >= 0 && priority <= 3)
        items.CheckContextThenBar(priorities[priority], true);
    items.CheckContextThenBar(Cmd::MillAfterwards, (flags & MillAfterwards) != 0);
    items.Enable(Cmd::ProductionFlags, s.document);

    const int mode = s.document ? s.canvas->GetProductionHelperMode() : GlobalSettings.ProductionHelper;
    if (mode == 1)
        items.Check(Cmd::ProductionHelperBolts, true);
    else if (mode == 0)
        items.Check(Cmd::ProductionHelperEngraving, true);
}

// Enable (E) and toggle (T) of the main toolbar's tools.
void RefreshMainToolbar(const DocumentState& s, wxAuiToolBar& toolbar)
{
    const bool doc = s.document;
    toolbar.EnableTool(Cmd::ToolSave, doc && s.canSave);
    for (int id : {Cmd::ToolPrint, Cmd::ToolSystemHoles, Cmd::ToolPrice, Cmd::Tool3D})
        toolbar.EnableTool(id, doc);
    using namespace Halvorn::PWCore::ElementTypeNumber;
    const struct {
        int id;
        bool toggled;
    } modes[] = {
        {Cmd::ToolSelect, doc && s.tool == 0 && s.toolParameter == 0},
        {Cmd::ToolZoom, doc && s.tool == hvnCanvasPlatte::ZoomTool},
        {Cmd::ToolMeasure, doc && s.tool == hvnCanvasPlatte::MeasureTool},
        {Cmd::ToolOrigin, doc && s.tool == hvnCanvasPlatte::OriginTool},
        {Cmd::ToolHole, s.Inserts(Hole)},
        {Cmd::ToolRectHole, s.Inserts(RectHole)},
        {Cmd::ToolDHole, s.Inserts(DHole)},
        {Cmd::ToolCurvedSlot, s.Inserts(SlotCircle)},
        {Cmd::ToolPocket, s.Inserts(Plane)},
        {Cmd::ToolFreeContour, s.Inserts(DXFContour)},
        {Cmd::ToolTextEngraving, s.Inserts(TextGravur)},
        {Cmd::ToolHpglEngraving, s.Inserts(HPGLGravur)},
        {Cmd::ToolEngravingElement, s.Inserts(GravurItem)},
        {Cmd::ToolBolt, s.Inserts(Bolt)},
        {Cmd::ToolMacro, s.Inserts(MacroObject)},
    };
    for (const auto& mode : modes) {
        toolbar.EnableTool(mode.id, doc);
        toolbar.ToggleTool(mode.id, mode.toggled);
    }
    toolbar.EnableTool(Cmd::ToolPrintedGraphic, s.printable);
    toolbar.ToggleTool(Cmd::ToolPrintedGraphic, s.Inserts(GraphItem) && s.printable);
    toolbar.Refresh(false);
}

} // namespace

void MainFrame::UpdateCommandStates()
{
    if (IsBeingDeleted() || refreshing_ || notebook_ == nullptr)
        return;
    refreshing_ = true;
    struct ClearRefreshing {
        bool& flag;
        ~ClearRefreshing() { flag = false; }
    } clear{refreshing_};

    const int selectedPage = notebook_->GetSelection();
    CurrentCanvas = selectedPage == wxNOT_FOUND
                        ? nullptr
                        : dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(static_cast<std::size_t>(selectedPage)));
    const DocumentState state = ReadDocumentState(CurrentCanvas);

    if (wxMenuBar* bar = GetMenuBar()) {
        const Items items(bar, ElementContextMenu);
        RefreshMenus(state, items);
        if (IsAdminMode())
            RefreshProductionFlags(state, items);
    }
    if (mainToolbar_ != nullptr) {
        RefreshMainToolbar(state, *mainToolbar_);
        // The shape of the canvas's engraving tool on tool 10152.
        const int shape = state.canvas != nullptr ? state.canvas->GetEngravingShape() : engravingShape_;
        if (state.Inserts(Halvorn::PWCore::ElementTypeNumber::GravurItem) && shape != engravingShape_) {
            if (shape >= 3 && shape <= 5) {
                mainToolbar_->SetToolBitmap(Cmd::ToolEngravingElement, engravingBitmaps_[shape - 3]);
                if (wxAuiToolBarItem* tool = mainToolbar_->FindTool(Cmd::ToolEngravingElement))
                    tool->SetDisabledBitmap(engravingBitmaps_[shape]);
                mainToolbar_->Realize();
            }
            engravingShape_ = shape;
        }
    }
    if (scriptToolbar_ != nullptr) {
        for (const auto& [id, button] : scriptButtons_)
            scriptToolbar_->EnableTool(id, !button.needsPanel || state.document);
        scriptToolbar_->Refresh(false);
    }
    if (statusBar_ != nullptr) {
        statusBar_->UpdateGridAndUnit(state.document ? &state.view : nullptr);
        if (state.document) {
            SetAcceleratorLabels(state.canvas->HasFocus(), false);
            UpdateSnapAccelerators(true);
        }
    }
    // Without a document no point is wanted: the coordinate-input toolbar
    // goes, and its keys with it.
    if (!state.document)
        UpdateSnapAccelerators(false);
}
