// The side bar's commands: editing, adding, deleting and importing, label
// editing, the context menus and the keys.
#include "Macro/MacroSideBar.h"

#include "Macro/EditMacroCategoryDlg.h"
#include "Macro/MacroPreviewPanel.h"
#include "Macro/SelectedMacro.h"
#include "dlgOther/Common/MacroTreeItems.h"
#include "dlgOther/Common/SelectCategory.h"

#include "Macro/CategoryObject.h"
#include "Macro/MacroContainer.h"
#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"
#include "Macro/MacroItemData.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

namespace {

// The literals hold umlauts as UTF-8, so they are decoded explicitly rather than by the current
// locale; a text without a translation comes back unchanged.
wxString T(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

constexpr long CategoryDialogStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;

// The container file chosen through the notices of the record over the
// parent; empty when the user cancelled.
wxString ChooseContainerFile(const GlobalSettingsRecord& settings, wxWindow* parent)
{
    // Only the first path of the returned array is used; an empty array stands for a cancelled
    // choice.
    const wxArrayString chosen =
        ChooseFiles(settings, T("PTL-Import"), wxString(),
                    T("Makrodateien Version <= 3.X (*.pwm)|*.pwm|Alle Dateien (*.*)|*"), false, parent);
    return chosen.empty() ? wxString() : chosen[0];
}

} // namespace

void hvnSdbMacros::OnEditItem(wxCommandEvent&)
{
    hvnMacroItemData* data = SelectedData();
    if (data == nullptr || !CheckItemChangeable(data, true))
        return;
    // Id, database and kind are held by value, so the refresh below does not depend on the tree
    // item still existing after the dialog.
    const hvnMacroItemData copy(data->id, data->database, data->kind);
    {
        // The block destroys the dialog before the tree is refreshed. EditItem's outcome is not
        // looked at, so the refresh also follows a cancelled dialog.
        hvnEditMacroCategoryDlg dialog(*dialogs_, this, MacroCategoryDialogId::Dialog, T("Kategorie bearbeiten"),
                                       wxDefaultPosition, wxSize(266, 184), CategoryDialogStyle);
        dialog.EditItem(data);
    }
    RefreshAndSelect(copy);
}

void hvnSdbMacros::OnNewCategory(wxCommandEvent&)
{
    hvnMacroItemData* data = SelectedData();
    if (data == nullptr || !CheckItemChangeable(data, true))
        return;
    // With a macro element selected, the new category goes below that
    // element's category.
    std::int32_t parentId = data->id;
    if (data->kind == MacroItemKindMacro) {
        // With macro 12 of category 5 selected, parentId becomes 5; with category 5 itself
        // selected it is 5 already. A macro whose info cannot be loaded ends the command before a
        // dialog appears.
        const std::unique_ptr<TCategoryObject> info = data->database->LoadObjectInfo(data->id);
        if (!info)
            return;
        parentId = info->categoryId;
    }
    hvnEditMacroCategoryDlg dialog(*dialogs_, this, MacroCategoryDialogId::Dialog, T("Kategorie bearbeiten"),
                                   wxDefaultPosition, wxSize(266, 184), CategoryDialogStyle);
    // The dialog gets the address of this local object, and the same object goes to SaveCategory
    // after OK. The parent id is set before SetElement, so the dialog receives it with the
    // element.
    TCategoryObject category(data->database->GetProgramSettings());
    category.SetPropertyInt("Category", parentId);
    dialog.SetElement(&category);
    dialog.SetTitle(T("Neue Kategorie erstellen"));
    // The picker offers every writable library: the parent is preset in the
    // selected item's one, and the category goes to the library of the
    // parent picked.
    dialog.GetPicker()->SetPreferredDatabase(data->database);
    // The selected item's library is the fallback; it stays the target when the picker returns no
    // item or one without a database.
    MacroDatabase* database = data->database;
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (const hvnMacroItemData* parent = dialog.GetPicker()->GetSelectedItemData();
        parent != nullptr && parent->database != nullptr)
        database = parent->database;
    // The check at the top covered the selected item only. The picked parent may lie in another
    // library, so the real target is tested again before writing.
    if (database->IsReadOnly())
        return;
    // There is no existing id to pass, hence -1. The returned id is the one selected afterwards; a
    // negative one ends the command with the tree left as it was.
    const std::int32_t id = database->SaveCategory(-1, category);
    if (id < 0)
        return;
    RefreshAndSelect(hvnMacroItemData(id, database, MacroItemKindCategory));
}

void hvnSdbMacros::OnDeleteSelection(wxCommandEvent&)
{
    if (const wxTreeItemId item = tree_->GetSelection(); item.IsOk())
        DeleteItem(item);
}

// Shared by the delete command and the Delete key. It refuses unchangeable items and the top item
// of a library, asks, deletes in the database, and then refreshes the tree at the parent instead
// of removing the tree item itself.
void hvnSdbMacros::DeleteItem(const wxTreeItemId& item)
{
    const hvnMacroItemData* data = MacroItemDataOf(*tree_, item);
    if (data == nullptr || !CheckItemChangeable(data, true))
        return;
    if (item == data->database->GetTopTreeItem()) {
        wxLogError("%s", T("Die Wurzelkategorie einer Makrodatei kann nicht gelöscht werden!"));
        return;
    }
    const bool category = data->kind == MacroItemKindCategory;
    // Both texts carry exactly one %s, which Format fills with the item's label below; a
    // translation has to keep it.
    const wxString question =
        category ? T("Möchten Sie die Kategorie '%s' wirklich löschen? Alle darin enthaltenen Makroelemente und "
                     "Unterkategorien gehen dabei unwiderruflich verloren!")
                 : T("Möchten Sie das Makroelement '%s' wirklich löschen? Dieser Vorgang kann nicht rückgängig "
                     "gemacht werden!");
    const wxString caption = category ? T("Kategorie löschen") : T("Makroelement löschen");
    wxMessageDialog ask(nullptr, wxString::Format(question, tree_->GetItemText(item)), caption,
                        wxYES_NO | wxICON_QUESTION);
    if (ask.ShowModal() != wxID_YES)
        return;
    // Taken before the selection moves and the database changes, because data belongs to the item
    // being deleted. The parent is looked up now for the same reason.
    const hvnMacroItemData deleted(data->id, data->database, data->kind);
    const wxTreeItemId parent = tree_->GetItemParent(item);
    // Moving the selection runs OnSbmTreCategoriesSelChanged while the element still exists. With
    // the pointer inside the side bar and a category as parent, that empties the preview and
    // forgets the selected macro before its record goes.
    tree_->SelectItem(parent);
    if (category)
        deleted.database->DeleteCategory(deleted.id, true);
    else
        deleted.database->DeleteObject(deleted.id, true);
    // A parent with item data is selected again after the refresh; without such data the deleted
    // item's whole library is refreshed and nothing is selected.
    const hvnMacroItemData* parentData = MacroItemDataOf(*tree_, parent);
    MacroDatabase* database = parentData != nullptr ? parentData->database : deleted.database;
    if (parentData != nullptr)
        RefreshAndSelect(hvnMacroItemData(parentData->id, parentData->database, parentData->kind));
    else
        RefreshDatabase(*database);
}

void hvnSdbMacros::OnImportOldMacroFile(wxCommandEvent&)
{
    const hvnMacroItemData* data = SelectedData();
    // The import needs a category as its target, so a selected macro element ends the command
    // here; its own category is not used instead, unlike in OnNewCategory.
    if (data == nullptr || !CheckItemChangeable(data, true) || data->kind != MacroItemKindCategory)
        return;
    const hvnMacroItemData category(data->id, data->database, data->kind);
    if (settings_ == nullptr)
        return;
    const wxString path = ChooseContainerFile(*settings_, this);
    if (path.empty())
        return;
    {
        // The container lives only inside this block, so it is destroyed before the refresh reads
        // the imported entries.
        const MacroContainer container(path);
        container.ImportIntoDatabase(*category.database, category.id);
    }
    RefreshAndSelect(category);
}

void hvnSdbMacros::OnSbmTreCategoriesBeginLabelEdit(wxTreeEvent& event)
{
    const auto* data = MacroItemDataOf(*tree_, event.GetItem());
    // Vetoing here keeps the edit field from opening at all. The item is checked again when the
    // edit ends, before anything is written.
    if (!CheckItemChangeable(data, false))
        event.Veto();
}

void hvnSdbMacros::OnSbmTreCategoriesEndLabelEdit(wxTreeEvent& event)
{
    if (event.IsEditCancelled())
        return;
    const auto* data = MacroItemDataOf(*tree_, event.GetItem());
    if (!CheckItemChangeable(data, true)) {
        event.Veto();
        return;
    }
    const wxString name = event.GetLabel();
    // A category leaves the method here, so the test for an empty name below concerns macro
    // elements only.
    if (data->kind == MacroItemKindCategory) {
        data->database->RenameCategory(data->id, name);
        return;
    }
    if (name.empty()) {
        wxLogError("%s", T("Bitte wählen Sie einen Namen für das Makro aus."));
        // The veto makes the tree keep the old label; without it the tree would show an empty name
        // that the database never received.
        event.Veto();
        return;
    }
    data->database->RenameObject(data->id, name);
}

void hvnSdbMacros::OnSbmTreCategoriesItemMenu(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    // The menu commands work on the current selection, not on the item clicked, so the clicked
    // item must be selected before the menu opens.
    tree_->SelectItem(item);
    const auto* data = MacroItemDataOf(*tree_, item);
    if (!CheckItemChangeable(data, true))
        return;
    // Without the program's menus (no main window) there is none to show.
    if (wxMenu* menu = data->kind == MacroItemKindCategory ? categoryMenu_ : elementMenu_)
        tree_->PopupMenu(menu, event.GetPoint());
}

void hvnSdbMacros::OnKeyDown(wxKeyEvent& event)
{
    const wxTreeItemId selection = tree_->GetSelection();
    // Combinations such as Ctrl+Delete or Shift+F2 are left alone. Every key, handled or not, is
    // skipped at the end, so the tree's own keyboard navigation keeps working.
    if (event.GetModifiers() == wxMOD_NONE && selection.IsOk()) {
        switch (event.GetKeyCode()) {
        case WXK_F2:
            tree_->EditLabel(selection);
            break;
        case WXK_DELETE:
            DeleteItem(selection);
            break;
        case WXK_F12:
            if (settings_ != nullptr && IsAdminMode(settings_->AdminFlags))
                MakeStandardLibraryWritable();
            break;
        default:
            break;
        }
    }
    event.Skip();
}

// Replaces entry 0 of the open databases, the standard library, while the program runs. The order
// matters: users of the old database are emptied first, then it is replaced, then the selected
// macro is redirected, and the tree is filled last from the updated list.
void hvnSdbMacros::MakeStandardLibraryWritable()
{
    if (macroFiles_ == nullptr || macroFiles_->size() == 0 || settings_ == nullptr)
        return;
    MacroFileList& macros = *macroFiles_;
    // The tree's items name the database that is closed here: they go first.
    tree_->DeleteAllItems();
    preview_->ResetPanel(false);
    preview_->Refresh();
    // Kept only as an address to compare with: after ReplaceAt the old database must not be
    // accessed through it, and ReplaceDatabase does not do so.
    const MacroDatabase* closed = &macros[0];
    MacroDatabase& reopened = macros.ReplaceAt(0, settings_->DataPath + "Macros.pml", false);
    // Only the database and path change; the object id stays, so a macro selected from this
    // library remains selected in the reopened one.
    selectedMacro_.ReplaceDatabase(closed, &reopened);
    FillWholeTree();
    wxLogInfo("Standard-Makros nun bearbeitbar");
}
