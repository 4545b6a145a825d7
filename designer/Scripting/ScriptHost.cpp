// The current script panel as the document canvases set it, and the main
// window's part of the host.
#include "ScriptHost.h"

#include "Panel/Platte.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/FrontpanelExt.h"

namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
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

// Null when no session function is installed or when it gives none; the functions below then act
// as if there were no current panel.
Scripting::ScriptSession* HostScriptSession()
{
    return HostWindow().Session ? HostWindow().Session() : nullptr;
}

namespace {

// The current panel's handle of the host's session; empty without one.
std::shared_ptr<Scripting::Frontpanel> CurrentHandle()
{
    Scripting::ScriptSession* session = HostScriptSession();
    return session != nullptr ? session->CurrentFrontpanel() : nullptr;
}

} // namespace

void SetScriptFrontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& documentName,
                         ScriptHost* canvas)
{
    Scripting::ScriptSession* session = HostScriptSession();
    if (session == nullptr)
        return;
    if (!panel) {
        session->ClearCurrentFrontpanel();
        return;
    }
    const std::shared_ptr<Scripting::Frontpanel>& current = session->CurrentFrontpanel();
    // A busy handle stays the current one and takes only the new name; the panel and canvas passed
    // in are ignored.
    if (current && current->busy) {
        current->name = documentName;
        return;
    }
    // A new handle each time, so whoever still holds the previous one keeps its panel. The canvas
    // is set before the session receives the handle.
    auto handle = std::make_shared<Halvorn::Scripting::FrontpanelExt>(std::move(panel), documentName);
    handle->canvas = canvas;
    session->SetCurrentHandle(std::move(handle));
}

std::shared_ptr<Halvorn::PWCore::Platte> ScriptFrontpanel()
{
    const std::shared_ptr<Scripting::Frontpanel> current = CurrentHandle();
    return current ? current->panel : nullptr;
}

wxString ScriptFrontpanelName()
{
    const std::shared_ptr<Scripting::Frontpanel> current = CurrentHandle();
    return current ? current->name : wxString();
}

ScriptHost* ScriptFrontpanelCanvas()
{
    const std::shared_ptr<Scripting::Frontpanel> current = CurrentHandle();
    // Gives null both for no current handle and for a handle of another type, which has no canvas.
    const auto* handle = dynamic_cast<const Halvorn::Scripting::FrontpanelExt*>(current.get());
    return handle != nullptr ? handle->canvas : nullptr;
}

void ForgetScriptCanvas(const ScriptHost* canvas)
{
    const std::shared_ptr<Scripting::Frontpanel> current = CurrentHandle();
    auto* handle = dynamic_cast<Halvorn::Scripting::FrontpanelExt*>(current.get());
    // The handle holds a plain pointer and does not keep the canvas alive. The comparison above
    // protects a newer canvas: if B has replaced A, forgetting A leaves B in place.
    if (handle != nullptr && handle->canvas == canvas)
        handle->canvas = nullptr;
}
