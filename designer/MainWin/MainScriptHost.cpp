/*
 * Wraps the main window's operations in a record of closures, so that the scripting windows can
 * call them without depending on MainFrame. The closures made here share one kind of weak
 * reference and test it at the time of the call. Canvases cross this border as ScriptHost pointers
 * and are cast back to hvnCanvasPlatte on the way in.
 */
#include "MainWin/MainScriptHost.h"

#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"

#include <memory>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/weakref.h>

ScriptHostWindow MainScriptHost(MainFrame& frame)
{
    // Copied into the closures, so none refers to this local. It turns null when the window's
    // wxEvtHandler base is destroyed, which is after the body of ~MainFrame; that destructor can
    // therefore still compare Window() with itself.
    const wxWeakRef<MainFrame> main(&frame);
    ScriptHostWindow host;
    host.Window = [main] { return static_cast<wxWindow*>(main.get()); };
    host.Canvases = [main] {
        std::vector<ScriptHost*> canvases;
        if (main)
            for (hvnCanvasPlatte* canvas : main->OpenCanvases().Canvases())
                canvases.push_back(canvas);
        return canvases;
    };
    host.ActiveCanvas = [main] { return main ? static_cast<ScriptHost*>(main->ActiveCanvas()) : nullptr; };
    // A null canvas, or a host that is no hvnCanvasPlatte, casts to null, and UpdateErrorPane then
    // empties and hides the pane.
    host.UpdateErrorPane = [main](ScriptHost* canvas) {
        if (main)
            main->UpdateErrorPane(dynamic_cast<hvnCanvasPlatte*>(canvas));
    };
    host.Icon = [main] { return main ? main->GetIcon() : wxIcon(); };
    // The tab text as the notebook shows it.
    host.PageTitle = [main](ScriptHost* canvas) {
        auto* page = dynamic_cast<hvnCanvasPlatte*>(canvas);
        if (!main || page == nullptr)
            return wxString();
        // A canvas that is not a notebook page gives wxNOT_FOUND (-1), which must be caught before
        // the cast to an unsigned index.
        const int index = main->GetNotebook()->GetPageIndex(page);
        return index == wxNOT_FOUND ? wxString() : main->GetNotebook()->GetPageText(static_cast<std::size_t>(index));
    };
    host.UpdatePageTitle = [main](ScriptHost* canvas) {
        if (main)
            main->UpdatePageTitle(dynamic_cast<hvnCanvasPlatte*>(canvas));
    };
    host.AddCanvasPage = [main](const wxString& name, bool untitled,
                                const std::shared_ptr<Halvorn::PWCore::Platte>& panel) -> ScriptHost* {
        return main ? main->AddCanvasPage(name, untitled, panel) : nullptr;
    };
    host.SetFrameTitle = [main](const wxString& documentName) {
        if (main)
            main->SetFrameTitle(documentName);
    };
    host.UpdateCommandStates = [main] {
        if (main)
            main->UpdateCommandStates();
    };
    // The same handler the script editors report their focus to.
    host.SetScriptEditorFocus = ScriptEditorFocusOn(frame);
    host.Webshop = [main] { return main ? &main->GetWebshop() : nullptr; };
    return host;
}
