/*
 * Holds one process-wide context pointer, null until set; nothing here owns it.
 */
#include "Interpreter/Core/Application.h"

namespace {
Expr::Context* applicationContext = nullptr;
}

Expr::Context* GetExprContext()
{
    return applicationContext;
}

void SetExprContext(Expr::Context* context)
{
    applicationContext = context;
}
