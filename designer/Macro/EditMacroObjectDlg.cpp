// The macro element dialog in its least form.
#include "Macro/EditMacroObjectDlg.h"

#include "Panel/Platte.h"

#include <wx/sizer.h>

hvnEditMacroObjectDlg::hvnEditMacroObjectDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, caption, position, size, style)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxGROW | wxALL, 5);
    SetSizer(top);
}

int hvnEditMacroObjectDlg::EditSelectionAsMacro(const std::shared_ptr<Halvorn::PWCore::Platte>&)
{
    return ShowModal();
}
