#include "Interpreter/Core/ScratchScope.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"

#include <exception>

namespace Expr {

ScratchScope::ScratchScope(Context& context)
    : begun_(Scratch::Begin(context.VariableBindings().size())), exceptions_(std::uncaught_exceptions())
{
}

ScratchScope::~ScratchScope()
{
    // An error carries what it names (and its call trace) beyond the scope.
    if (begun_)
        Scratch::End(std::uncaught_exceptions() > exceptions_);
}

bool ScratchScope::Releasing() const
{
    return begun_ && Scratch::open != 0;
}

} // namespace Expr
