#include "MainWin/Actions/ActionBindings.h"

#include "MainWin/Actions/Actions.h"

#include "Support/Goof.h"

#include <wx/aui/auibar.h>

namespace {

void RequireAction(int id)
{
    if (FindAction(id) == nullptr)
        throw Halvorn::Bug(wxString::Format("Command %d is bound but has no action.", id));
}

} // namespace

void ActionBindings::Bind(int id, std::function<void(wxCommandEvent&)> operation)
{
    RequireAction(id);
    if (!bound_.insert(id).second)
        throw Halvorn::Bug(wxString::Format("Action %d is bound twice.", id));
    window_.Bind(wxEVT_MENU, std::move(operation), id);
}

void ActionBindings::BindDropDown(int id, std::function<void(wxAuiToolBarEvent&)> operation)
{
    RequireAction(id);
    window_.Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, std::move(operation), id);
}

void ActionBindings::BindRange(int first, int last, std::function<void(wxCommandEvent&)> operation)
{
    window_.Bind(wxEVT_MENU, std::move(operation), first, last);
}
