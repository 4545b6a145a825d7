// The design program's commands, each declared once as an action: its id,
// menu label with accelerator, toolbar images, help text and its enabling
// and check conditions on the current page and the main window. What an
// action does is no part of its declaration: the main window's command
// objects bind the operations to the actions they carry out, and the
// actions of the macro side bar's and the 3D window's menus and tools are
// carried out by those windows.
#pragma once

#include "MainWin/Actions/PageState.h"

#include <functional>
#include <optional>
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

// A state the refresh gives an item on the page's state; nullopt leaves the
// item as it is.
using ActionCondition = std::function<std::optional<bool>(const PageState&)>;

struct Action {
    int id = 0;
    // The menu label: German with its mnemonic and, after a tab, the
    // accelerator in German key words; null for a tool without menu item.
    const char* label = nullptr;
    wxItemKind kind = wxITEM_NORMAL;
    // The toolbar images below "Images/Toolbar/" (the engraving shapes'
    // drop-down shows the normal one); a null disabled image is derived.
    const char* icon = nullptr;
    const char* disabledIcon = nullptr;
    // The tool's short help, translated when shown.
    const char* help = nullptr;
    // The bare name a menu without mnemonics and keys shows (the engraving
    // shapes' drop-down).
    const char* shortLabel = nullptr;
    // The states a menu item has when its menu is built.
    bool startsDisabled = false;
    bool startsChecked = false;
    // The refresh's enabling, check (menus) or pressed (toolbar) state and
    // the label by the page; empty: not set by the refresh. Every check and
    // radio item of the main window has its check condition.
    ActionCondition enabled{};
    ActionCondition checked{};
    std::function<wxString(const PageState&)> stateLabel{};
};

// Every action, in the order the command states are set.
const std::vector<Action>& AllActions();
// The action of the id; null when no action has it.
const Action* FindAction(int id);

// The action's translated menu label in the toolkit's key names.
wxString ActionMenuLabel(const Action& action);
