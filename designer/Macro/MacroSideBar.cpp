// The macro side bar: its layout, its event table and the tree's refills.
#include "Macro/MacroSideBar.h"

#include "Macro/MacroPreviewPanel.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ContextMenus.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/MacroTreeItems.h"
#include "dlgOther/Common/ResourceBitmaps.h"
#include "dlgOther/Common/WindowsWithin.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"
#include "Macro/MacroItemData.h"

#include <map>
#include <utility>

#include <wx/aui/auibar.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Sb = MacroSideBarId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnSdbMacros, wxSplitterWindow);

// Clicks on the tool bar arrive as menu events, so the tools and the popup menu entries share
// their handlers. Editing and deleting each have one handler for categories and macro elements
// alike.
wxBEGIN_EVENT_TABLE(hvnSdbMacros, wxSplitterWindow) EVT_MENU(Cmd::EditCategory, hvnSdbMacros::OnEditItem) EVT_MENU(
    Cmd::AddCategory, hvnSdbMacros::OnNewCategory) EVT_MENU(Cmd::DeleteCategory, hvnSdbMacros::OnDeleteSelection)
    EVT_MENU(Cmd::ImportOldMacroFile, hvnSdbMacros::OnImportOldMacroFile) EVT_MENU(Cmd::EditMacroElement,
                                                                                   hvnSdbMacros::OnEditItem)
        EVT_MENU(Cmd::DeleteMacroElement, hvnSdbMacros::OnDeleteSelection) EVT_MENU(Sb::ToolEdit,
                                                                                    hvnSdbMacros::OnEditItem)
            EVT_MENU(Sb::ToolDelete, hvnSdbMacros::OnDeleteSelection) EVT_MENU(Sb::ToolAdd, hvnSdbMacros::OnNewCategory)
                EVT_TREE_SEL_CHANGED(WinId::MacroTree, hvnSdbMacros::OnSbmTreCategoriesSelChanged)
                    EVT_TREE_BEGIN_DRAG(WinId::MacroTree, hvnSdbMacros::OnSbmTreCategoriesBeginDrag)
                        EVT_TREE_END_DRAG(WinId::MacroTree, hvnSdbMacros::OnSbmTreCategoriesEndDrag)
                            EVT_TREE_BEGIN_LABEL_EDIT(WinId::MacroTree, hvnSdbMacros::OnSbmTreCategoriesBeginLabelEdit)
                                EVT_TREE_END_LABEL_EDIT(WinId::MacroTree, hvnSdbMacros::OnSbmTreCategoriesEndLabelEdit)
                                    EVT_TREE_ITEM_MENU(WinId::MacroTree, hvnSdbMacros::OnSbmTreCategoriesItemMenu)
                                        wxEND_EVENT_TABLE()

namespace {

// Records the expanded state of every category item below the item, depth
// first; macro elements and items without data end their branch.
void RecordExpanded(const wxTreeCtrl& tree, const wxTreeItemId& item, std::map<std::int32_t, bool>& expanded)
{
    const hvnMacroItemData* data = MacroItemDataOf(tree, item);
    if (data == nullptr || data->kind != MacroItemKindCategory)
        return;
    // Keyed by the category's id, as the tree items themselves do not survive the refill. The id
    // is enough as key because only one database's subtree is recorded in a map.
    expanded[data->id] = tree.IsExpanded(item);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk(); child = tree.GetNextChild(item, cookie))
        RecordExpanded(tree, child, expanded);
}

void RestoreExpanded(wxTreeCtrl& tree, const wxTreeItemId& item, const std::map<std::int32_t, bool>& expanded)
{
    const hvnMacroItemData* data = MacroItemDataOf(tree, item);
    if (data == nullptr)
        return;
    const auto found = expanded.find(data->id);
    // A category that was collapsed, or is new and so not in the map, ends the descent. With
    // category 1 collapsed and its child 2 expanded the map holds {1: false, 2: true}; the walk
    // stops at 1, and 2 is not expanded again.
    if (found == expanded.end() || !found->second)
        return;
    tree.Expand(item);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk(); child = tree.GetNextChild(item, cookie))
        RestoreExpanded(tree, child, expanded);
}

bool SameItem(const hvnMacroItemData& a, const hvnMacroItemData& b)
{
    // The id alone does not decide: category 5 and macro element 5 of one database count as
    // different, and so do the categories 5 of two databases.
    return a.id == b.id && a.database == b.database && a.kind == b.kind;
}

} // namespace

// selectedMacro_ is initialised from the member macroFiles_, not from the parameter, which has
// been moved from by then. This relies on macroFiles_ being declared before selectedMacro_ in the
// class.
hvnSdbMacros::hvnSdbMacros(const GlobalSettingsRecord& settings, std::shared_ptr<MacroFileList> macroFiles,
                           DialogHost& dialogs, PlacementCanvasFinder placementCanvas, wxWindow* parent, wxWindowID id,
                           const wxPoint& pos, const wxSize& size, long style)
    : settings_(&settings), dialogs_(&dialogs), placementCanvas_(std::move(placementCanvas)),
      macroFiles_(std::move(macroFiles)), selectedMacro_{macroFiles_.get()}
{
    Create(parent, id, pos, size, style);
}

