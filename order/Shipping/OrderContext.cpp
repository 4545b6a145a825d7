#include "Shipping/OrderContext.h"

#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

// The one program context the host built-ins reach: their routines are
// plain functions of the interpreter and carry no data of their own.
OrderContext* attached = nullptr;

} // namespace

OrderContext::OrderContext(Expr::Context& interpreter) : interpreter(interpreter), programSettings(GlobalSettings)
{
    attached = this;
}

OrderContext::~OrderContext()
{
    shipping.reset();
    if (attached == this)
        attached = nullptr;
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
    return attached != nullptr && &attached->interpreter == &interpreter ? attached : nullptr;
}
