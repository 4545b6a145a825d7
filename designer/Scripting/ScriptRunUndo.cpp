/*
 * Remembers how long the undo history of each reachable panel is before a run and folds what was
 * added after it. The constructor fills noted_ through Note, so the object has to exist before the
 * script starts. Finish, called directly or by the destructor, works through those notes and then
 * the canvases open by that time.
 */
#include "Scripting/ScriptRunUndo.h"

#include "Scripting/DesignerScriptSession.h"

#include "Panel/Platte.h"
#include "Scripting/Facade/PanelUndo.h"

#include <algorithm>

ScriptRunUndo::ScriptRunUndo(const DesignerScriptSession& session) : session_(session)
{
    const ScriptHostWindow& window = session.HostWindow();
    if (window.Canvases)
        for (ScriptHost* canvas : window.Canvases())
            Note(canvas->GetPanel());
    if (session.CurrentFrontpanel())
        Note(session.CurrentFrontpanel()->panel);
}

ScriptRunUndo::~ScriptRunUndo()
{
    Finish();
}

void ScriptRunUndo::Note(const std::shared_ptr<Halvorn::PWCore::Platte>& panel)
{
    if (!panel)
        return;
    // The current script panel may also be on a canvas; noted twice, it would be folded twice.
    const bool known =
        std::any_of(noted_.begin(), noted_.end(), [&panel](const Noted& noted) { return noted.panel.lock() == panel; });
    if (!known)
        noted_.push_back({panel, panel->GetUndoCount()});
}

void ScriptRunUndo::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    std::vector<std::shared_ptr<Halvorn::PWCore::Platte>> folded;
    for (const Noted& noted : noted_) {
        if (const std::shared_ptr<Halvorn::PWCore::Platte> panel = noted.panel.lock()) {
            // Noted at 3 with 7 steps now, steps 4 to 7 become one.
            Scripting::NestUndosSince(*panel, noted.undoCount);
            folded.push_back(panel);
        }
    }
    const ScriptHostWindow& window = session_.HostWindow();
    if (!window.Canvases)
        return;
    for (ScriptHost* canvas : window.Canvases()) {
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas->GetPanel();
        if (panel && std::find(folded.begin(), folded.end(), panel) == folded.end()) {
            Scripting::NestUndosSince(*panel, 0);
            folded.push_back(panel);
        }
    }
}
