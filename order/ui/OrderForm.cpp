#include "ui/OrderForm.h"

#include <utility>

namespace {

OrderFormFactory& Factory()
{
    static OrderFormFactory factory;
    return factory;
}

} // namespace

void SetOrderFormFactory(OrderFormFactory factory)
{
    Factory() = std::move(factory);
}

const OrderFormFactory& GetOrderFormFactory()
{
    return Factory();
}
