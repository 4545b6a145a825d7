// The dialog "Welches Objekt auswählen?" in which the user picks one of the
// elements under the pointer. The main window makes it once, hidden; the
// canvas whose click hit several elements tells it that it is the chooser,
// places and shows it.
#pragma once

#include <wx/dialog.h>

class CandidateChooser;
class wxCommandEvent;
class wxListBox;

class hvnSelectElementDlg : public wxDialog {
public:
    // Creates the dialog without showing it; it enters itself as
    // TheSelectElementDlg and leaves when it is destroyed.
    hvnSelectElementDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                        long style);
    ~hvnSelectElementDlg() override;

    // The window the rows, the accept and the cancel go to; null for none.
    void SetChooser(CandidateChooser* chooser) { chooser_ = chooser; }
    CandidateChooser* GetChooser() const { return chooser_; }
    // Showing lists the chooser's candidates and highlights row 0 (on the
    // chooser too); hiding leaves the list as it was.
    bool Show(bool show = true) override;
    // Selects the row of the list (the right button's cycling), without
    // telling the chooser.
    void SelectRow(int row);
    // The selected row; -1 for none.
    int GetSelectedRow() const;
    // The list's rows.
    wxListBox* GetList() const { return list_; }
    // A row chosen by the user highlights its candidate; a double click or
    // Enter accepts it; Escape or the close box cancels and gives the focus
    // back to the chooser.
    void OnRowSelected(wxCommandEvent& event);
    void Accept();
    void Cancel();

private:
    wxListBox* list_ = nullptr;
    CandidateChooser* chooser_ = nullptr;
};

// The program's element selection dialog; null while there is none.
extern hvnSelectElementDlg* TheSelectElementDlg;
