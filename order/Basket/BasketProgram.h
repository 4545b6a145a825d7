// What the basket's built-ins and loaders need of the program that runs
// them: the extended mode, how the panel loading and the profile loading
// tell the user, the reader of panel files, the attachments of a basket file
// not yet confirmed, the work factor of new profile keys and the credential
// store's answer for the profiles' key. They are handed nothing but
// their interpreter, and this folder cannot see the program above it: the
// program's state derives from BasketProgram and is the interpreter's host
// (Expr::Context::SetHost), where BasketProgramOf finds it.
#pragma once

#include "Basket/PanelFacts.h"
#include "Basket/PanelLoading.h"
#include "Basket/ProfileSeal.h"
#include "Basket/ProfileStoreKey.h"
#include "Basket/ProfilesFile.h"

#include "Interpreter/Core/Host.h"

#include <cstdint>
#include <set>

namespace Expr {
class Context;
struct Object;
} // namespace Expr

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
    // The attachments read from a basket file and not yet confirmed, by
    // their lists in ATTACHED-FILES (AttachedFiles.h; interpreter objects
    // live as long as the interpreter).
    std::set<const Expr::Object*> unconfirmedAttachments;
    // The work factor new profile keys are derived with.
    ProfileWorkFactor profileWorkFactor;
    // The credential store's answer for the key of the profiles without a
    // password, asked once in the program's run so that the keyring prompts
    // once.
    ProfileStoreAnswer profileStoreKey;
};

// The program the interpreter runs for, as the basket sees it; null when the
// interpreter has no host or one that is no BasketProgram.
BasketProgram* BasketProgramOf(const Expr::Context& interpreter);

// The work factor new profile keys of the interpreter's program are derived
// with; kProfileWorkFactor without a program.
std::uint32_t ProfileWorkFactorOf(const Expr::Context& interpreter);

// The panel reader of the interpreter's program; one without a reader when
// it has none.
const PanelSource& PanelsOf(const Expr::Context& interpreter);
