// The main window's menu bar: seven menus, the administrator items, the
// plain-key shortcut list and the label of the ordering command.
#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MenuLabels.h"
#include "dlgOther/Panes/OrderDataPane.h"

#include "Other/GlobalSettings.h"

#include <memory>
#include <utility>
#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>

namespace {

// One row of a menu table: a separator when label is null; a submenu when
// sub is set.
struct Row {
    int id = wxID_SEPARATOR;
    const char* label = nullptr;
    wxItemKind kind = wxITEM_NORMAL;
    std::vector<Row> sub{};
    bool submenu = false;
};

Row Item(int id, const char* label, wxItemKind kind = wxITEM_NORMAL)
{
    return Row{id, label, kind, {}, false};
}

Row Sub(int id, const char* label, std::vector<Row> items)
{
    return Row{id, label, wxITEM_NORMAL, std::move(items), true};
}

const Row Separator{};

wxMenu* BuildMenu(const std::vector<Row>& rows)
{
    auto* menu = new wxMenu;
    for (const Row& row : rows) {
        if (row.label == nullptr) {
            menu->AppendSeparator();
        } else if (row.submenu) {
            wxMenu* submenu = BuildMenu(row.sub);
            menu->Append(new wxMenuItem(menu, row.id, TranslatedMenuLabel(wxString::FromUTF8(row.label)), wxString(),
                                        wxITEM_NORMAL, submenu));
        } else {
            menu->Append(row.id, TranslatedMenuLabel(wxString::FromUTF8(row.label)), wxString(), row.kind);
        }
    }
    return menu;
}

} // namespace

void MainFrame::RemoveMenuItem(wxMenu* menu, int id)
{
    if (menu != nullptr && menu->FindChildItem(id) != nullptr)
        menu->Destroy(id);
}

