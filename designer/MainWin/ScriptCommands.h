// The main window's script commands: the script manager ("Skripte") and the
// buttons of the script toolbar, one per section of the scripts file
// "Skripte" in the configuration folder, each running its script.
#pragma once

#include "MainWin/ScriptButton.h"

#include <map>

class ActionBindings;
class MainFrame;
class wxAuiToolBar;
class wxCommandEvent;

class ScriptCommands {
public:
    explicit ScriptCommands(MainFrame& frame) : frame_(frame) {}

    // Which action runs which operation.
    void BindActions(ActionBindings& bindings);

    // Adds a tool to the toolbar for every section of the scripts file, ids
    // from 11400 on, and binds it to its script; a scripts file that cannot
    // be read is told in a box and adds no more buttons.
    void CreateButtons(wxAuiToolBar& toolbar, ActionBindings& bindings);
    // The buttons by tool id.
    const std::map<int, ScriptButton>& Buttons() const { return buttons_; }

private:
    // Runs the script of the button: from the user's script folder, else
    // the program's ("Das Skript konnte nicht gefunden werden: %s" when
    // neither has it), at most 1 MiB read as UTF-8, its dialogs over the
    // main window; then the current canvas is repainted.
    void OnToolScriptClick(wxCommandEvent& event);

    MainFrame& frame_;
    std::map<int, ScriptButton> buttons_;
};
