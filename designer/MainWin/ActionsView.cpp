// The commands of the menu "&Ansicht" with its administrator items, and of
// the status bar's grid and units menus.
#include "MainWin/ActionGroups.h"

#include "Other/GlobalSettings.h"

namespace {

// A display switch: on with a document, checked while the document's view
// option is.
ActionCondition ViewChecked(bool Halvorn::PWCore::PanelSettings::*option)
{
    // The member pointer picks which flag of the view to read, so one function serves all the
    // switches. The document is tested first: with GridOn set but no document the result is false,
    // and the item shows no check mark.
    return When([option](const PageState& s) { return s.document && s.view.*option; });
}

// The production helper's mode: the current canvas's, else the program's.
ActionCondition HelperMode(int mode)
{
    // Written out as a lambda with an optional result because it has three possible answers in the
    // type but uses only two: true for the mode in force and no value for the other. It never
    // answers false.
    return [mode](const PageState& s) -> std::optional<bool> {
        // The canvas is dereferenced only when document is set, so whoever fills a PageState must
        // supply a canvas along with that flag. With a document the canvas's mode wins: if it is 1
        // and the global setting is 0, HelperMode(1) answers true and HelperMode(0) gives no
        // value.
        const int current = s.document ? s.canvas->GetProductionHelperMode() : GlobalSettings.ProductionHelper;
        // A current mode other than 0 or 1 matches neither entry, and then neither condition
        // returns true.
        if (current == mode)
            return true;
        // No value rather than false: in a radio group, checking one item takes the mark from the
        // others, so the entry that does not match has nothing to set.
        return std::nullopt;
    };
}

} // namespace

