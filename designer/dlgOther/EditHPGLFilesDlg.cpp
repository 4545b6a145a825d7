// The imported-files dialog in its least form.
#include "dlgOther/EditHPGLFilesDlg.h"

#include "Panel/Platte.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {

void ListNames(wxListBox& list, const hvnFreeFormFiles& files)
{
    // An index without a file adds no row, so a row number need not equal the index in the
    // collection.
    for (std::int32_t i = 0; i < files.GetCount(); ++i)
        if (const hvnFreeFormFile* file = files.GetFile(i))
            list.Append(file->Name);
}

} // namespace

hvnEditHPGLFilesDlg::hvnEditHPGLFilesDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, caption, position, size, style)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    files_ = new wxListBox(this, wxID_ANY);
    top->Add(files_, 1, wxGROW | wxALL, 5);
    // OK is the only button, as the list is just for reading.
    top->Add(CreateStdDialogButtonSizer(wxOK), 0, wxGROW | wxALL, 5);
    SetSizer(top);
}

int hvnEditHPGLFilesDlg::ShowForPanel(const std::shared_ptr<Halvorn::PWCore::Platte>& panel, std::int32_t mode)
{
    // Modes other than 1 keep the title the dialog already has.
    if (mode == 1)
        SetTitle(wxGetTranslation(L"DXF-Dateien einlesen/l\u00f6schen"));
    // The rows of an earlier call go first, so that showing the dialog again does not list them
    // twice.
    files_->Clear();
    if (panel) {
        if (mode == 1)
            ListNames(*files_, panel->GetContourFiles());
        else
            ListNames(*files_, panel->GetHPGLFiles());
    }
    // The names were copied into the list beforehand, so it does not follow later changes to the
    // collection.
    return ShowModal();
}
