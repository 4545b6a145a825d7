#include "ExprBuiltins.h"
#include "ExprInteractionBuiltins.h"

namespace Expr {

void BuiltinTable::AddNative(std::u16string_view name, std::u16string_view lambdaList, NativeRoutine routine,
                             int flag)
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

void RegisterInterpreterBuiltins(BuiltinTable& table)
{
    RegisterSymbolBuiltins(table);
    RegisterEvalBuiltins(table);
    RegisterReadBuiltins(table);
    RegisterPrintBuiltins(table);
    RegisterFormatBuiltins(table);
    RegisterLogicBuiltins(table);
    RegisterSpecialForms(table);
    RegisterLoadBuiltins(table);
    RegisterListBuiltins(table);
    RegisterNumberBuiltins(table);
    RegisterStringBuiltins(table);
    RegisterVectorBuiltins(table);
    RegisterBufferBuiltins(table);
    RegisterFileBuiltins(table);
    RegisterMemoryBuiltins(table);
    RegisterSystemBuiltins(table);
    RegisterInteractionBuiltins(table);

    // Predicates written in the language itself; they are read and evaluated
    // once DEFUN, QUOTE, EQ, TYPE-OF and OR are registered.
    table.AddSource(u"(defun nullp (o) (eq nil o))");
    table.AddSource(u"(defun consp (o) (eq (type-of o) 'cons))");
    table.AddSource(u"(defun listp (o) (or (nullp o) (eq (type-of o) 'cons)))");
}

} // namespace Expr
