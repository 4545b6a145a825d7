// The dialog that picks one special processing of the catalogue and its
// quantity for a panel: the choice of the catalogue's names, the price of
// one unit on the panel and the quantity (two decimals, 0 to 1,000,000).
#pragma once

#include "Panel/Model/SpecialProcessingList.h"

#include <wx/dialog.h>

class DialogHost;

class wxChoice;
class wxSpinCtrlDbl;
class wxStaticText;

namespace Halvorn::PWCore {
class Platte;
}

class hvnEditSpecialProcItemDlg : public wxDialog {
public:
    // No window yet (Create makes it).
    hvnEditSpecialProcItemDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditSpecialProcItemDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& pos, const wxSize& size, long style);

    // The dialog (command events kept inside), its controls, sized to its
    // sizer and centred on the screen. Whether it was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // Shows the entry's quantity and, when its code is in the catalogue, that
    // definition chosen with its unit price; runs modally. True, with the
    // chosen code and the quantity in thousandths (rounded, halves away from
    // zero) in the entry, when it ends with OK and a definition is chosen;
    // else false and the entry stays.
    bool EditItem(Halvorn::PWCore::SpecialProcessingEntry& entry, Halvorn::PWCore::Platte& panel);

    wxChoice* GetChoice() const { return choice_; }
    wxStaticText* GetPriceLabel() const { return price_; }
    wxSpinCtrlDbl* GetQuantity() const { return quantity_; }

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    void OnChoiceSelected(wxCommandEvent& event);
    // The unit price of the definition at the catalogue index as a money
    // text.
    void ShowUnitPrice(int index);

    wxChoice* choice_ = nullptr;
    wxStaticText* price_ = nullptr;
    wxSpinCtrlDbl* quantity_ = nullptr;
    Halvorn::PWCore::Platte* panel_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
