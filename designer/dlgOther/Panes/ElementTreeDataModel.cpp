/*
 * Answers a wxDataViewCtrl's questions about rows and cells straight from the import's element
 * tree. An item's id is the node pointer itself, and a null id stands for the invisible root, so
 * ItemOf and NodeOf translate without a lookup. Drawing and sorting both read through ReadCell,
 * which turns the exceptions of CellValue into a logged text and a false result. Only SetValue
 * writes to the tree.
 */
#include "dlgOther/Panes/ElementTreeDataModel.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/Model/ElementProperties.h"
#include "Support/Goof.h"

#include <stdexcept>

#include <wx/log.h>

wxDataViewItem ElementTreeDataModel::ItemOf(Node* node) const
{
    // The tree's root must become the empty item, because the toolkit knows the invisible root
    // only by that.
    if (node == nullptr || (tree_ != nullptr && node == tree_->Root()))
        return wxDataViewItem();
    return wxDataViewItem(node);
}

wxString ElementTreeDataModel::GetColumnType(unsigned int column) const
{
    return column == 0 ? "bool" : "string";
}

wxVariant ElementTreeDataModel::CellValue(const Node& node, unsigned int column)
{
    const Halvorn::ElementContainer& value = node.value;
    // Answered before the kind is looked at, so a tick can be read even from a node of unknown
    // kind.
    if (column == 0)
        return wxVariant(value.checked);
    switch (value.kind) {
    case Halvorn::ElementNodeKind:
        if (column > 3)
            throw Halvorn::Bug(
                wxString::Format("ElementTreeDataModel: Unknown column number %d.", static_cast<int>(column)));
        if (value.element == nullptr)
            return wxString();
        if (column == 1)
            return value.element->GetDescription(0);
        // Only 2 and 3 can arrive here, as 0, 1 and numbers above 3 are dealt with before.
        return Halvorn::PWCore::GetPropertyText(*value.element, column == 2 ? "X" : "Y", false);
    case Halvorn::CategoryGroupKind:
        return column == 1 ? Halvorn::PWCore::GetElementCategoryName(value.category) : wxString();
    case Halvorn::DescriptionGroupKind:
        // A group "A" with 3 children reads "A (3)"; only direct children count.
        return column == 1 ? value.description + wxString::Format(" (%zu)", node.children.size()) : wxString();
    default:
        throw Halvorn::Bug(wxString::Format("ElementTreeDataModel: Unknown element type %d.", value.kind));
    }
}

void ElementTreeDataModel::LogOnce(const wxString& text) const
{
    // The insertion succeeds only for a new text, so a cell that fails on every repaint is logged
    // once. The set is mutable because the reading methods are const.
    if (logged_.insert(text).second)
        wxLogError("%s", text);
}

bool ElementTreeDataModel::ReadCell(const wxDataViewItem& item, unsigned int column, wxVariant& variant) const
{
    const Node* node = NodeOf(item);
    if (node == nullptr || (tree_ != nullptr && node == tree_->Root()))
        return false;
    try {
        variant = CellValue(*node, column);
        return true;
    } catch (const Halvorn::Goof& error) {
        LogOnce(error.Message());
    } catch (const std::exception& error) {
        LogOnce(error.what());
    }
    return false;
}

void ElementTreeDataModel::GetValue(wxVariant& variant, const wxDataViewItem& item, unsigned int column) const
{
    const Node* node = NodeOf(item);
    if (node == nullptr || (tree_ != nullptr && node == tree_->Root()))
        return;
    // A failed cell gets an empty text, which fits its column: column 0, the only "bool" one, does
    // not throw.
    if (!ReadCell(item, column, variant))
        variant = wxString();
}

bool ElementTreeDataModel::SetValue(const wxVariant& variant, const wxDataViewItem& item, unsigned int column)
{
    Node* node = NodeOf(item);
    if (column != 0 || node == nullptr)
        return false;
    // Children and parent keep their ticks.
    node->value.checked = variant.GetBool();
    // With true, wxDataViewModel's ChangeValue goes on to notify the controls of the change.
    return true;
}

wxDataViewItem ElementTreeDataModel::GetParent(const wxDataViewItem& item) const
{
    const Node* node = NodeOf(item);
    if (node == nullptr || node->parent == nullptr)
        return wxDataViewItem();
    // For a child of the root, ItemOf turns the parent into the empty item.
    return ItemOf(node->parent);
}

bool ElementTreeDataModel::IsContainer(const wxDataViewItem& item) const
{
    const Node* node = NodeOf(item);
    return node == nullptr || node->value.kind == Halvorn::CategoryGroupKind ||
           node->value.kind == Halvorn::DescriptionGroupKind;
}

unsigned int ElementTreeDataModel::GetChildren(const wxDataViewItem& item, wxDataViewItemArray& children) const
{
    const Node* node = NodeOf(item);
    // The empty item asks for the top rows; without a tree there are none.
    if (node == nullptr)
        node = tree_ != nullptr ? tree_->Root() : nullptr;
    if (node == nullptr)
        return 0;
    for (Node* child : node->children)
        children.Add(wxDataViewItem(child));
    return static_cast<unsigned int>(node->children.size());
}

int ElementTreeDataModel::Compare(const wxDataViewItem& first, const wxDataViewItem& second, unsigned int column,
                                  bool ascending) const
{
    wxVariant a;
    wxVariant b;
    if (!ReadCell(first, column, a) || !ReadCell(second, column, b))
        return 0;
    const int order = a.MakeString().compare(b.MakeString());
    // Only the sign of compare's result is certain, so it is reduced to -1, 0 or 1 before it may
    // be negated: "10" against "9" gives -1 ascending and 1 descending.
    const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
    return ascending ? sign : -sign;
}
