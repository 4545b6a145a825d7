// The dialog "Welche Element-Typen auswählen?": one check box for each of
// eleven element types and "Auch innerhalb von Gruppen auswählen". OK
// rebuilds the chosen types (in the boxes' table order) and the flag; the
// caller reads them after OK. It opens with the boxes as the user left them
// when it was last closed on the same dialogs' host (the host's remembered
// choices), so that within a program run it reopens as it was left.
#pragma once

#include <cstdint>
#include <set>

#include <wx/dialog.h>

class DialogHost;

class wxCheckBox;

// One type box: its control id and the element type it stands for.
struct SelectTypeRow {
    int id;
    std::uint32_t type;
};

class hvnSelectTypeDlg : public wxDialog {
public:
    // Empty members only; Create does the rest.
    hvnSelectTypeDlg() = default;
    // On the dialogs' host it is handed (which must outlive it).
    hvnSelectTypeDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& position, const wxSize& size, long style);
    // Remembers the boxes as the user left them in the host, however the
    // dialog ended.
    ~hvnSelectTypeDlg() override;
    // The dialog (window name "dialog") with its controls, checked as the
    // host remembers them (all unchecked on a fresh host), sized to its
    // sizer and centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // The types chosen at the last OK; empty before the first.
    const std::set<std::uint32_t>& GetChosenTypes() const { return chosenTypes_; }
    // Whether group members are selected too, as of the last OK.
    bool GetInsideGroups() const { return insideGroups_; }

    // The check box of the type; null for a type without one.
    wxCheckBox* GetTypeBox(std::uint32_t type) const;
    wxCheckBox* GetInsideGroupsBox() const { return insideGroupsBox_; }

    // The type boxes in the order OK collects them, ended by id -1.
    static const SelectTypeRow* TypeRows();

    // Rebuilds the chosen types and the flag from the boxes, then lets the
    // dialog end with OK.
    void OnOK(wxCommandEvent& event);
    // Opens the help topic "plw_Tools_Assistance_Marking".
    void OnHelp(wxCommandEvent& event);

private:
    DialogHost* host_ = nullptr;
    wxCheckBox* insideGroupsBox_ = nullptr;
    std::set<std::uint32_t> chosenTypes_;
    bool insideGroups_ = false;

    wxDECLARE_DYNAMIC_CLASS(hvnSelectTypeDlg);
    wxDECLARE_EVENT_TABLE();
};
