// The dialog of a panel's special processings: every entry with its
// quantity, name and price (unit price times quantity), and the commands to
// add one, edit the first selected one (quantity 0 removes it) and delete
// it. Changes go into the panel's list at once; closing keeps them, and
// marks the document modified when the list reports itself modified.
#pragma once

#include "Panel/Model/SpecialProcessingList.h"

#include <functional>
#include <memory>

#include <wx/dialog.h>

class DialogHost;

class wxListCtrl;

namespace Halvorn::PWCore {
class Platte;
}

// The quantity of an amount in thousandths, and the amount of a quantity
// (rounded to the nearest thousandth, halves away from zero).
double QuantityOfAmount(std::int32_t amount);
std::int32_t AmountOfQuantity(double quantity);

// The money text of a value: the locale's separators, two decimals, no
// currency.
wxString SpecialProcessingMoney(double value);

class hvnEditSpecialProcessingsDlg : public wxDialog {
public:
    // No window yet (Create makes it).
    hvnEditSpecialProcessingsDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditSpecialProcessingsDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style);

    // The dialog (command events kept inside), the list and the add, edit,
    // delete and OK buttons, sized to its sizer and centred on the screen.
    // Whether it was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // Keeps the panel, fills the list, runs modally; afterwards the document
    // is marked modified when the panel's list reports itself modified.
    void Run(const std::shared_ptr<Halvorn::PWCore::Platte>& panel);

    // The rows again: "Menge" ("%.2f"), "Arbeit" (the name in the current
    // language; empty for a code the catalogue lacks), "Preis" (unit price
    // times quantity; empty for such a code).
    void FillList();

    // The add, edit and delete commands (edit and delete act on the first
    // selected row; nothing without one).
    void AddItem();
    void EditSelectedItem();
    void DeleteSelectedItem();

    wxListCtrl* GetList() const { return list_; }

    // Edits one entry for the panel (the item dialog by default); whether it
    // was changed.
    std::function<bool(Halvorn::PWCore::SpecialProcessingEntry&, Halvorn::PWCore::Platte&)> editItem;

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    void SetColumnWidths();
    long FirstSelectedRow() const;
    void OnSize(wxSizeEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnDeleteClick(wxCommandEvent& event);

    wxListCtrl* list_ = nullptr;
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;

    wxDECLARE_EVENT_TABLE();
};
