// What the basket's built-ins and loaders need of the program that runs
// them: the extended mode, how the panel loading and the profile loading
// tell the user, and the reader of panel files. They are handed nothing but
// their interpreter, and this folder cannot see the program above it: the
// program's state derives from BasketProgram and is the interpreter's host
// (Expr::Context::SetHost), where BasketProgramOf finds it.
#pragma once

#include "Basket/PanelFacts.h"
#include "Basket/PanelLoading.h"
#include "Basket/ProfilesFile.h"

#include "Interpreter/Core/Host.h"

namespace Expr {
class Context;
}

struct BasketProgram : Expr::Host {
    // The extended mode of the "-X" start-up switch: panels with element
    // errors are accepted into the basket, and the main window shows its
    // extra controls. Clear until the start sets it.
    bool extendedMode = false;
    // How the panel loading tells the user (not owned); null: the toolkit's
    // message box, and an error's report on standard error.
    PanelLoadReporter* panelLoadReporter = nullptr;
    // What LoadProfiles shows when the profiles file cannot be read; empty:
    // the message box without parent window.
    ProfileLoadReporter profileLoadReporter;
    // The reader of panel files; without one, every panel's load error is
    // kNoPanelReader.
    PanelSource panels;
};

// The program the interpreter runs for, as the basket sees it; null when the
// interpreter has no host or one that is no BasketProgram.
BasketProgram* BasketProgramOf(const Expr::Context& interpreter);

// The panel reader of the interpreter's program; one without a reader when
// it has none.
const PanelSource& PanelsOf(const Expr::Context& interpreter);