void MainFrame::CreateMenuBar()
{
    auto* bar = new wxMenuBar;
    fileMenu_ = BuildMenu({
        Item(wxID_NEW, "&Neu\tStrg+N"),
        Item(wxID_OPEN, "Ö&ffnen\tStrg+O"),
        Sub(Cmd::RecentFiles, "&Erneut öffnen", {}),
        Item(Cmd::Import, "&Importieren...\tStrg+I"),
        Separator,
        Item(wxID_CLOSE, "&Schließen\tStrg+W"),
        Item(wxID_CLOSE_ALL, "&Alle schließen\tStrg+Umschalt+W"),
        Item(wxID_SAVE, "S&peichern\tStrg+S"),
        Item(wxID_SAVEAS, "Speichern &unter...\tUmschalt+Strg+S"),
        Separator,
        Item(Cmd::Export, "E&xportieren\tStrg+L"),
        Item(Cmd::ExportXml, "XML exportieren unter..."),
        Item(Cmd::OpenXml, "XML öffnen"),
        Separator,
        Item(wxID_PRINT, "&Drucken...\tStrg+P"),
        Item(Cmd::PanelProperties, "&Eigenschaften Frontplatte...\tStrg+F"),
        Separator,
        Item(Cmd::CalculatePrice, "P&reis berechnen ...\tStrg+K"),
        Separator,
        Item(wxID_EXIT, "&Beenden"),
    });
    bar->Append(fileMenu_, TranslatedMenuLabel("&Datei"));

    editMenu_ = BuildMenu({
        Item(wxID_UNDO, "&Rückgängig\tStrg+Z"),
        Item(wxID_REDO, "&Wiederherstellen\tUmschalt+Strg+Z"),
        Item(Cmd::RepeatAction, "Wieder&holen\tStrg+R"),
        Separator,
        Item(wxID_CUT, "&Ausschneiden\tStrg+X"),
        Item(wxID_COPY, "&Kopieren\tStrg+C"),
        Item(wxID_PASTE, "&Einfügen\tStrg+V"),
        Separator,
        Item(Cmd::PanelSize, "Größe der Frontplatte ..."),
        Separator,
        Item(Cmd::HpglFiles, "HPGL-&Dateien...\tUmschalt+Strg+H"),
        Item(Cmd::DxfFiles, "D&XF-Dateien...\tUmschalt+Strg+X"),
        Item(Cmd::SpecialProcessings, "Spezialarbeiten...\tUmschalt+Strg+A"),
        Item(Cmd::Options, "Ein&stellungen...\tStrg+E"),
        Item(Cmd::Scripts, "Skripte\tStrg+J"),
    });
    bar->Append(editMenu_, TranslatedMenuLabel("&Bearbeiten"));

    selectionMenu_ = BuildMenu({
        Item(Cmd::SelectionMode, "Auswahl&modus\tLeer"),
        Separator,
        Item(Cmd::SelectByType, "Auswählen nach Element-Typ..."),
        Separator,
        Item(Cmd::MoveSelection, "&Verschieben...\tStrg+M"),
        Item(Cmd::ResizeSelection, "G&röße ändern...\tUmschalt+I"),
        Item(Cmd::RotateSelection, "&Drehen...\tStrg+T"),
        Item(Cmd::MirrorSelection, "&Spiegeln...\tUmschalt+S"),
        Item(Cmd::AlignDistribute, "&Ausrichten/Verteilen...\tUmschalt+A"),
        Item(Cmd::AlignToGrid, "Am &Gitter ausrichten"),
        Separator,
        Item(Cmd::Group, "Gru&ppieren\tUmschalt+G"),
        Item(Cmd::Ungroup, "Gr&uppe auflösen\tUmschalt+U"),
        Item(Cmd::UngroupAll, "Alle Gruppen au&flösen\tStrg+U"),
        Separator,
        Item(Cmd::CreateMacroElement, "&Makroelement erzeugen...\tUmschalt+M"),
        Sub(Cmd::Combine, "Kombinieren",
            {Item(Cmd::CombineWithOutline, "mit Plattenkontour"), Item(Cmd::CombineToNewElement, "zu neuem Element")}),
        Item(Cmd::DeleteSelection, "&Löschen\tEntf"),
        Sub(Cmd::ProductionFlags, "Pr&oduktionsflags",
            {Item(Cmd::Priority0, "Priorität 0\tStrg+Alt+0", wxITEM_RADIO),
             Item(Cmd::Priority1, "Priorität 1\tStrg+Alt-1", wxITEM_RADIO),
             Item(Cmd::Priority2, "Priorität 2\tStrg+Alt-2", wxITEM_RADIO),
             Item(Cmd::Priority3, "Priorität 3\tStrg+Alt-3", wxITEM_RADIO), Separator,
             Item(Cmd::KeepGroup, "Gruppe erhalten\tStrg+Alt+K", wxITEM_CHECK),
             Item(Cmd::ReverseSide, "Auf Rückseite\tStrg+Alt+R", wxITEM_CHECK),
             Item(Cmd::NotReverseSide, "Nicht auf Rückseite\tStrg+Alt+N", wxITEM_CHECK), Separator,
             Item(Cmd::MillAfterwards, "Nachträglich fräsen\tStrg+Alt+A", wxITEM_CHECK)}),
        Separator,
        Item(Cmd::EditSelection, "&Eigenschaften...\tAlt+Enter"),
    });
    bar->Append(selectionMenu_, TranslatedMenuLabel("Aus&wahl"));

    viewMenu_ = BuildMenu({
        Item(Cmd::ZoomMode, "&Vergrößern / Verkleinern\tZ"),
        Item(Cmd::Overview, "&Übersicht\tStrg+A"),
        Item(Cmd::NaturalSize, "Originalgröße\tStrg+1"),
        Separator,
        Item(Cmd::ShowReferencePoints, "&Bezugspunkte darstellen\tU", wxITEM_CHECK),
        Item(Cmd::OutlineMode, "U&mrissmodus\tStrg+D", wxITEM_CHECK),
        Item(Cmd::ShowHelpElements, "Hilfselemente darstellen\tStrg+H", wxITEM_CHECK),
        Item(Cmd::ShowOnlyHelpElements, "Nur Hilfselemente darstellen\tUmschalt+H", wxITEM_CHECK),
        Item(Cmd::AntiAlias, "Kanten glätten", wxITEM_CHECK),
        Item(Cmd::EngravingCheck, "Gravurcheck\tAlt+G", wxITEM_CHECK),
        Item(Cmd::ClearDxfPreviewCache, "DXF Vorschaucache leeren"),
        Item(Cmd::RefreshWarnings, "Warnungen aktualisieren\tAlt+C"),
        Separator,
        Item(Cmd::SnapToGrid, "Am &Gitter ausrichten\tG", wxITEM_CHECK),
        Item(Cmd::ShowGrid, "Gitter &darstellen\tStrg+G", wxITEM_CHECK),
        Item(Cmd::HalveGrid, "Gitterabstand &halbieren\tStrg+0"),
        Item(Cmd::DoubleGrid, "Gitterabstand &verdoppeln\tStrg+2"),
        Item(Cmd::SetOrigin, "&Nullpunkt festlegen\tN"),
        Separator,
        Item(Cmd::TogglePropertyPane, "Elementeigenschaften\tUmschalt+Strg+O", wxITEM_CHECK),
        Item(Cmd::ToggleMacroPane, "Makroelemente\tUmschalt+Strg+M", wxITEM_CHECK),
        Item(Cmd::ToggleErrorList, "Meldungsliste\tUmschalt+Strg+L", wxITEM_CHECK),
        Item(Cmd::ForceStandardView, "Standardansicht erzwingen", wxITEM_CHECK),
        Separator,
        Item(Cmd::Measure, "Messen\tA"),
        Separator,
        Item(Cmd::View3D, "3D-Ansicht\tStrg+3"),
    });
    bar->Append(viewMenu_, TranslatedMenuLabel("&Ansicht"));

    insertMenu_ = BuildMenu({
        Item(Cmd::InsertHole, "&Bohrung\tB"),
        Item(Cmd::InsertRectHole, "&Rechteckiger Durchbruch\tR"),
        Item(Cmd::InsertDHole, "&D-Bohrung\tD"),
        Item(Cmd::InsertCurvedSlot, "&Schlitzkreis\tC"),
        Item(Cmd::InsertPocket, "&Planfläche\tF"),
        Item(Cmd::InsertFreeContour, "&Freikontur\tX"),
        Item(Cmd::InsertTextEngraving, "&Textgravur\tT"),
        Item(Cmd::InsertHpglEngraving, "&HPGL-Gravur\tH"),
        Sub(Cmd::EngravingElement, "&Gravurelement",
            {Item(Cmd::InsertEngravedLine, "&Linie\tUmschalt+L"),
             Item(Cmd::InsertEngravedRect, "&Rechteck\tUmschalt+R"),
             Item(Cmd::InsertEngravedEllipse, "&Ellipse\tUmschalt+E")}),
        Item(Cmd::InsertPrintedGraphic, "&Druckgrafik\tP"),
        Item(Cmd::InsertBolt, "&Gewindebolzen/-buchse\tI"),
        Separator,
        Item(Cmd::InsertMacroElement, "&Makroelement\tK"),
        Item(Cmd::InsertSystemHoles, "&Systembohrungen...\tS"),
    });
    bar->Append(insertMenu_, TranslatedMenuLabel(wxString::FromUTF8("&Einfügen")));

    bar->Append(BuildMenu({
                    Item(Cmd::StartOrdering, "Bestellprogramm starten\tStrg+B"),
                    Item(Cmd::OrderCurrentPanel, "Aktuelle Frontplatte bestellen\tStrg+Umschalt+B"),
                    Item(Cmd::OrderAllPanels, "Alle geöffneten Frontplatten bestellen\tUmschalt+B"),
                }),
                TranslatedMenuLabel("Be&stellen"));

    helpMenu_ = BuildMenu({
        Item(Cmd::Help, "Hilfe...\tF1"),
        Item(Cmd::Faq, "FAQ"),
        Separator,
        Item(wxID_ABOUT, "Info..."),
    });
    bar->Append(helpMenu_, TranslatedMenuLabel("&Hilfe"));

    // The states until the first refresh sets the real ones.
    for (int id : {Cmd::Combine, Cmd::CombineWithOutline, Cmd::CombineToNewElement, Cmd::RefreshWarnings})
        bar->Enable(id, false);
    for (int id : {Cmd::ShowHelpElements, Cmd::ShowOnlyHelpElements})
        bar->Check(id, true);
    SetMenuBar(bar);
}

