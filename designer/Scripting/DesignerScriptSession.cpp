#include "Scripting/DesignerScriptSession.h"

#include "Panel/Platte.h"
#include "Scripting/FrontpanelExt.h"

#include <wx/window.h>

DesignerScriptSession::DesignerScriptSession(const GlobalSettingsRecord& programSettings)
    : Scripting::ScriptSession(programSettings)
{
}

void DesignerScriptSession::SetScriptFrontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel,
                                                const wxString& documentName, ScriptHost* canvas)
{
    if (!panel) {
        ClearCurrentFrontpanel();
        return;
    }
    const std::shared_ptr<Scripting::Frontpanel>& current = CurrentFrontpanel();
    if (current && current->busy) {
        current->name = documentName;
        return;
    }
    auto handle = std::make_shared<Halvorn::Scripting::FrontpanelExt>(std::move(panel), documentName);
    handle->session = this;
    handle->canvas = canvas;
    SetCurrentHandle(std::move(handle));
}

std::shared_ptr<Halvorn::PWCore::Platte> DesignerScriptSession::ScriptFrontpanel() const
{
    const std::shared_ptr<Scripting::Frontpanel>& current = CurrentFrontpanel();
    return current ? current->panel : nullptr;
}

wxString DesignerScriptSession::ScriptFrontpanelName() const
{
    const std::shared_ptr<Scripting::Frontpanel>& current = CurrentFrontpanel();
    return current ? current->name : wxString();
}

ScriptHost* DesignerScriptSession::ScriptFrontpanelCanvas() const
{
    const auto* handle = dynamic_cast<const Halvorn::Scripting::FrontpanelExt*>(CurrentFrontpanel().get());
    return handle != nullptr ? handle->canvas : nullptr;
}

void ReportScriptEditorFocus(const DesignerScriptSession* session, bool acceleratorsWanted)
{
    if (session != nullptr && session->HostWindow().SetScriptEditorFocus)
        session->HostWindow().SetScriptEditorFocus(acceleratorsWanted);
}

void DesignerScriptSession::ForgetScriptCanvas(const ScriptHost* canvas)
{
    auto* handle = dynamic_cast<Halvorn::Scripting::FrontpanelExt*>(CurrentFrontpanel().get());
    if (handle != nullptr && handle->canvas == canvas)
        handle->canvas = nullptr;
}

void DesignerScriptSession::SetDialogParent(wxWindow* parent)
{
    dialogParent_ = parent;
}
