// The dialog "Welches Objekt auswählen?" in which the user picks one of the
// elements under the pointer: modeless and on top, made once by the main
// window, hidden. The canvas whose click hit several elements makes itself
// the chooser, places and shows it; the list names the chooser's
// candidates by type (list row = hit-list index), a row chosen highlights
// its candidate, OK takes it, Cancel keeps the selection. Without chooser
// (its canvas was closed) the handlers do nothing.
#pragma once

#include <wx/dialog.h>

class DialogHost;

class CandidateChooser;
class wxCommandEvent;
class wxListBox;
class wxWindow;

namespace SelectElementDialogId {
inline constexpr int List = 10117;
}

class hvnSelectElementDlg : public wxDialog {
public:
    // Empty members only; Create does the rest.
    hvnSelectElementDlg() = default;
    // Creates the dialog without showing it; the canvases of the parent's
    // top-level window find it there (ElementPickerOf).
    // On the dialogs' host it is handed (which must outlive it).
    hvnSelectElementDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& position, const wxSize& size, long style);
    // The dialog (window name "dialog") with its list, hint and buttons,
    // sized to its sizer and centred; the program's picker from then on.
    // True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // The canvas the rows, OK and Cancel act on; null for none.
    void SetChooser(CandidateChooser* chooser) { chooser_ = chooser; }
    CandidateChooser* GetChooser() const { return chooser_; }
    // Run when the dialog is shown: the chooser's candidates by type name,
    // row 0 selected and highlighted, the dialog fitted. True.
    bool TransferDataToWindow() override;
    // Run by OK: the chooser's highlight ends accepted. True.
    bool TransferDataFromWindow() override;
    // Selects the row of the list (the right button's stepping), without
    // telling the chooser.
    void SelectRow(int row);
    // The selected row; -1 for none.
    int GetSelectedRow() const;
    // The list's rows.
    wxListBox* GetList() const { return list_; }

    // A row chosen highlights its candidate.
    void OnListSelected(wxCommandEvent& event);
    // Posts the chooser's focus request, then ends the dialog accepted.
    void OnOK(wxCommandEvent& event);
    // Ends the chooser's highlight cancelled and gives it the focus back,
    // then hides the dialog.
    void OnCancel(wxCommandEvent& event);
    // Opens the help topic "plw_Tools_Assistance_Marking".
    void OnHelp(wxCommandEvent& event);
    // What the buttons do, for the close box and the keys too.
    void Accept();
    void Cancel();

private:
    DialogHost* host_ = nullptr;
    wxListBox* list_ = nullptr;
    CandidateChooser* chooser_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnSelectElementDlg);
    wxDECLARE_EVENT_TABLE();
};

// The element picker that the top-level window of the given window owns
// (the main window's, for a canvas on one of its pages); null without one.
hvnSelectElementDlg* ElementPickerOf(wxWindow* window);
