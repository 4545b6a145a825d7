// The host built-ins of the dialog tests: the dialog built-ins, which the
// program enters into the table it hands its interpreter.
#pragma once

#include "ui/DialogBuiltins.h"

#include "Interpreter/Core/Builtins.h"

namespace TestSupport {

inline const Expr::BuiltinTable& DialogHost()
{
    static const Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        Expr::RegisterDialogBuiltins(t);
        return t;
    }();
    return table;
}

} // namespace TestSupport
