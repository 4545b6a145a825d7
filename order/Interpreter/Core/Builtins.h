// Tables of built-ins that a context enters into its symbol table when it is
// constructed. The interpreter fills one with its own built-ins; the program
// that runs an interpreter fills one with its domain built-ins and hands it
// to the context it constructs, so that each interpreter carries the
// built-ins of its own host. Nothing is registered by static initialisers:
// every entry is added by an explicit call.
#pragma once

#include "Interpreter/Core/Object.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Expr {

class BuiltinTable {
public:
    struct Entry {
        std::u16string name;
        std::u16string lambdaList; // native built-ins only, as text: "(o &rest r)"
        NativeRoutine native = nullptr;
        SpecialRoutine special = nullptr;
        int flag = 1; // 0: the name becomes a constant
        // Keeps no object beyond its call except through stores the write
        // barrier sees (see Function::keepsNothing).
        bool keepsNothing = false;
    };

    // A native built-in with its lambda list as text.
    void AddNative(std::u16string_view name, std::u16string_view lambdaList, NativeRoutine routine, int flag = 1);
    // A special operator, which receives its form's arguments unevaluated.
    void AddSpecial(std::u16string_view name, SpecialRoutine routine, int flag = 1);
    // A definition in the interpreter's language, read and evaluated after
    // all built-ins of every table are registered.
    void AddSource(std::u16string_view text);
    // Marks the built-ins of those names, entered before, as keeping no
    // object beyond their call (see Entry::keepsNothing); a name without an
    // entry is refused with std::logic_error.
    void MarkKeepingNothing(std::initializer_list<std::u16string_view> names);
    // Marks every built-in entered before as keeping nothing, except those
    // of the names given; a name without an entry is refused with
    // std::logic_error.
    void MarkAllKeepingNothingExcept(std::initializer_list<std::u16string_view> names);
    // Removes every entry and source.
    void Clear();

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<std::u16string>& Sources() const { return sources_; }

private:
    std::vector<Entry> entries_;
    std::vector<std::u16string> sources_;
};

// Enters the interpreter's own built-ins, every family of them, into the
// table (defined with the families, in Builtins/InterpreterBuiltins.cpp).
void RegisterInterpreterBuiltins(BuiltinTable& table);

} // namespace Expr
