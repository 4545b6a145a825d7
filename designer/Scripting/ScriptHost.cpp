// The current script panel, kept for the scripting windows, and the main
// window's part of the host.
#include "ScriptHost.h"

#include "Panel/Platte.h"

namespace {

struct ScriptPanel {
    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    wxString name;
    ScriptHost* canvas = nullptr;
};

ScriptPanel& Current()
{
    static ScriptPanel current;
    return current;
}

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
    ScriptPanel& current = Current();
    current.panel = std::move(panel);
    current.name = documentName;
    current.canvas = canvas;
}

std::shared_ptr<Halvorn::PWCore::Platte> ScriptFrontpanel()
{
    return Current().panel;
}

wxString ScriptFrontpanelName()
{
    return Current().name;
}

ScriptHost* ScriptFrontpanelCanvas()
{
    return Current().canvas;
}

void ForgetScriptCanvas(const ScriptHost* canvas)
{
    if (Current().canvas == canvas)
        Current().canvas = nullptr;
}