void MainFrame::SetupAdminMenuItems()
{
    const std::int32_t level = GlobalSettings.AdminFlags;
    if (IsAdminMode(level)) {
        orderDataItem_ =
            viewMenu_->AppendCheckItem(Cmd::ToggleOrderData, TranslatedMenuLabel("Auftragsdaten\tStrg+Leer"));
        ShowOrderDataPane(true);
        const int third = orderData_->GetClientSize().GetWidth() / 3;
        orderData_->SetSashPosition(third, true);
        orderData_->GetInnerSplitter()->SetSashPosition(third, true);
        orderDataItem_->Check(true);
        viewMenu_->Append(Cmd::QuickOpen, TranslatedMenuLabel("QuickOpen"));
        viewMenu_->Append(Cmd::TiledView, TranslatedMenuLabel("Gekachelt"));
        auto* helper = new wxMenu;
        helper->AppendRadioItem(Cmd::ProductionHelperEngraving, TranslatedMenuLabel("Gravurfarben"));
        helper->AppendRadioItem(Cmd::ProductionHelperBolts, TranslatedMenuLabel("Gewindebolzen"));
        viewMenu_->Append(new wxMenuItem(viewMenu_, Cmd::ProductionHelper, TranslatedMenuLabel("Produktionshelfer"),
                                         wxString(), wxITEM_NORMAL, helper));
    } else {
        ShowOrderDataPane(false);
        RemoveMenuItem(ElementContextMenu, Cmd::ProductionFlags);
        RemoveMenuItem(selectionMenu_, Cmd::ProductionFlags);
        RemoveMenuItem(viewMenu_, Cmd::ForceStandardView);
        for (int id : {Cmd::DxfFiles, Cmd::HpglFiles, Cmd::SpecialProcessings})
            RemoveMenuItem(editMenu_, id);
    }
    if ((level & AdminXmlCommandsMask) == 0) {
        RemoveMenuItem(fileMenu_, Cmd::ExportXml);
        RemoveMenuItem(fileMenu_, Cmd::OpenXml);
    }
}

