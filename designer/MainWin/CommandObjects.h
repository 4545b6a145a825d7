// The main window's command objects, one per area of its commands, made
// with the window. Each says in its BindActions, in one place, which action
// runs which of its operations, as a tool of KiCad's does in its
// setTransitions().
#pragma once

#include "MainWin/EditCommands.h"
#include "MainWin/FileCommands.h"
#include "MainWin/HelpCommands.h"
#include "MainWin/OrderCommands.h"
#include "MainWin/ScriptCommands.h"
#include "MainWin/ToolCommands.h"
#include "MainWin/ViewCommands.h"

class ActionBindings;
class MainFrame;

struct CommandObjects {
    explicit CommandObjects(MainFrame& frame)
        : files(frame), edit(frame), view(frame), tools(frame), orders(frame), help(frame), scripts(frame)
    {
    }

    // Binds the actions of every command object.
    void BindActions(ActionBindings& bindings)
    {
        files.BindActions(bindings);
        edit.BindActions(bindings);
        view.BindActions(bindings);
        tools.BindActions(bindings);
        orders.BindActions(bindings);
        help.BindActions(bindings);
        scripts.BindActions(bindings);
    }

    FileCommands files;
    EditCommands edit;
    ViewCommands view;
    ToolCommands tools;
    OrderCommands orders;
    HelpCommands help;
    ScriptCommands scripts;
};
