// The entries of the context's binding stacks and of its call trace.
#pragma once

#include "Interpreter/Core/Object.h"

namespace Expr {

// A variable binding (symbol, value), or a function binding (symbol, FUNCTION).
struct Binding {
    Symbol* symbol = nullptr;
    Object* value = nullptr;
};

// One call in progress: the function and its evaluated argument list.
struct CallFrame {
    Function* function = nullptr;
    Object* arguments = nullptr;
};

} // namespace Expr
