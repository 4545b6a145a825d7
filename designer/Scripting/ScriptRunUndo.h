// One script run, one undo step: what a run of the script windows adds to
// the undo history of a panel, element by element, is folded into one step
// once the run ends, however it ends, so that one undo takes back the whole
// run, as one undo takes back a paste.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {
class Platte;
}

class DesignerScriptSession;

class ScriptRunUndo {
public:
    // Notes the undo counts of the panels a run in the session can reach:
    // the open documents' of its host window and its current script
    // panel's. The session must outlive the step.
    explicit ScriptRunUndo(const DesignerScriptSession& session);
    // Finish, when it has not run.
    ~ScriptRunUndo();
    ScriptRunUndo(const ScriptRunUndo&) = delete;
    ScriptRunUndo& operator=(const ScriptRunUndo&) = delete;

    // Folds, for each noted panel that is still there, the steps recorded
    // since its count was noted into one (nothing for fewer than two), and
    // for each open document's panel that was not noted (a page the run
    // opened) its whole history. Once; later calls do nothing.
    void Finish();

private:
    struct Noted {
        std::weak_ptr<Halvorn::PWCore::Platte> panel;
        std::int32_t undoCount = 0;
    };
    void Note(const std::shared_ptr<Halvorn::PWCore::Platte>& panel);

    const DesignerScriptSession& session_;
    std::vector<Noted> noted_;
    bool finished_ = false;
};
