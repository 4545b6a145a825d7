#include "ui/OrderCommandLine.h"

#include "ui/DialogPrompts.h"
#include "ui/OrderForm.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"

#include "Other/WindowState.h"

#include <wx/frame.h>
#include <wx/log.h>

void OrderCommandLine::ProcessCmdLine(const wxString& argument)
{
    wxString expression;
    if (argument.StartsWith("--eval=", &expression)) {
        // The panels that came before are in the basket, refreshed, first.
        if (form_ != nullptr)
            form_->FinishIntake();
        Expr::Context* context = interpreter_;
        if (context == nullptr) {
            wxLogError("ProcessCmdLine: no context yet");
            return;
        }
        // One form; what follows it is not read. Its effects before an error
        // stay, and the window is neither raised nor refreshed: the sender's
        // forms refresh the views themselves.
        try {
            Expr::Object* form = context->ReadFromString(expression);
            if (form != nullptr && form != context->EofObject())
                context->eval(form);
        } catch (const Expr::Exn& error) {
            wxLogError("%s",
                       WithDetail(TranslatedText("Ein Befehl an das Bestellprogramm konnte nicht ausgeführt werden."),
                                  "ProcessCmdLine: eval error: " + Expr::ToWxString(error.Message())));
        }
        return;
    }
    if (form_ == nullptr)
        return;
    form_->ProcessCmdLineFile(argument);
    BringToFront(form_->GetFrame());
}
