// The category picker of the macro dialogs: a read-only combo control whose
// drop-down is a tree of the macro categories. The element dialog base binds
// it to an integer property, the category's record id: SelectIndex and
// GetSelectedIndex move that id, the combo-box event reports a choice, and
// ForwardMouseWheel hands the dialog's wheel events to the open drop-down.
#pragma once

#include <cstdint>

#include <wx/combo.h>
#include <wx/treectrl.h>

class DialogHost;

class MacroDatabase;
class hvnMacroItemData;
class wxMouseEvent;

// The drop-down: a tree with a hidden root "Root" and the categories below
// it, each item with its hvnMacroItemData. Moving the pointer highlights the
// item under it; a click on a label chooses that item, closes the drop-down
// and posts wxEVT_COMBOBOX with the picker's id to the picker.
class hvnTreeCtrlComboPopup : public wxTreeCtrl, public wxComboPopup {
public:
    // Makes the chosen item the category of the record id (of the preferred
    // database when it has one of that id); an id the tree does not hold
    // leaves the choice as it is.
    void SelectIndex(std::int32_t id);
    // The record id of the chosen category; -1 while none is chosen.
    std::int32_t GetSelectedIndex() const;
    // The data of the chosen category; null while none is chosen.
    hvnMacroItemData* GetSelectedItemData() const;

    // The first item below the item, depth first, whose text equals the
    // text exactly (whose data has the record id); an invalid item when
    // none does. The item itself is not compared.
    wxTreeItemId FindItemByText(const wxTreeItemId& item, const wxString& text) const;
    wxTreeItemId FindItemById(const wxTreeItemId& item, std::int32_t id) const;
    // The same, only among the items of the database.
    wxTreeItemId FindItemById(const wxTreeItemId& item, std::int32_t id, const MacroDatabase* database) const;

    void Init() override {}
    bool Create(wxWindow* parent) override;
    wxWindow* GetControl() override { return this; }
    // Chooses the first item of the text (the chosen item when it has that
    // text); nothing when none has it.
    void SetStringValue(const wxString& text) override;
    // The chosen item's text; empty while none is chosen.
    wxString GetStringValue() const override;
    // At least 300 wide, at most 250 high.
    wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override;

    void OnMouseMove(wxMouseEvent& event);
    void OnMouseClick(wxMouseEvent& event);

    // The picker's id, the id of the events the drop-down posts.
    wxWindowID comboId = wxID_ANY;
    // The database whose category of an id SelectIndex takes first; none.
    const MacroDatabase* preferredDatabase = nullptr;

private:
    void Choose(const wxTreeItemId& item);

    wxTreeItemId value_;

    wxDECLARE_EVENT_TABLE();
};

class hvnSelectCategory : public wxComboCtrl {
public:
    hvnSelectCategory() = default;
    // On the dialogs' host it is handed (which must outlive it).
    hvnSelectCategory(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& text = wxString(),
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxCB_READONLY);
    // The combo control ("comboBox"), its drop-down with the category
    // images, filled with the categories of every writable database of the
    // dialogs' host's macro list (none without list).
    // True when the combo control was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& text = wxString(),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCB_READONLY);

    // Offers the categories of that one database only.
    void FillFromDatabase(MacroDatabase& database);
    // Passes a copy of the event to the drop-down's tree while it is shown;
    // nothing otherwise.
    void ForwardMouseWheel(wxMouseEvent& event);
    // Chooses the category of the record id and shows its name; an id the
    // tree does not hold changes nothing.
    void SelectIndex(int id);
    // Where several databases hold the record id, SelectIndex takes the
    // category of this one (the picker of all writable databases preset by
    // id and database); null for the first in tree order.
    void SetPreferredDatabase(const MacroDatabase* database);
    // The record id of the chosen category; -1 while none is chosen.
    int GetSelectedIndex() const;
    // The data of the chosen category (its database included); null while
    // none is chosen.
    hvnMacroItemData* GetSelectedItemData() const;
    hvnTreeCtrlComboPopup* GetTreePopup() const { return popup_; }

private:
    DialogHost* host_ = nullptr;
    hvnTreeCtrlComboPopup* popup_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnSelectCategory);
};
