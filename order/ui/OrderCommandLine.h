// The command lines that reach the ordering program: its own arguments at
// start-up, those a second instance forwards and those the design program
// sends. "--eval=" runs an interpreter expression, a panel file (".plw") is
// added to the basket, a basket file (".pwb") is loaded; anything else
// ("-X", "-nogc", the end marker of a batch) is passed over.
#pragma once

#include "Messaging/InstanceIPC.h"

class OrderForm;

class OrderCommandLine : public hvnPLWServerInterface {
public:
    // The form whose basket views show a change; null until it exists.
    void SetForm(OrderForm* form) { form_ = form; }
    OrderForm* GetForm() const { return form_; }

    void ProcessCmdLine(const wxString& argument) override;

private:
    OrderForm* form_ = nullptr;
};
