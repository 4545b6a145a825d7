// What the built-ins that act on the order window or send, the article views
// and the dialogs they open need of the application that runs their
// interpreter: its order window and its sending. The application implements
// it and hands itself to its context (OrderContext::front), where they find
// it through their interpreter.
#pragma once

#include "Shipping/OrderContext.h"

#include <wx/string.h>

namespace Expr {
class Context;
}
class OrderForm;

class OrderFront : public ProgramFront {
public:
    // The order window; null while there is none.
    virtual OrderForm* GetMainWin() const = 0;
    // Opens the progress dialog and starts the upload of an existing archive
    // (an order, else a quotation request).
    virtual void StartUploadWithProgress(const wxString& archivePath, bool isOrder) = 0;
};

// The application of the interpreter's program context; null without a
// context or without an application.
OrderFront* OrderFrontOf(const Expr::Context& interpreter);
// The order window of the interpreter's application; null without one.
OrderForm* OrderWindowOf(const Expr::Context& interpreter);
