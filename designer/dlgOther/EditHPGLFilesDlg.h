// The dialog of a panel's imported HPGL or DXF files in its least form: a
// modal list of the names of the files in the panel's collection. Reading
// files in and deleting them come with the DXF import.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/dialog.h>

class wxListBox;

namespace Halvorn::PWCore {
class Platte;
}

class hvnEditHPGLFilesDlg : public wxDialog {
public:
    hvnEditHPGLFilesDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                        const wxSize& size, long style);

    // Lists the panel's HPGL files (mode 0) or DXF contour files (mode 1,
    // retitled "DXF-Dateien einlesen/löschen") and shows the dialog
    // modally; its result. Nothing is listed without panel.
    int ShowForPanel(const std::shared_ptr<Halvorn::PWCore::Platte>& panel, std::int32_t mode);

    wxListBox* GetFileList() const { return files_; }

private:
    wxListBox* files_ = nullptr;
};
