// The element tree of an import (Import/ElementTree.h) as the data of a
// tree table: a row per node below the invisible root, with the node's tick
// and, by kind, the element's description and position, the category's
// name, or the group's name and its number of members. Every cell is read
// from the tree when it is drawn or sorted: the tree must outlive every
// control that shows the model.
#pragma once

#include "Import/ElementTree.h"

#include <set>

#include <wx/dataview.h>

class ElementTreeDataModel : public wxDataViewModel {
public:
    using Node = Halvorn::ElementTree::Node;

    // The tree shown (not owned); set it before attaching the model.
    void SetTree(Halvorn::ElementTree* tree) { tree_ = tree; }
    Halvorn::ElementTree* GetTree() const { return tree_; }

    // The node of a row; null for the invisible root item.
    static Node* NodeOf(const wxDataViewItem& item) { return static_cast<Node*>(item.GetID()); }
    // The row of a node; the invisible root item for the tree's root.
    wxDataViewItem ItemOf(Node* node) const;

    // 4 columns: the tick ("bool"), then three texts ("string").
    unsigned int GetColumnCount() const override { return 4; }
    wxString GetColumnType(unsigned int column) const override;
    // Column 0 the tick of every node. Elements: 1 the description, 2 and 3
    // the texts of the properties "X" and "Y"; categories: 1 the category's
    // name; groups: 1 the name and " (<number of members>)"; every other
    // cell empty. A cell that cannot be read (a node of an unknown kind, a
    // category without a name) is logged as an error, once per text, and
    // stays empty: the toolkit asks from its drawing code, which an
    // exception must not leave. Nothing for the invisible root.
    void GetValue(wxVariant& variant, const wxDataViewItem& item, unsigned int column) const override;
    // Column 0 ticks or unticks the node alone (true); other columns change
    // nothing (false).
    bool SetValue(const wxVariant& variant, const wxDataViewItem& item, unsigned int column) override;
    // None for the root's children; else the node's parent.
    wxDataViewItem GetParent(const wxDataViewItem& item) const override;
    // The invisible root, categories and groups.
    bool IsContainer(const wxDataViewItem& item) const override;
    bool HasContainerColumns(const wxDataViewItem&) const override { return true; }
    // The node's children in the tree's order (the root's for the invisible
    // root item); their number.
    unsigned int GetChildren(const wxDataViewItem& item, wxDataViewItemArray& children) const override;
    // The two cells compared as texts, letter case counting ("10" before
    // "9"); negated for a descending order. Cells that cannot be read count
    // as equal.
    int Compare(const wxDataViewItem& first, const wxDataViewItem& second, unsigned int column,
                bool ascending) const override;

private:
    // The cell's value; throws Halvorn::Bug for a node of an unknown kind or
    // an element's column above 3, std::out_of_range for a category without
    // a name.
    static wxVariant CellValue(const Node& node, unsigned int column);
    // The cell's value into the variant; false for the invisible root and
    // for a cell that cannot be read (logged).
    bool ReadCell(const wxDataViewItem& item, unsigned int column, wxVariant& variant) const;
    void LogOnce(const wxString& text) const;

    Halvorn::ElementTree* tree_ = nullptr;
    mutable std::set<wxString> logged_;
};
