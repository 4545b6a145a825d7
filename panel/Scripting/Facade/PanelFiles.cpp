/*
 * Loads panel files and inserts library macros for a script session. Both functions work through
 * hooks of the session that may be unset, and both meet at its current script panel: loading a
 * file replaces that panel, while inserting a macro needs one. Failure is reported in two ways, so
 * callers must handle both: an unreadable panel file gives a log entry and null, a macro that is
 * not found throws ScriptError.
 */
#include "Scripting/Facade/PanelFiles.h"

#include "Macro/MacroFileList.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"

#include <exception>

#include <wx/log.h>

namespace Scripting {

std::shared_ptr<Frontpanel> LoadFrontpanel(ScriptSession& session, const wxString& path, const wxString& name)
{
    const ScriptHooks& hooks = session.Hooks();
    std::shared_ptr<Frontpanel> handle =
        hooks.NewFrontpanel ? hooks.NewFrontpanel() : DefaultNewFrontpanel(session.GetProgramSettings());
    if (!handle || !handle->panel)
        return nullptr;
    // Handed to the reader with the path and applied to the panel only after the load has come
    // through without an exception.
    Halvorn::PWCore::PanelInfoBlock block{};
    try {
        handle->panel->LoadFromFile(path, block);
    } catch (const Halvorn::PWCore::TLoadError& failure) {
        const wxString text = Halvorn::JoinTexts(failure, " ");
        wxLogError("LoadFrontpanel(%s): load error %d%s", path, failure.GetCode(), text.empty() ? "" : ": " + text);
        return nullptr;
    } catch (const Halvorn::Goof& failure) {
        wxLogError("LoadFrontpanel(%s): %s", path, Halvorn::JoinTexts(failure, " "));
        return nullptr;
    } catch (const std::exception& failure) {
        wxLogError("LoadFrontpanel(%s): %s", path, wxString::FromUTF8(failure.what()));
        return nullptr;
    }
    Halvorn::PWCore::Platte::ApplyPanelInfo(*handle->panel, block, true);
    handle->name = name;
    // Made current as the last step, so each early return above leaves the session with the panel
    // it had before.
    session.SetCurrentFrontpanel(handle);
    return handle;
}

std::unique_ptr<Element> LoadMacro(ScriptSession& session, const wxString& path)
{
    const ScriptHooks& hooks = session.Hooks();
    MacroFileList* listed = hooks.MacroFiles ? hooks.MacroFiles() : nullptr;
    if (listed == nullptr)
        throw ScriptError(wxString::Format("Macro not found: %s", path));
    MacroFileList& files = *listed;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A database that could not be opened holds no macro.
        if (!files[i].IsOpen())
            continue;
        // Asked for only once an open database turns up. With two closed databases and no current
        // panel the script therefore gets "Macro not found", not the message about the missing
        // panel.
        const std::shared_ptr<Frontpanel> current = RequireCurrentPanel(session);
        Halvorn::PWCore::Element* element = files[i].InsertMacroByPath(path, current->panel, std::nullopt, true);
        if (element != nullptr)
            return MakeElementFromElement(session, element);
    }
    throw ScriptError(wxString::Format("Macro not found: %s", path));
}

} // namespace Scripting
