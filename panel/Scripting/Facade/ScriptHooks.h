// The functions through which the scripting layer reaches the application:
// the order functions, the dialogs and the making and showing of panels.
// Each script session has its own (ScriptSession.h); the application
// assigns them before the session's engine starts, which
// looks at them once: what depends on an empty hook is not offered to
// scripts. A hook may throw ScriptError.
#pragma once

#include "Scripting/Facade/DialogData.h"
#include "Scripting/Facade/Frontpanel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

class MacroFileList;

namespace Scripting {

struct ScriptHooks {
    // A new handle around a new empty panel.
    std::function<std::shared_ptr<Frontpanel>()> NewFrontpanel;
    // A new handle around a new panel of the name, thickness, width and
    // height (millimetres), material and colour.
    std::function<std::shared_ptr<Frontpanel>(const wxString& name, double thickness, double width, double height,
                                              std::int32_t material, std::int32_t colour)>
        NewFrontpanelEx;
    // Shows the handle's panel in a document window of its own; whether it
    // is shown.
    std::function<bool(const std::shared_ptr<Frontpanel>& handle)> AddFrontpanel;
    // Shows the dialog of the title and the records modally, marks the
    // records it made a control for and stores the entered values in them;
    // the identifier that ended it (5101 when it was cancelled).
    std::function<std::int32_t(const wxString& title, std::vector<Dlgelem>& records)> Dialog;
    std::function<void(const std::shared_ptr<Frontpanel>& handle, std::int32_t count)> OrderAddFrontpanel;
    std::function<void(const wxString& file, std::int32_t count)> OrderAddFrontpanelFile;
    std::function<void(const wxString& article, std::int32_t count)> OrderAddItem;
    std::function<void(const wxString& article, std::int32_t count, double length)> OrderAddItemWithLength;
    std::function<void(const wxString& remark)> OrderSetRemark;
    std::function<void()> OrderProcessQueue;
    // The program's list of open macro databases, which LoadMacro searches;
    // null (or an empty hook) for none.
    std::function<MacroFileList*()> MacroFiles;
};

class ScriptSession;

// Gives the session's panel hooks still empty their defaults: AddFrontpanel
// (DefaultAddFrontpanel of the session), NewFrontpanel
// (DefaultNewFrontpanel), NewFrontpanelEx (DefaultNewFrontpanelEx), in this
// order; the new panels are made on the session's settings record. The script interface calls it when the environment is made.
void InstallDefaultPanelHooks(ScriptSession& session);

} // namespace Scripting
