// The dialog that lists files and lets the user read in ("add") and delete
// them, for one of three lists: the HPGL files of a panel (mode 0), its DXF
// contour files (mode 1) or the open macro databases (mode 2). Every change
// takes effect at once; "&OK" only closes.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/dialog.h>

class DialogHost;

class MacroFileList;
class hvnFreeFormFiles;
class wxButton;
class wxListBox;

namespace Halvorn::PWCore {
class Platte;
}

class hvnEditHPGLFilesDlg : public wxDialog {
public:
    // For the toolkit's two-step creation.
    hvnEditHPGLFilesDlg() = default;
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditHPGLFilesDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& position, const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    ~hvnEditHPGLFilesDlg() override;

    // Lists the panel's HPGL files (mode 0) or DXF contour files (mode 1,
    // titled "DXF-Dateien einlesen/löschen") and shows the dialog modally;
    // its result. Nothing is listed without panel.
    int SetupForPanelFiles(const std::shared_ptr<Halvorn::PWCore::Platte>& panel, std::int32_t mode);
    // Lists the macro databases ("Eingebundene Makrodateien verwalten", the
    // buttons "Hin&zufügen..." and "&Entfernen") and shows the dialog
    // modally; its result. m_macrosChanged tells afterwards whether a
    // database was added or removed.
    int SetupForMacroFiles(MacroFileList& macros);

    wxListBox* GetFileList() const { return files_; }
    wxButton* GetAddButton() const { return add_; }
    wxButton* GetDeleteButton() const { return delete_; }

    bool m_macrosChanged = false;

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    // Fills the list again, no row selected; the in-use marks of the panel's
    // files are refreshed first.
    void FillList();
    void OnListSelected(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    // The macro database the user chose; empty when none was chosen.
    wxString ChooseMacroFile();

    wxListBox* files_ = nullptr;
    wxButton* add_ = nullptr;
    wxButton* delete_ = nullptr;
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
    hvnFreeFormFiles* collection_ = nullptr;
    MacroFileList* macros_ = nullptr;
    std::int32_t mode_ = 0;

    wxDECLARE_DYNAMIC_CLASS(hvnEditHPGLFilesDlg);
    wxDECLARE_EVENT_TABLE();
};
