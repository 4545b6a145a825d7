/*
 * Finds the program behind an interpreter by casting its host, and falls back to defaults when
 * that cast gives null.
 */
#include "Basket/BasketProgram.h"

#include "Interpreter/Core/Context.h"

BasketProgram* BasketProgramOf(const Expr::Context& interpreter)
{
    return dynamic_cast<BasketProgram*>(interpreter.GetHost());
}

std::uint32_t ProfileWorkFactorOf(const Expr::Context& interpreter)
{
    const BasketProgram* program = BasketProgramOf(interpreter);
    return program != nullptr ? program->profileWorkFactor.Get() : kProfileWorkFactor;
}

const PanelSource& PanelsOf(const Expr::Context& interpreter)
{
    // Static because the function returns a reference, which must outlive the call.
    static const PanelSource none;
    const BasketProgram* program = BasketProgramOf(interpreter);
    return program != nullptr ? program->panels : none;
}
