// The dialog of a new macro element made from the selection, in its least
// form: it is shown modally and stores nothing; the macro element, its
// names and its category come with the macro library.
#pragma once

#include <memory>

#include <wx/dialog.h>

namespace Halvorn::PWCore {
class Platte;
}

class hvnEditMacroObjectDlg : public wxDialog {
public:
    hvnEditMacroObjectDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                          const wxSize& size, long style);

    // Shows the dialog modally for the panel's selection and gives its
    // result; nothing is stored yet.
    int EditSelectionAsMacro(const std::shared_ptr<Halvorn::PWCore::Platte>& panel);
};
