#include "MainWin/MainScriptHost.h"

#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"

#include "Scripting/ScriptEditorFocus.h"

#include <memory>
#include <vector>

#include <wx/aui/auibook.h>

ScriptHostWindow MainScriptHost()
{
    ScriptHostWindow host;
    host.Window = [] { return static_cast<wxWindow*>(TheMainFrame); };
    host.Canvases = [] {
        std::vector<ScriptHost*> canvases;
        for (hvnCanvasPlatte* canvas : OpenCanvases().Canvases())
            canvases.push_back(canvas);
        return canvases;
    };
    host.ActiveCanvas = [] { return static_cast<ScriptHost*>(CurrentCanvas); };
    host.UpdateErrorPane = [](ScriptHost* canvas) {
        if (TheMainFrame != nullptr)
            TheMainFrame->UpdateErrorPane(dynamic_cast<hvnCanvasPlatte*>(canvas));
    };
    host.Icon = [] { return TheMainFrame != nullptr ? TheMainFrame->GetIcon() : wxIcon(); };
    // The tab text as the notebook shows it.
    host.PageTitle = [](ScriptHost* canvas) {
        auto* page = dynamic_cast<hvnCanvasPlatte*>(canvas);
        if (TheMainFrame == nullptr || page == nullptr)
            return wxString();
        const int index = TheMainFrame->GetNotebook()->GetPageIndex(page);
        return index == wxNOT_FOUND ? wxString()
                                    : TheMainFrame->GetNotebook()->GetPageText(static_cast<std::size_t>(index));
    };
    host.UpdatePageTitle = [](ScriptHost* canvas) {
        if (TheMainFrame != nullptr)
            TheMainFrame->UpdatePageTitle(dynamic_cast<hvnCanvasPlatte*>(canvas));
    };
    host.AddCanvasPage = [](const wxString& name, bool untitled,
                            const std::shared_ptr<Halvorn::PWCore::Platte>& panel) -> ScriptHost* {
        return TheMainFrame != nullptr ? TheMainFrame->AddCanvasPage(name, untitled, panel) : nullptr;
    };
    host.SetFrameTitle = [](const wxString& documentName) {
        if (TheMainFrame != nullptr)
            TheMainFrame->SetFrameTitle(documentName);
    };
    host.UpdateCommandStates = [] {
        if (TheMainFrame != nullptr)
            TheMainFrame->UpdateCommandStates();
    };
    // The same handler the script editors report their focus to.
    host.SetScriptEditorFocus = &::SetScriptEditorFocus;
    host.Webshop = [] { return TheMainFrame != nullptr ? &TheMainFrame->GetWebshop() : nullptr; };
    return host;
}
