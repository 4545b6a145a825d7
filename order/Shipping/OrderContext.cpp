/*
 * An order context ties itself to an interpreter, as its host, and to a settings record, through
 * the library entries. Both public constructors lead to the private one, and the destructor undoes
 * both ties, so interpreter and record must still exist then.
 */
#include "Shipping/OrderContext.h"

#include "Shipping/ShippingMaster.h"

#include "UI/HelpController.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"

#include <utility>

#include <wx/config.h>
#include <wx/intl.h>

#include <wx/log.h>

ProgramFront::~ProgramFront() = default;

OrderContext::OrderContext(Expr::Context& interpreter)
    : OrderContext(interpreter, std::make_unique<GlobalSettingsRecord>(), nullptr)
{
}

OrderContext::OrderContext(Expr::Context& interpreter, GlobalSettingsRecord& programSettings)
    : OrderContext(interpreter, nullptr, &programSettings)
{
}

OrderContext::OrderContext(Expr::Context& interpreter, std::unique_ptr<GlobalSettingsRecord> own,
                           GlobalSettingsRecord* handed)
    : ownSettings_(std::move(own)), interpreter(interpreter),
      programSettings(handed != nullptr ? *handed : *ownSettings_)
{
    programSettings.LibraryEntries = &libraryEntries;
    interpreter.SetHost(this);
}

OrderContext::~OrderContext()
{
    // Goes first, while the host and the members are still in place.
    shipping.reset();
    // Another context may have taken over the interpreter or the record meanwhile; its entries
    // stay.
    if (interpreter.GetHost() == this)
        interpreter.SetHost(nullptr);
    if (programSettings.LibraryEntries == &libraryEntries)
        programSettings.LibraryEntries = nullptr;
}

void OrderContext::ReportError(const Expr::Exn& error) const
{
    if (errorReporter)
        errorReporter(error);
    else
        wxLogError("%s", Expr::ToWxString(error.Message()));
}

OrderContext* OrderContextOf(const Expr::Context& interpreter)
{
    // Also null when the host is of another type.
    return dynamic_cast<OrderContext*>(interpreter.GetHost());
}
