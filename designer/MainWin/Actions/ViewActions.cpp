// The commands of the menu "&Ansicht" with its administrator items, and of
// the status bar's grid and units menus.
#include "MainWin/Actions/ActionGroups.h"
#include "MainWin/Actions/GridPresets.h"

#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"

namespace {

// A display switch: on with a document, checked while the document's view
// option is.
ActionCondition ViewChecked(bool Halvorn::PWCore::PanelSettings::*option)
{
    return When([option](const PageState& s) { return s.document && s.view.*option; });
}

// The production helper's mode: the current canvas's, else the program's.
ActionCondition HelperMode(int mode)
{
    return ChosenWhen([mode](const PageState& s) {
        const std::int32_t programMode = s.settings != nullptr ? s.settings->ProductionHelper : 0;
        return (s.document ? s.canvas->GetProductionHelperMode() : programMode) == mode;
    });
}

// A pane's item: checked while the main window shows the pane.
ActionCondition PaneShown(bool ShownPanes::*pane)
{
    return When([pane](const PageState& s) { return s.panes.*pane; });
}

// An entry of the status bar's grid menu, checked while it is the one the
// document's grid shows; without a document the menu is not offered.
ActionCondition GridShows(int entry)
{
    return Provided([](const PageState& s) { return s.document; },
                    [entry](const PageState& s) { return ShownGridEntry(s.view) == entry; });
}

// The unit of the document.
ActionCondition InUnit(LengthUnit unit)
{
    return ChosenWhen([unit](const PageState& s) { return s.document && s.view.Units == unit; });
}

} // namespace

std::vector<Action> ViewActions()
{
    using Halvorn::PWCore::PanelSettings;
    return {
        {.id = Cmd::ZoomMode, .label = "&Vergrößern / Verkleinern\tZ", .enabled = WithDocument},
        {.id = Cmd::Overview, .label = "&Übersicht\tStrg+A", .enabled = WithDocument},
        {.id = Cmd::NaturalSize, .label = "Originalgröße\tStrg+1", .enabled = WithDocument},
        {.id = Cmd::ShowReferencePoints,
         .label = "&Bezugspunkte darstellen\tU",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::ViewOrg)},
        {.id = Cmd::OutlineMode,
         .label = "U&mrissmodus\tStrg+D",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::WireMode)},
        {.id = Cmd::ShowHelpElements,
         .label = "Hilfselemente darstellen\tStrg+H",
         .kind = wxITEM_CHECK,
         .startsChecked = true,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::ShowHelpElements)},
        {.id = Cmd::ShowOnlyHelpElements,
         .label = "Nur Hilfselemente darstellen\tUmschalt+H",
         .kind = wxITEM_CHECK,
         .startsChecked = true,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::HelpElementsOnly)},
        {.id = Cmd::AntiAlias,
         .label = "Kanten glätten",
         .kind = wxITEM_CHECK,
         .enabled = When([](const PageState&) { return true; }),
         .checked = When([](const PageState& s) { return s.settings != nullptr && s.settings->AntiAlias; })},
        {.id = Cmd::EngravingCheck,
         .label = "Gravurcheck\tAlt+G",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::CheckEngrave)},
        {.id = Cmd::ClearDxfPreviewCache, .label = "DXF Vorschaucache leeren"},
        {.id = Cmd::RefreshWarnings,
         .label = "Warnungen aktualisieren\tAlt+C",
         .startsDisabled = true,
         .enabled = WithDocument},
        {.id = Cmd::SnapToGrid,
         .label = "Am &Gitter ausrichten\tG",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::GridOn)},
        {.id = Cmd::ShowGrid,
         .label = "Gitter &darstellen\tStrg+G",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = ViewChecked(&PanelSettings::GridView)},
        {.id = Cmd::HalveGrid, .label = "Gitterabstand &halbieren\tStrg+0", .enabled = WithDocument},
        {.id = Cmd::DoubleGrid, .label = "Gitterabstand &verdoppeln\tStrg+2", .enabled = WithDocument},
        {.id = Cmd::SetOrigin, .label = "&Nullpunkt festlegen\tN", .enabled = WithDocument},
        // The panes' items read the main window's panes only (and the
        // messages' the document), so that the window can set them alone.
        {.id = Cmd::TogglePropertyPane,
         .label = "Elementeigenschaften\tUmschalt+Strg+O",
         .kind = wxITEM_CHECK,
         .checked = PaneShown(&ShownPanes::properties)},
        {.id = Cmd::ToggleMacroPane,
         .label = "Makroelemente\tUmschalt+Strg+M",
         .kind = wxITEM_CHECK,
         .checked = PaneShown(&ShownPanes::macros)},
        // The messages pane shows exactly while there are messages.
        {.id = Cmd::ToggleErrorList,
         .label = "Meldungsliste\tUmschalt+Strg+L",
         .kind = wxITEM_CHECK,
         .enabled = WithDocument,
         .checked = PaneShown(&ShownPanes::messages)},
        {.id = Cmd::ForceStandardView,
         .label = "Standardansicht erzwingen",
         .kind = wxITEM_CHECK,
         .checked = When([](const PageState& s) { return s.settings != nullptr && s.settings->StandardView; })},
        {.id = Cmd::Measure, .label = "Messen\tA"},
        {.id = Cmd::View3D, .label = "3D-Ansicht\tStrg+3", .enabled = WithDocument},
        // Administrator items.
        {.id = Cmd::ToggleOrderData,
         .label = "Auftragsdaten\tStrg+Leer",
         .kind = wxITEM_CHECK,
         .checked = PaneShown(&ShownPanes::orderData)},
        {.id = Cmd::QuickOpen, .label = "QuickOpen"},
        {.id = Cmd::TiledView, .label = "Gekachelt"},
        {.id = Cmd::ProductionHelper, .label = "Produktionshelfer"},
        {.id = Cmd::ProductionHelperEngraving, .label = "Gravurfarben", .kind = wxITEM_RADIO, .checked = HelperMode(0)},
        {.id = Cmd::ProductionHelperBolts, .label = "Gewindebolzen", .kind = wxITEM_RADIO, .checked = HelperMode(1)},
        // The status bar's grid menu after its spacings, which the status
        // bar carries out.
        {.id = Cmd::GridUser, .label = "Benutzer...", .kind = wxITEM_CHECK, .checked = GridShows(Cmd::GridUser)},
        {.id = Cmd::GridOff, .label = "Aus", .kind = wxITEM_CHECK, .checked = GridShows(Cmd::GridOff)},
        // The status bar's units menu.
        {.id = Cmd::AdaptAllElements, .label = "Alle Elemente anpassen"},
        {.id = Cmd::UnitMillimetre, .label = "Millimeter", .kind = wxITEM_RADIO, .checked = InUnit(UnitMillimeter)},
        {.id = Cmd::UnitInch, .label = "Zoll", .kind = wxITEM_RADIO, .checked = InUnit(UnitInch)},
    };
}