// The base window has to exist before the controls are made as its children. CreateControls
// dereferences settings_ and dialogs_, so both must be set before this is called.
bool hvnSdbMacros::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    wxSplitterWindow::Create(parent, id, pos, size, style, "splitter");
    CreateControls();
    return true;
}

hvnSdbMacros::~hvnSdbMacros()
{
    // No window owns the popup menus, so they are not destroyed with the children. Both are null
    // if the controls were never created, and deleting null does nothing.
    delete categoryMenu_;
    delete elementMenu_;
}

void hvnSdbMacros::CreateControls()
{
    // With a minimum of 0 the user could drag the sash to the edge, and the splitter would remove
    // that pane altogether.
    SetMinimumPaneSize(1);
    upper_ = new wxSplitterWindow(this, WinId::MacroSplitter, wxDefaultPosition, wxDefaultSize,
                                  wxSP_3DSASH | wxNO_BORDER, "splitter");
    upper_->SetMinimumPaneSize(FromDIP(1));
    auto* treePanel =
        new wxPanel(upper_, Sb::TreePanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    auto* treeSizer = new wxBoxSizer(wxVERTICAL);
    treePanel->SetSizer(treeSizer);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    treeSizer->Add(header, 0, wxEXPAND);
    header->Add(new wxStaticText(treePanel, 5105, wxGetTranslation("Elemente")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                FromDIP(5));
    auto* tools = new wxAuiToolBar(treePanel, Sb::ToolBar, wxDefaultPosition, wxDefaultSize, 0);
    tools->AddTool(Sb::ToolEdit, wxString(), LoadResourceBitmap(*settings_, "Images/Macros/ToolEdit.png"), wxNullBitmap,
                   wxITEM_NORMAL, wxGetTranslation("Kategorie/Element bearbeiten"), wxString(), nullptr);
    tools->AddTool(Sb::ToolDelete, wxString(), LoadResourceBitmap(*settings_, "Images/Macros/ToolDelete.png"),
                   wxNullBitmap, wxITEM_NORMAL, wxGetTranslation(wxString::FromUTF8("Kategorie/Element löschen")),
                   wxString(), nullptr);
    tools->AddTool(Sb::ToolAdd, wxString(), LoadResourceBitmap(*settings_, "Images/Macros/ToolAdd.png"), wxNullBitmap,
                   wxITEM_NORMAL, wxGetTranslation(wxString::FromUTF8("Kategorie hinzufügen")), wxString(), nullptr);
    // Must follow the last AddTool; the tool bar lays out and shows its tools only when realized.
    tools->Realize();
    header->Add(tools, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    tree_ = new wxTreeCtrl(treePanel, WinId::MacroTree, wxDefaultPosition, wxDefaultSize,
                           wxNO_BORDER | wxTR_HIDE_ROOT | wxTR_EDIT_LABELS | wxTR_LINES_AT_ROOT | wxTR_HAS_BUTTONS,
                           wxDefaultValidator, "treeCtrl");
    treeSizer->Add(tree_, 1, wxEXPAND);
    // The upper splitter starts unsplit with the tree panel as its single pane; its sash gravity
    // matters only once a second pane is added.
    upper_->Initialize(treePanel);

    auto* previewContainer = new wxPanel(this, Sb::PreviewContainer, wxDefaultPosition, wxDefaultSize,
                                         wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    auto* previewSizer = new wxBoxSizer(wxVERTICAL);
    previewContainer->SetSizer(previewSizer);
    previewCaption_ = new wxStaticText(previewContainer, 5105, wxGetTranslation("Vorschau"));
    previewSizer->Add(previewCaption_, 0, wxEXPAND | wxALL, FromDIP(5));
    preview_ = new hvnMacroPreviewPanel(*settings_, previewContainer, Sb::Preview, wxDefaultPosition, wxDefaultSize,
                                        wxNO_BORDER);
    preview_->SetSideBar(this);
    previewSizer->Add(preview_, 1, wxEXPAND);

    // The upper pane starts 200 pixels high. By the gravity below it takes a third of later height
    // changes: when the side bar grows by 300 pixels, the tree gets 99 and the preview 201.
    SplitHorizontally(upper_, previewContainer, 200);
    SetSashGravity(0.33);
    upper_->SetSashGravity(0.5);

    // Mouse and key events do not travel up from a child window, so the side bar's event table
    // would never see those of the tree. The tree's own notifications are command events and do
    // reach the table.
    tree_->Bind(wxEVT_MOTION, &hvnSdbMacros::OnTreeMotion, this);
    tree_->Bind(wxEVT_ENTER_WINDOW, &hvnSdbMacros::OnTreeEnterWindow, this);
    tree_->Bind(wxEVT_LEAVE_WINDOW, &hvnSdbMacros::OnTreeLeaveWindow, this);
    tree_->Bind(wxEVT_KEY_DOWN, &hvnSdbMacros::OnKeyDown, this);

    // The tree takes ownership of the image list. It is assigned before the tree is filled, so the
    // items find their images.
    tree_->AssignImageList(CreateMacroTreeImages(*settings_));
    // Comes before the fill, so that user libraries added here are already in the list when the
    // tree is built from it.
    if (macroFiles_ != nullptr)
        macroFiles_->AddDefaultUserMacros();
    FillWholeTree();

    categoryMenu_ = dialogs_->CreatePopupMenu(PopupMenuKind::MacroCategory);
    elementMenu_ = dialogs_->CreatePopupMenu(PopupMenuKind::MacroElement);
}

void hvnSdbMacros::SetMainWindow(wxWindow* mainWindow)
{
    mainWindow_ = mainWindow;
    // Needs the preview, so this may be called only after CreateControls.
    preview_->SetMainWindow(mainWindow);
}

void hvnSdbMacros::FillWholeTree()
{
    if (macroFiles_ != nullptr)
        macroFiles_->FillTree(*tree_, true, true, true);
    else
        tree_->DeleteAllItems();
}

void hvnSdbMacros::RefreshDatabase(MacroDatabase& database)
{
    // Holds the state by category id across the refill, since the items carrying it are deleted.
    // It is local, so one database's ids never mix with another's.
    std::map<std::int32_t, bool> expanded;
    // The top item the last listing of the database remembered; every fill
    // of this tree remembers it anew.
    const wxTreeItemId oldRoot = database.GetTopTreeItem();
    // Keeps the tree from repainting while the branch is missing. Each Freeze needs its Thaw, so a
    // return added in between would leave the tree frozen.
    tree_->Freeze();
    // A database that has not been listed yet has no old branch; its subtree is then simply added,
    // with nothing to restore.
    if (oldRoot.IsOk()) {
        RecordExpanded(*tree_, oldRoot, expanded);
        tree_->DeleteChildren(oldRoot);
        tree_->Delete(oldRoot);
    }
    // This makes the database remember the new top item, which is why the old one was fetched
    // before. From here on, items and item data taken from the old branch are invalid.
    const wxTreeItemId newRoot = database.SetCategoriesTreeList(*tree_, true, true);
    RestoreExpanded(*tree_, newRoot, expanded);
    tree_->Thaw();
}

wxTreeItemId hvnSdbMacros::FindItem(const wxTreeItemId& start, const hvnMacroItemData& data) const
{
    if (!start.IsOk())
        return {};
    if (const hvnMacroItemData* own = MacroItemDataOf(*tree_, start); own != nullptr && SameItem(*own, data))
        return start;
    wxTreeItemIdValue cookie;
    // Each recursion level has its own cookie, so searching a child's branch does not disturb the
    // walk over its siblings. The first valid result is passed straight up and ends the search;
    // siblings of the start item are never visited.
    for (wxTreeItemId child = tree_->GetFirstChild(start, cookie); child.IsOk();
         child = tree_->GetNextChild(start, cookie))
        if (const wxTreeItemId found = FindItem(child, data); found.IsOk())
            return found;
    return {};
}

bool hvnSdbMacros::CheckItemChangeable(const hvnMacroItemData* data, bool report) const
{
    // Missing data is refused silently even with report set, as there is no library to complain
    // about. Data without a database, in contrast, falls through to the report like a read-only
    // one.
    if (data == nullptr)
        return false;
    if (data->database != nullptr && !data->database->IsReadOnly())
        return true;
    if (report)
        wxLogError("%s", wxGetTranslation(wxString::FromUTF8("Die standard Makrobibliothek kann nicht verändert "
                                                             "werden. Bitte verwenden Sie die Benutzerbibliothek.")));
    return false;
}

hvnMacroItemData* hvnSdbMacros::SelectedData() const
{
    // The object belongs to its tree item and goes with it. A caller that refreshes the database
    // must copy what it needs afterwards.
    return MacroItemDataOf(*tree_, tree_->GetSelection());
}

void hvnSdbMacros::RefreshAndSelect(const hvnMacroItemData& data)
{
    // The data is read again after the refresh has deleted the old items, so it must not be the
    // object held by an item of this subtree; pass a copy.
    if (data.database == nullptr)
        return;
    RefreshDatabase(*data.database);
    // The search starts at the new top item, so only this database's branch is walked. If the
    // category or element no longer exists, nothing is selected here; otherwise the selection
    // raises the tree's change event, as a click would.
    if (const wxTreeItemId item = FindItem(data.database->GetTopTreeItem(), data); item.IsOk())
        tree_->SelectItem(item);
}

hvnSdbMacros* MacroSideBarOf(wxWindow* window)
{
    // The given window only identifies the top-level window, so a dialog that is itself top-level
    // has to pass a window of the main window, not its own.
    return FindWithinTopLevel<hvnSdbMacros>(window);
}
