#include "Macro/MacroSideBar.h"

#include "dlgOther/CommandIds.h"
#include "dlgOther/ContextMenus.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

class hvnMacroTree : public wxTreeCtrl {
public:
    hvnMacroTree(wxWindow* parent, wxWindowID id)
        : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT)
    {
    }
    wxWindow* mainWindow = nullptr;
};

hvnSdbMacros::hvnSdbMacros(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    tree_ = new hvnMacroTree(this, WinId::MacroTree);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tree_, 1, wxEXPAND);
    SetSizer(sizer);
    categoryMenu_ = CreateMacroCategoryMenu();
    elementMenu_ = CreateMacroElementMenu();
}

hvnSdbMacros::~hvnSdbMacros()
{
    delete categoryMenu_;
    delete elementMenu_;
}

wxTreeCtrl* hvnSdbMacros::GetTree() const
{
    return tree_;
}

void hvnSdbMacros::SetMainWindow(wxWindow* mainWindow)
{
    tree_->mainWindow = mainWindow;
}

wxWindow* hvnSdbMacros::GetMainWindow() const
{
    return tree_->mainWindow;
}
