// The system holes dialog ("Systembohrungen einfügen"): the systems of the
// installation's system-hole files with the chosen one's note, what
// happens to the system holes already on the panel, and the insertion of
// the pattern whose size section fits the current panel best (offering to
// give the panel that size), as the panel's own undo steps. A file the INI
// reader cannot read is reported, never thrown out of the dialog.
#pragma once

#include "Panel/SystemHoles.h"

#include <vector>

#include <wx/dialog.h>

class DialogHost;

class wxButton;
class wxListBox;
class wxRadioBox;
class wxStaticText;

namespace InsertSpezialId {
inline constexpr int Systems = 10207;
inline constexpr int Existing = 10208;
} // namespace InsertSpezialId

class hvnInsertSpezialDlg : public wxDialog {
public:
    using SystemEntry = Halvorn::PWCore::SystemHoleFile;

    // No window; Create makes it.
    hvnInsertSpezialDlg() = default;
    // On the dialogs' host it is handed (which must outlive it).
    hvnInsertSpezialDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);
    // The dialog (window name "dialog"), its controls with the systems
    // loaded, fitted, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // The entries of the "*.ini" files of the system-holes folder, in path
    // order; whether any was found. A file the reader cannot parse leaves
    // no entries and its text in GetLoadError (logged); the answer is then
    // false.
    bool LoadSystems();
    // Whether the current panel holds a top-level system hole.
    bool HasSystemHoles() const;
    // Inserts the entry's pattern into the current panel: the earlier
    // system holes by the radio box's choice, the nearest size section
    // (the size question with Yes, No and Cancel when the outline differs),
    // the expanded description; an invalid one or a blocking one reported.
    // A file that cannot be read is reported in a message box and leaves
    // the panel untouched.
    void InsertSystem(const SystemEntry& entry);

    void OnSystemSelected(wxCommandEvent& event);
    // Inserts the one selected system, if any, and ends the dialog.
    void OnOK(wxCommandEvent& event);
    // "plw_Elements_Milling_SystemHoles".
    void OnHelp(wxCommandEvent& event);

    const std::vector<SystemEntry>& GetEntries() const { return entries_; }
    const wxString& GetLoadError() const { return loadError_; }
    // Whether an insertion reached the panel (its reaction to a change is
    // due).
    bool HasChangedPanel() const { return panelChanged_; }

private:
    DialogHost* host_ = nullptr;
    void ShowNote(const wxString& note);

    wxListBox* systems_ = nullptr;
    wxRadioBox* existing_ = nullptr;
    wxStaticText* note_ = nullptr;
    wxButton* ok_ = nullptr;
    std::vector<SystemEntry> entries_;
    wxString loadError_;
    bool panelChanged_ = false;

    wxDECLARE_DYNAMIC_CLASS(hvnInsertSpezialDlg);
    wxDECLARE_EVENT_TABLE();
};
