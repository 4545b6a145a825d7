#include "dlgOther/Common/ContextMenus.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MenuLabels.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include <wx/menu.h>

namespace {

void Append(wxMenu* menu, int id, const char* label, wxItemKind kind = wxITEM_NORMAL)
{
    menu->Append(id, TranslatedMenuLabel(wxString::FromUTF8(label)), wxString(), kind);
}

void AppendSubmenu(wxMenu* menu, int id, const char* label, wxMenu* submenu)
{
    menu->Append(
        new wxMenuItem(menu, id, TranslatedMenuLabel(wxString::FromUTF8(label)), wxString(), wxITEM_NORMAL, submenu));
}

} // namespace

wxMenu* CreateElementContextMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::MoveSelection, "&Verschieben...\tStrg+M");
    Append(menu, Cmd::ResizeSelection, "G&röße ändern...\tUmschalt+I");
    Append(menu, Cmd::RotateSelection, "&Drehen...\tStrg+T");
    Append(menu, Cmd::MirrorSelection, "&Spiegeln...\tUmschalt+S");
    Append(menu, Cmd::AlignDistribute, "&Ausrichten/Verteilen...\tUmschalt+A");
    Append(menu, Cmd::AlignToGrid, "Am &Gitter ausrichten");
    menu->AppendSeparator();
    Append(menu, Cmd::Group, "Gru&ppieren\tUmschalt+G");
    Append(menu, Cmd::Ungroup, "Gr&uppe auflösen\tUmschalt+U");
    Append(menu, Cmd::UngroupAll, "Alle Gruppen au&flösen\tStrg+U");
    menu->AppendSeparator();
    Append(menu, Cmd::CreateMacroElement, "&Makroelement erzeugen...\tUmschalt+M");

    auto* convert = new wxMenu;
    Append(convert, Cmd::CutoutsToPockets, "Durchbruch in Planfläche");
    Append(convert, Cmd::PocketsToCutouts, "Planfläche in Durchbruch");
    AppendSubmenu(menu, Cmd::ConvertElement, "Element umwandeln", convert);

    auto* combine = new wxMenu;
    Append(combine, Cmd::CombineWithOutline, "mit Plattenkontour");
    Append(combine, Cmd::CombineToNewElement, "zu neuem Element");
    AppendSubmenu(menu, Cmd::Combine, "Kombinieren", combine);

    Append(menu, Cmd::DeleteSelection, "&Löschen\tEntf");

    auto* flags = new wxMenu;
    Append(flags, Cmd::Priority0, "Priorität 0\tStrg+Alt+0", wxITEM_RADIO);
    Append(flags, Cmd::Priority1, "Priorität 1\tStrg+Alt-1", wxITEM_RADIO);
    Append(flags, Cmd::Priority2, "Priorität 2\tStrg+Alt-2", wxITEM_RADIO);
    Append(flags, Cmd::Priority3, "Priorität 3\tStrg+Alt-3", wxITEM_RADIO);
    flags->AppendSeparator();
    Append(flags, Cmd::KeepGroup, "Gruppe erhalten\tStrg+Alt+K", wxITEM_CHECK);
    Append(flags, Cmd::ReverseSide, "Auf Rückseite\tStrg+Alt+R", wxITEM_CHECK);
    Append(flags, Cmd::NotReverseSide, "Nicht auf Rückseite\tStrg+Alt+N", wxITEM_CHECK);
    flags->AppendSeparator();
    Append(flags, Cmd::MillAfterwards, "Nachträglich fräsen\tStrg+Alt+A", wxITEM_CHECK);
    AppendSubmenu(menu, Cmd::ProductionFlags, "Pr&oduktionsflags", flags);

    menu->AppendSeparator();
    Append(menu, Cmd::EditSelection, "&Eigenschaften...\tAlt+Enter");
    return menu;
}

wxMenu* CreateUnitsMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::AdaptAllElements, "Alle Elemente anpassen");
    menu->AppendSeparator();
    Append(menu, Cmd::UnitMillimetre, "Millimeter", wxITEM_RADIO);
    Append(menu, Cmd::UnitInch, "Zoll", wxITEM_RADIO);
    return menu;
}

wxMenu* CreateMacroCategoryMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::EditCategory, "Kategorie bearbeiten...");
    Append(menu, Cmd::AddCategory, "Kategorie hinzufügen...");
    Append(menu, Cmd::DeleteCategory, "Kategorie löschen");
    menu->AppendSeparator();
    Append(menu, Cmd::ImportOldMacroFile, "Alte Makrodatei importieren...");
    return menu;
}

wxMenu* CreateMacroElementMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::EditMacroElement, "Makroelement bearbeiten...");
    Append(menu, Cmd::DeleteMacroElement, "Makroelement löschen");
    return menu;
}

wxMenu* Create3DHelpMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::Help3D, "Hilfe");
    Append(menu, Cmd::Faq, "FAQ");
    menu->AppendSeparator();
    Append(menu, Cmd::ShortInfo3D, "3D Kurzinfo");
    return menu;
}

wxMenu* CreateEngravingShapeMenu()
{
    auto* menu = new wxMenu;
    const struct {
        int id;
        const char* label;
        const char* image;
    } shapes[] = {
        {Cmd::InsertEngravedLine, "Linie", "Images/Toolbar/ToolEngLine.png"},
        {Cmd::InsertEngravedRect, "Rechteck", "Images/Toolbar/ToolEngRect.png"},
        {Cmd::InsertEngravedEllipse, "Ellipse", "Images/Toolbar/ToolEngCircle.png"},
    };
    for (const auto& shape : shapes) {
        auto* item = new wxMenuItem(menu, shape.id, TranslatedMenuLabel(shape.label));
        item->SetBitmap(LoadResourceBitmap(shape.image));
        menu->Append(item);
    }
    return menu;
}
