#include "Interpreter/Core/Builtins.h"

namespace Expr {

void BuiltinTable::AddNative(std::u16string_view name, std::u16string_view lambdaList, NativeRoutine routine, int flag)
{
    entries_.push_back(Entry{std::u16string(name), std::u16string(lambdaList), routine, nullptr, flag});
}

void BuiltinTable::AddSpecial(std::u16string_view name, SpecialRoutine routine, int flag)
{
    entries_.push_back(Entry{std::u16string(name), std::u16string(), nullptr, routine, flag});
}

void BuiltinTable::AddSource(std::u16string_view text)
{
    sources_.emplace_back(text);
}

void BuiltinTable::Clear()
{
    entries_.clear();
    sources_.clear();
}

BuiltinTable& HostBuiltins()
{
    static BuiltinTable table;
    return table;
}

} // namespace Expr
