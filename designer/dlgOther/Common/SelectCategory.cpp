// The category picker and its drop-down tree.
#include "dlgOther/Common/SelectCategory.h"

#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/MacroTreeItems.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"
#include "Macro/MacroItemData.h"

#include <wx/imaglist.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnSelectCategory, wxComboCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnTreeCtrlComboPopup, wxTreeCtrl) EVT_MOTION(hvnTreeCtrlComboPopup::OnMouseMove)
    EVT_LEFT_DOWN(hvnTreeCtrlComboPopup::OnMouseClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The item under the pointer when the pointer is on its label.
wxTreeItemId LabelAt(const wxTreeCtrl& tree, const wxPoint& position)
{
    // HitTest also returns an item for a point on its expand button, indent or icon. Only the
    // label bit counts here, so a click on the button opens or closes a branch without choosing
    // its category.
    int flags = 0;
    const wxTreeItemId item = tree.HitTest(position, flags);
    return (flags & wxTREE_HITTEST_ONITEMLABEL) != 0 ? item : wxTreeItemId();
}

} // namespace

bool hvnTreeCtrlComboPopup::Create(wxWindow* parent)
{
    // The root is hidden, yet the searches start from it through GetRootItem. As they compare only
    // items below their start, the root can never be chosen by id or by text.
    return wxTreeCtrl::Create(parent, wxID_ANY, wxPoint(0, 0), wxDefaultSize,
                              wxBORDER_SIMPLE | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT | wxTR_HAS_BUTTONS,
                              wxDefaultValidator, "treeCtrl");
}

wxTreeItemId hvnTreeCtrlComboPopup::FindItemByText(const wxTreeItemId& item, const wxString& text) const
{
    if (!item.IsOk())
        return {};
    wxTreeItemIdValue cookie;
    // The cookie holds the place among the children of this one item, so each level of the
    // recursion needs its own. A child is compared before its own children, and its whole branch
    // before the next sibling.
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        if (GetItemText(child) == text)
            return child;
        if (ItemHasChildren(child))
            if (const wxTreeItemId found = FindItemByText(child, text); found.IsOk())
                return found;
    }
    return {};
}

namespace {

// The first item below the item, depth first, whose data has the id (and
// the database, unless any is wanted).
wxTreeItemId FindById(const wxTreeCtrl& tree, const wxTreeItemId& item, std::int32_t id, bool anyDatabase,
                      const MacroDatabase* database)
{
    if (!item.IsOk())
        return {};
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk(); child = tree.GetNextChild(item, cookie)) {
        // An item without data is never a match, but its children are still searched.
        if (const hvnMacroItemData* data = MacroItemDataOf(tree, child);
            data != nullptr && data->id == id && (anyDatabase || data->database == database))
            return child;
        if (tree.ItemHasChildren(child))
            if (const wxTreeItemId found = FindById(tree, child, id, anyDatabase, database); found.IsOk())
                return found;
    }
    return {};
}

} // namespace

wxTreeItemId hvnTreeCtrlComboPopup::FindItemById(const wxTreeItemId& item, std::int32_t id) const
{
    // The null database is ignored because any database is accepted. In the overload below, a null
    // would match only items whose data names no database.
    return FindById(*this, item, id, true, nullptr);
}

wxTreeItemId hvnTreeCtrlComboPopup::FindItemById(const wxTreeItemId& item, std::int32_t id,
                                                 const MacroDatabase* database) const
{
    return FindById(*this, item, id, false, database);
}

void hvnTreeCtrlComboPopup::Choose(const wxTreeItemId& item)
{
    // value_ is the choice itself. The tree's selection is only the highlight, which OnMouseMove
    // shifts without changing what GetSelectedIndex and GetStringValue answer.
    value_ = item;
    SelectItem(item);
    EnsureVisible(item);
}

void hvnTreeCtrlComboPopup::SelectIndex(std::int32_t id)
{
    wxTreeItemId item;
    // Example: if databases A and B both hold id 7 and B is preferred, this search gives B's
    // category. If only A holds id 9, it finds nothing and the search over all databases below
    // gives A's.
    if (preferredDatabase != nullptr)
        item = FindItemById(GetRootItem(), id, preferredDatabase);
    if (!item.IsOk())
        item = FindItemById(GetRootItem(), id);
    if (item.IsOk())
        Choose(item);
}

std::int32_t hvnTreeCtrlComboPopup::GetSelectedIndex() const
{
    const hvnMacroItemData* data = GetSelectedItemData();
    return data != nullptr ? data->id : -1;
}

hvnMacroItemData* hvnTreeCtrlComboPopup::GetSelectedItemData() const
{
    return MacroItemDataOf(*this, value_);
}

