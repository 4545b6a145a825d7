/*
 * Both case functions return surrogate units at once and pass the C library's mapping of the
 * others through Mapped.
 */
#include "Interpreter/Text/Case.h"

#include "Interpreter/Text/Text.h"

#include <cwctype>

namespace Expr {
namespace {

char16_t Mapped(char16_t unit, std::wint_t mapped)
{
    // A result above 0xFFFF would be cut by the cast below, so the original unit is kept.
    if (mapped > 0xFFFF || IsHighSurrogate(mapped) || IsLowSurrogate(mapped))
        return unit;
    return static_cast<char16_t>(mapped);
}

} // namespace

char16_t UpperUnit(char16_t unit)
{
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
        return unit;
    return Mapped(unit, std::towupper(static_cast<std::wint_t>(unit)));
}

char16_t LowerUnit(char16_t unit)
{
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
        return unit;
    return Mapped(unit, std::towlower(static_cast<std::wint_t>(unit)));
}

} // namespace Expr