// Builds the view table, in which a switch's mark and its operation are separate: checked reads
// the state and run asks the window or canvas to change it. The mark therefore follows the stored
// option, not the click. Most switches read the document's view through ViewChecked, whereas edge
// smoothing and the forced standard view read GlobalSettings and so do not depend on a document.
std::vector<Action> ViewActions()
{
    using Halvorn::PWCore::PanelSettings;
    // Designated initializers must keep the order in which Action declares its members, so kind
    // stands before startsChecked, enabled, checked and run; a member left out takes its default.
    // The two helper modes share one handler, as do the two units. The numbers 0 and 1 given to
    // HelperMode reach only the check mark, so OnProductionHelperMode must map the two commands to
    // the same numbers.
    return {
        {.id = Cmd::ZoomMode,
         .label = "&Vergrößern / Verkleinern\tZ",
         .enabled = WithDocument,
         .run = OnCanvas(&hvnCanvasPlatte::StartZoomMode)},
        {.id = Cmd::Overview,
         .label = "&Übersicht\tStrg+A",
         .enabled = WithDocument,
         .run = Call(&MainFrame::OnZoomOverview)},
        {.id = Cmd::NaturalSize,
         .label = "Originalgröße\tStrg+1",
         .enabled = WithDocument,
         .run =
             [](MainFrame&, wxCommandEvent& event) {
                 // The enabling condition looks at a PageState, but this operation uses the global
                 // canvas pointer, which can be null on its own account. The test keeps the
                 // command harmless then: nothing is zoomed.
                 if (CurrentCanvas != nullptr)
                     CurrentCanvas->ZoomToNaturalSize();
                 // Skipping lets the toolkit go on looking for further handlers of the same
                 // command after this one. It happens with or without a canvas. This is why the
                 // entry takes the event itself instead of using OnCanvas, whose lambdas here
                 // receive only the canvas.
                 event.Skip();
             }},
        {.id = Cmd::ShowReferencePoints,
         .label = "&Bezugspunkte darstellen\tU",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::ViewOrg),
         .run = Call(&MainFrame::OnShowReferencePoints)},
        {.id = Cmd::OutlineMode,
         .label = "U&mrissmodus\tStrg+D",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::WireMode),
         .run = Call(&MainFrame::OnOutlineMode)},
        {.id = Cmd::ShowHelpElements,
         .label = "Hilfselemente darstellen\tStrg+H",
         .kind = wxITEM_CHECK,
         .startsChecked = true,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::ShowHelpElements),
         .run = Call(&MainFrame::OnShowHelpElements)},
        {.id = Cmd::ShowOnlyHelpElements,
         .label = "Nur Hilfselemente darstellen\tUmschalt+H",
         .kind = wxITEM_CHECK,
         .startsChecked = true,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::HelpElementsOnly),
         .run = Call(&MainFrame::OnShowOnlyHelpElements)},
        {.id = Cmd::AntiAlias,
         .label = "Kanten glätten",
         .kind = wxITEM_CHECK,
         .enabled = When([](const PageState&) { return true; }),
         .checked = When([](const PageState&) { return GlobalSettings.AntiAlias; }),
         .run = Call(&MainFrame::OnAntiAlias)},
        {.id = Cmd::EngravingCheck,
         .label = "Gravurcheck\tAlt+G",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .run = Call(&MainFrame::OnEngravingCheck)},
        {.id = Cmd::ClearDxfPreviewCache,
         .label = "DXF Vorschaucache leeren",
         .run = Call(&MainFrame::OnClearDxfPreviewCache)},
        {.id = Cmd::RefreshWarnings,
         .label = "Warnungen aktualisieren\tAlt+C",
         .startsDisabled = true,
         .enabled = WithDocument,
         .run = Call(&MainFrame::OnRefreshWarnings)},
        {.id = Cmd::SnapToGrid,
         .label = "Am &Gitter ausrichten\tG",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::GridOn),
         .run = Call(&MainFrame::OnSnapToGrid)},
        {.id = Cmd::ShowGrid,
         .label = "Gitter &darstellen\tStrg+G",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::GridView),
         .run = Call(&MainFrame::OnShowGrid)},
        {.id = Cmd::HalveGrid,
         .label = "Gitterabstand &halbieren\tStrg+0",
         .enabled = WithDocument,
         .run = Call(&MainFrame::OnHalveGrid)},
        {.id = Cmd::DoubleGrid,
         .label = "Gitterabstand &verdoppeln\tStrg+2",
         .enabled = WithDocument,
         .run = Call(&MainFrame::OnDoubleGrid)},
        {.id = Cmd::SetOrigin,
         .label = "&Nullpunkt festlegen\tN",
         .enabled = WithDocument,
         .run = OnCanvas(StartOriginMode)},
        {.id = Cmd::TogglePropertyPane,
         .label = "Elementeigenschaften\tUmschalt+Strg+O",
         .kind = wxITEM_CHECK,
         .run = Call(&MainFrame::OnTogglePropertyPane)},
        {.id = Cmd::ToggleMacroPane,
         .label = "Makroelemente\tUmschalt+Strg+M",
         .kind = wxITEM_CHECK,
         .run = Call(&MainFrame::OnToggleMacroPane)},
        {.id = Cmd::ToggleErrorList,
         .label = "Meldungsliste\tUmschalt+Strg+L",
         .kind = wxITEM_CHECK,
         .run = Call(&MainFrame::OnToggleErrorList)},
        {.id = Cmd::ForceStandardView,
         .label = "Standardansicht erzwingen",
         .kind = wxITEM_CHECK,
         .checked = When([](const PageState&) { return GlobalSettings.StandardView; }),
         .run = Call(&MainFrame::OnForceStandardView)},
        {.id = Cmd::Measure, .label = "Messen\tA", .run = OnCanvas(&hvnCanvasPlatte::StartMeasureMode)},
        {.id = Cmd::View3D, .label = "3D-Ansicht\tStrg+3", .enabled = WithDocument, .run = Call(&MainFrame::OnView3D)},
        // Administrator items.
        {.id = Cmd::ToggleOrderData,
         .label = "Auftragsdaten\tStrg+Leer",
         .kind = wxITEM_CHECK,
         .run = Call(&MainFrame::OnToggleOrderDataPane)},
        {.id = Cmd::QuickOpen, .label = "QuickOpen", .run = Call(&MainFrame::OnQuickOpen)},
        {.id = Cmd::TiledView, .label = "Gekachelt", .run = Call(&MainFrame::OnToggleTiledView)},
        {.id = Cmd::ProductionHelper, .label = "Produktionshelfer"},
        {.id = Cmd::ProductionHelperEngraving,
         .label = "Gravurfarben",
         .kind = wxITEM_RADIO,
         .checked = HelperMode(0),
         .run = Call(&MainFrame::OnProductionHelperMode)},
        {.id = Cmd::ProductionHelperBolts,
         .label = "Gewindebolzen",
         .kind = wxITEM_RADIO,
         .checked = HelperMode(1),
         .run = Call(&MainFrame::OnProductionHelperMode)},
        // The status bar's grid menu after its spacings, which the status
        // bar carries out.
        {.id = Cmd::GridUser, .label = "Benutzer...", .kind = wxITEM_CHECK},
        {.id = Cmd::GridOff, .label = "Aus", .kind = wxITEM_CHECK},
        // The status bar's units menu.
        {.id = Cmd::AdaptAllElements, .label = "Alle Elemente anpassen", .run = Call(&MainFrame::OnApplyUnitsToAll)},
        {.id = Cmd::UnitMillimetre, .label = "Millimeter", .kind = wxITEM_RADIO, .run = Call(&MainFrame::OnUnits)},
        {.id = Cmd::UnitInch, .label = "Zoll", .kind = wxITEM_RADIO, .run = Call(&MainFrame::OnUnits)},
    };
}