void hvnTreeCtrlComboPopup::SetStringValue(const wxString& text)
{
    // The combo control hands the chosen item's own text back after a
    // click: a chosen item of that text stays chosen.
    if (value_.IsOk() && GetItemText(value_) == text)
        return;
    // Two categories may bear the same text, and this search takes the first in tree order. The
    // test above has to come before it, or a click on the second would end with the first chosen.
    if (const wxTreeItemId item = FindItemByText(GetRootItem(), text); item.IsOk())
        Choose(item);
}

wxString hvnTreeCtrlComboPopup::GetStringValue() const
{
    return value_.IsOk() ? GetItemText(value_) : wxString();
}

wxSize hvnTreeCtrlComboPopup::GetAdjustedSize(int minWidth, int, int maxHeight)
{
    // A minWidth of 180 and a maxHeight of 600 give 300 by 250, while 420 and 200 give 420 by 200.
    // The preferred height is ignored.
    return wxSize(std::max(minWidth, 300), std::min(maxHeight, 250));
}

void hvnTreeCtrlComboPopup::OnMouseMove(wxMouseEvent& event)
{
    // Away from a label the last highlight stays.
    if (const wxTreeItemId item = LabelAt(*this, event.GetPosition()); item.IsOk())
        SelectItem(item);
    event.Skip();
}

void hvnTreeCtrlComboPopup::OnMouseClick(wxMouseEvent& event)
{
    if (const wxTreeItemId item = LabelAt(*this, event.GetPosition()); item.IsOk()) {
        // The choice is stored before Dismiss because closing the drop-down makes the combo
        // control fetch its new text from GetStringValue.
        value_ = item;
        Dismiss();
        if (wxComboCtrl* combo = GetComboCtrl()) {
            // wxQueueEvent takes ownership of the event and delivers it later from the event loop,
            // so its handlers run after this click is finished and can already read the new
            // choice.
            auto* chosen = new wxCommandEvent(wxEVT_COMBOBOX, comboId);
            chosen->SetEventObject(combo);
            wxQueueEvent(combo->GetEventHandler(), chosen);
        }
    }
    event.Skip();
}

hvnSelectCategory::hvnSelectCategory(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& text,
                                     const wxPoint& position, const wxSize& size, long style)
    : host_(&host)
{
    // host_ is set before this call because Create reads the settings and the macro list through
    // it.
    Create(parent, id, text, position, size, style);
}

bool hvnSelectCategory::Create(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& position,
                               const wxSize& size, long style)
{
    if (!wxComboCtrl::Create(parent, id, text, position, size, style, wxDefaultValidator, "comboBox"))
        return false;
    popup_ = new hvnTreeCtrlComboPopup;
    // This call makes the tree window through the popup's Create, so the images and items can only
    // be added after it.
    SetPopupControl(popup_);
    // GetId is used instead of the parameter because a picker made with wxID_ANY gets a generated
    // id, and the posted events must carry that one.
    popup_->comboId = GetId();
    // AssignImageList hands the list over to the tree, which deletes it.
    popup_->AssignImageList(CreateMacroTreeImages(host_->ProgramSettings()));
    if (MacroFileList* macros = host_->MacroFiles())
        macros->FillTree(*popup_, false, false, false);
    return true;
}

void hvnSelectCategory::FillFromDatabase(MacroDatabase& database)
{
    popup_->DeleteAllItems();
    popup_->AddRoot("Root");
    database.SetCategoriesTreeList(*popup_, false, false);
    SetText(popup_->GetStringValue());
}

void hvnSelectCategory::ForwardMouseWheel(wxMouseEvent& event)
{
    if (popup_ != nullptr && IsPopupShown())
        wxQueueEvent(popup_->GetEventHandler(), event.Clone());
}

void hvnSelectCategory::SelectIndex(int id)
{
    popup_->SelectIndex(id);
    // SetText changes only the shown text, whereas SetValue would also pass it to the popup. For
    // an id not found, the name of the earlier choice is shown again.
    SetText(popup_->GetStringValue());
}

void hvnSelectCategory::SetPreferredDatabase(const MacroDatabase* database)
{
    // The pointer is only kept for later calls of SelectIndex, so it has to be set before the id
    // is preset, and the database must live as long as it is set here.
    popup_->preferredDatabase = database;
}

int hvnSelectCategory::GetSelectedIndex() const
{
    return popup_ != nullptr ? popup_->GetSelectedIndex() : -1;
}

hvnMacroItemData* hvnSelectCategory::GetSelectedItemData() const
{
    return popup_ != nullptr ? popup_->GetSelectedItemData() : nullptr;
}
