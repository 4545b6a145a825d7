#include "Shipping/OrderContext.h"

#include "Shipping/ShippingMaster.h"

#include "Other/DetachedSettings.h"
#include "UI/HelpController.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"

#include <utility>

#include <wx/config.h>
#include <wx/intl.h>

#include <wx/log.h>

namespace {

// The one program context the host built-ins reach: their routines are
// plain functions of the interpreter and carry no data of their own.
OrderContext* attached = nullptr;

} // namespace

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
      programSettings(handed != nullptr ? *handed : *ownSettings_),
      previousDetached_(InstallDetachedSettings(&programSettings))
{
    attached = this;
}

OrderContext::~OrderContext()
{
    shipping.reset();
    if (attached == this)
        attached = nullptr;
    InstallDetachedSettings(previousDetached_);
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
