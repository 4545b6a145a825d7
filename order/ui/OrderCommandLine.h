// The command lines that reach the ordering program: its own arguments at
// start-up, and what the messaging service delivers from a second instance
// or the design program (peers of the same user only). "--eval=" runs one
// interpreter expression; every other argument goes to the order form,
// which adds a panel file (".plw") or loads a basket file (".pwb") and
// passes over anything else ("-X", "-nogc", the end marker of a batch),
// and the form's window is brought to the front.
#pragma once

#include "Messaging/InstanceIPC.h"

namespace Expr {
class Context;
}
class OrderForm;

class OrderCommandLine : public hvnPLWServerInterface {
public:
    // The interpreter "--eval=" runs in; null until the program has one.
    void SetInterpreter(Expr::Context* interpreter) { interpreter_ = interpreter; }
    // The form whose basket views show a change; null until it exists.
    void SetForm(OrderForm* form) { form_ = form; }
    OrderForm* GetForm() const { return form_; }

    void ProcessCmdLine(const wxString& argument) override;

private:
    Expr::Context* interpreter_ = nullptr;
    OrderForm* form_ = nullptr;
};