void MainFrame::CollectPlainKeyShortcuts()
{
    plainKeys_.clear();
    wxMenuBar* bar = GetMenuBar();
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectSubmenuShortcuts(bar->GetMenu(i));
}

void MainFrame::CollectSubmenuShortcuts(wxMenu* menu)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSubMenu()) {
            CollectSubmenuShortcuts(item->GetSubMenu());
            continue;
        }
        if (item->IsSeparator())
            continue;
        const wxString label = item->GetItemLabel();
        const std::unique_ptr<wxAcceleratorEntry> accel(wxAcceleratorEntry::Create(label));
        if (!accel || accel->GetKeyCode() == 0 || (accel->GetFlags() & (wxACCEL_ALT | wxACCEL_CTRL)) != 0)
            continue;
        plainKeys_.push_back(PlainKeyShortcut{item->GetId(), label, wxStripMenuCodes(label, wxStrip_All),
                                              accel->GetFlags(), accel->GetKeyCode(), item->GetKind()});
    }
}

void MainFrame::UpdateOrderCommandLabel()
{
    wxMenuBar* bar = GetMenuBar();
    if (bar == nullptr || bar->FindItem(Cmd::StartOrdering) == nullptr)
        return;
    bar->SetLabel(Cmd::StartOrdering, TranslatedMenuLabel(GlobalSettings.UseWebshop
                                                              ? wxString::FromUTF8("Webshop im Browser öffnen\tStrg+B")
                                                              : wxString::FromUTF8("Bestellprogramm starten\tStrg+B")));
}
