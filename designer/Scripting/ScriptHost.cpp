// The current script panel as the document canvases set it, and the main
// window's part of the host.
#include "ScriptHost.h"

#include "Panel/Platte.h"
#include "Scripting/Facade/CurrentFrontpanel.h"
#include "Scripting/FrontpanelExt.h"

namespace {

ScriptHostWindow& HostWindow()
{
    static ScriptHostWindow window;
    return window;
}

} // namespace

void InstallScriptHostWindow(ScriptHostWindow window)
{
    HostWindow() = std::move(window);
}

const ScriptHostWindow& GetScriptHostWindow()
{
    return HostWindow();
}

void SetScriptFrontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& documentName,
                         ScriptHost* canvas)
{
    if (!panel) {
        Scripting::ClearCurrentFrontpanel();
        return;
    }
    const std::shared_ptr<Scripting::Frontpanel>& current = Scripting::CurrentFrontpanel;
    if (current && current->busy) {
        current->name = documentName;
        return;
    }
    auto handle = std::make_shared<Halvorn::Scripting::FrontpanelExt>(std::move(panel), documentName);
    handle->canvas = canvas;
    Scripting::CurrentFrontpanel = handle;
}

std::shared_ptr<Halvorn::PWCore::Platte> ScriptFrontpanel()
{
    return Scripting::CurrentFrontpanel ? Scripting::CurrentFrontpanel->panel : nullptr;
}

wxString ScriptFrontpanelName()
{
    return Scripting::CurrentFrontpanel ? Scripting::CurrentFrontpanel->name : wxString();
}

ScriptHost* ScriptFrontpanelCanvas()
{
    const auto* handle = dynamic_cast<const Halvorn::Scripting::FrontpanelExt*>(Scripting::CurrentFrontpanel.get());
    return handle != nullptr ? handle->canvas : nullptr;
}

void ForgetScriptCanvas(const ScriptHost* canvas)
{
    auto* handle = dynamic_cast<Halvorn::Scripting::FrontpanelExt*>(Scripting::CurrentFrontpanel.get());
    if (handle != nullptr && handle->canvas == canvas)
        handle->canvas = nullptr;
}
