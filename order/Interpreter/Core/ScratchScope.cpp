#include "Interpreter/Core/ScratchScope.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/ObjectArena.h"

#include <exception>

namespace Expr {

ScratchScope::ScratchScope(Context& context)
    : arena_(ObjectArena::ThisThread()), begun_(arena_.BeginScope(context, context.VariableBindings().size())),
      exceptions_(std::uncaught_exceptions())
{
}

ScratchScope::~ScratchScope()
{
    // An error carries what it names (and its call trace) beyond the scope.
    if (begun_)
        arena_.EndScope(std::uncaught_exceptions() > exceptions_);
}

bool ScratchScope::Releasing() const
{
    return begun_ && arena_.OpenScope() != 0;
}

} // namespace Expr
