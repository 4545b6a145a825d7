#include "ui/OrderFront.h"

OrderFront* OrderFrontOf(const Expr::Context& interpreter)
{
    OrderContext* program = OrderContextOf(interpreter);
    return program != nullptr ? dynamic_cast<OrderFront*>(program->front) : nullptr;
}

OrderForm* OrderWindowOf(const Expr::Context& interpreter)
{
    const OrderFront* front = OrderFrontOf(interpreter);
    return front != nullptr ? front->GetMainWin() : nullptr;
}
