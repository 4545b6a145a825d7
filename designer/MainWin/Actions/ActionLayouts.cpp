#include "MainWin/Actions/ActionLayouts.h"

#include "View3D/View3DTools.h"
#include "dlgOther/Common/CommandIds.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// The rows one after the other.
std::vector<MenuEntry> Joined(std::initializer_list<std::vector<MenuEntry>> parts)
{
    std::vector<MenuEntry> rows;
    for (const std::vector<MenuEntry>& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// What "Aus&wahl" and the element context menu both offer on the
// selection: moving it to "&Makroelement erzeugen...", then, after what
// comes between, from "Kombinieren" to the end.
std::vector<MenuEntry> SelectionEditRows()
{
    return {Item(Cmd::MoveSelection),
            Item(Cmd::ResizeSelection),
            Item(Cmd::RotateSelection),
            Item(Cmd::MirrorSelection),
            Item(Cmd::AlignDistribute),
            Item(Cmd::AlignToGrid),
            Separator,
            Item(Cmd::Group),
            Item(Cmd::Ungroup),
            Item(Cmd::UngroupAll),
            Separator,
            Item(Cmd::CreateMacroElement)};
}

std::vector<MenuEntry> SelectionEndRows()
{
    return {Sub(Cmd::Combine, {Item(Cmd::CombineWithOutline), Item(Cmd::CombineToNewElement)}),
            Item(Cmd::DeleteSelection),
            Sub(Cmd::ProductionFlags, {Item(Cmd::Priority0), Item(Cmd::Priority1), Item(Cmd::Priority2),
                                       Item(Cmd::Priority3), Separator, Item(Cmd::KeepGroup), Item(Cmd::ReverseSide),
                                       Item(Cmd::NotReverseSide), Separator, Item(Cmd::MillAfterwards)}),
            Separator, Item(Cmd::EditSelection)};
}

} // namespace

MenuEntry Item(int id)
{
    return MenuEntry{id, {}, false};
}

MenuEntry Sub(int id, std::vector<MenuEntry> rows)
{
    return MenuEntry{id, std::move(rows), true};
}

const std::vector<MenuBarMenu>& MenuBarLayout()
{
    static const std::vector<MenuBarMenu> menus{
        {"&Datei",
         {Item(wxID_NEW),
          Item(wxID_OPEN),
          Sub(Cmd::RecentFiles, {}),
          Item(Cmd::Import),
          Separator,
          Item(wxID_CLOSE),
          Item(wxID_CLOSE_ALL),
          Item(wxID_SAVE),
          Item(wxID_SAVEAS),
          Separator,
          Item(Cmd::Export),
          Item(Cmd::ExportXml),
          Item(Cmd::OpenXml),
          Separator,
          Item(wxID_PRINT),
          Item(Cmd::PanelProperties),
          Separator,
          Item(Cmd::CalculatePrice),
          Separator,
          Item(wxID_EXIT)}},
        {"&Bearbeiten",
         {Item(wxID_UNDO), Item(wxID_REDO), Item(Cmd::RepeatAction), Separator, Item(wxID_CUT), Item(wxID_COPY),
          Item(wxID_PASTE), Separator, Item(Cmd::PanelSize), Separator, Item(Cmd::HpglFiles), Item(Cmd::DxfFiles),
          Item(Cmd::SpecialProcessings), Item(Cmd::Options), Item(Cmd::Scripts)}},
        {"Aus&wahl", Joined({{Item(Cmd::SelectionMode), Separator, Item(Cmd::SelectByType), Separator},
                             SelectionEditRows(),
                             SelectionEndRows()})},
        {"&Ansicht",
         {Item(Cmd::ZoomMode),
          Item(Cmd::Overview),
          Item(Cmd::NaturalSize),
          Separator,
          Item(Cmd::ShowReferencePoints),
          Item(Cmd::OutlineMode),
          Item(Cmd::ShowHelpElements),
          Item(Cmd::ShowOnlyHelpElements),
          Item(Cmd::AntiAlias),
          Item(Cmd::EngravingCheck),
          Item(Cmd::ClearDxfPreviewCache),
          Item(Cmd::RefreshWarnings),
          Separator,
          Item(Cmd::SnapToGrid),
          Item(Cmd::ShowGrid),
          Item(Cmd::HalveGrid),
          Item(Cmd::DoubleGrid),
          Item(Cmd::SetOrigin),
          Separator,
          Item(Cmd::TogglePropertyPane),
          Item(Cmd::ToggleMacroPane),
          Item(Cmd::ToggleErrorList),
          Item(Cmd::ForceStandardView),
          Separator,
          Item(Cmd::Measure),
          Separator,
          Item(Cmd::View3D)}},
        {"&Einfügen",
         {Item(Cmd::InsertHole), Item(Cmd::InsertRectHole), Item(Cmd::InsertDHole), Item(Cmd::InsertCurvedSlot),
          Item(Cmd::InsertPocket), Item(Cmd::InsertFreeContour), Item(Cmd::InsertTextEngraving),
          Item(Cmd::InsertHpglEngraving),
          Sub(Cmd::EngravingElement,
              {Item(Cmd::InsertEngravedLine), Item(Cmd::InsertEngravedRect), Item(Cmd::InsertEngravedEllipse)}),
          Item(Cmd::InsertPrintedGraphic), Item(Cmd::InsertBolt), Separator, Item(Cmd::InsertMacroElement),
          Item(Cmd::InsertSystemHoles)}},
        {"Be&stellen", {Item(Cmd::StartOrdering), Item(Cmd::OrderCurrentPanel), Item(Cmd::OrderAllPanels)}},
        {"&Hilfe", {Item(Cmd::Help), Item(Cmd::Faq), Separator, Item(wxID_ABOUT)}},
    };
    return menus;
}

const std::vector<MenuEntry>& AdminViewLayout()
{
    static const std::vector<MenuEntry> rows{
        Item(Cmd::ToggleOrderData), Item(Cmd::QuickOpen), Item(Cmd::TiledView),
        Sub(Cmd::ProductionHelper, {Item(Cmd::ProductionHelperEngraving), Item(Cmd::ProductionHelperBolts)})};
    return rows;
}

// "Aus&wahl" from "&Verschieben..." on, with the conversions after
// "&Makroelement erzeugen...".
const std::vector<MenuEntry>& ElementContextLayout()
{
    static const std::vector<MenuEntry> rows =
        Joined({SelectionEditRows(),
                {Sub(Cmd::ConvertElement, {Item(Cmd::CutoutsToPockets), Item(Cmd::PocketsToCutouts)})},
                SelectionEndRows()});
    return rows;
}

const std::vector<MenuEntry>& UnitsMenuLayout()
{
    static const std::vector<MenuEntry> rows{Item(Cmd::AdaptAllElements), Separator, Item(Cmd::UnitMillimetre),
                                             Item(Cmd::UnitInch)};
    return rows;
}

const std::vector<MenuEntry>& GridMenuLayout()
{
    static const std::vector<MenuEntry> rows{Separator, Item(Cmd::GridUser), Item(Cmd::GridOff)};
    return rows;
}

const std::vector<MenuEntry>& EngravingShapeLayout()
{
    static const std::vector<MenuEntry> rows{Item(Cmd::InsertEngravedLine), Item(Cmd::InsertEngravedRect),
                                             Item(Cmd::InsertEngravedEllipse)};
    return rows;
}

const std::vector<MenuEntry>& PopupMenuLayout(PopupMenuKind kind)
{
    static const std::vector<MenuEntry> category{Item(Cmd::EditCategory), Item(Cmd::AddCategory),
                                                 Item(Cmd::DeleteCategory), Separator, Item(Cmd::ImportOldMacroFile)};
    static const std::vector<MenuEntry> macro{Item(Cmd::EditMacroElement), Item(Cmd::DeleteMacroElement)};
    static const std::vector<MenuEntry> help3D{Item(Cmd::Help3D), Item(Cmd::Faq), Separator, Item(Cmd::ShortInfo3D)};
    switch (kind) {
    case PopupMenuKind::MacroCategory:
        return category;
    case PopupMenuKind::MacroElement:
        return macro;
    case PopupMenuKind::Help3D:
        break;
    }
    return help3D;
}

const std::vector<int>& MainToolbarLayout()
{
    static const std::vector<int> tools{Cmd::ToolNew,
                                        Cmd::ToolOpen,
                                        Cmd::ToolDxfImport,
                                        Cmd::ToolSave,
                                        Cmd::ToolPrint,
                                        wxID_SEPARATOR,
                                        Cmd::ToolSelect,
                                        Cmd::ToolMeasure,
                                        Cmd::ToolZoom,
                                        Cmd::ToolOrigin,
                                        wxID_SEPARATOR,
                                        Cmd::ToolHole,
                                        Cmd::ToolRectHole,
                                        Cmd::ToolDHole,
                                        Cmd::ToolCurvedSlot,
                                        Cmd::ToolPocket,
                                        Cmd::ToolFreeContour,
                                        Cmd::ToolTextEngraving,
                                        Cmd::ToolHpglEngraving,
                                        Cmd::ToolPrintedGraphic,
                                        Cmd::ToolEngravingElement,
                                        Cmd::ToolBolt,
                                        Cmd::ToolMacro,
                                        wxID_SEPARATOR,
                                        Cmd::ToolSystemHoles,
                                        Cmd::Tool3D,
                                        Cmd::ToolPrice,
                                        wxID_SEPARATOR};
    return tools;
}

const std::vector<int>& SnapToolbarLayout()
{
    static const std::vector<int> tools{Cmd::SnapMouse, Cmd::SnapManual, Cmd::SnapReference, Cmd::SnapReferenceDistance,
                                        wxID_SEPARATOR};
    return tools;
}

const std::vector<int>& View3DToolbarLayout()
{
    static const std::vector<int> tools{
        View3DTool::Refresh,  wxID_SEPARATOR,          View3DTool::Front, View3DTool::Rear,    View3DTool::Left,
        View3DTool::Right,    View3DTool::Upper,       View3DTool::Lower, View3DTool::Initial, wxID_SEPARATOR,
        View3DTool::Parallel, View3DTool::Perspective, wxID_SEPARATOR,    Cmd::HelpMenu3D,     wxID_SEPARATOR,
        View3DTool::Settings, wxID_SEPARATOR};
    return tools;
}
