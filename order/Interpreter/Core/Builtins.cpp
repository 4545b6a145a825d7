/*
 * Collects built-in definitions in the order they are added, for a context to read later. Entries
 * hold copies of the texts, so callers may pass temporary strings. The two marking methods work
 * only on entries already present, so they have to follow the additions they concern.
 */
#include "Interpreter/Core/Builtins.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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

void BuiltinTable::MarkKeepingNothing(std::initializer_list<std::u16string_view> names)
{
    // Names are marked one after another, so those before an unknown name stay marked when it
    // throws. Only the first entry of a name is marked.
    for (std::u16string_view name : names) {
        const auto entry =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        if (entry == entries_.end())
            throw std::logic_error("no built-in of the name " + std::string(name.begin(), name.end()));
        entry->keepsNothing = true;
    }
}

void BuiltinTable::MarkAllKeepingNothingExcept(std::initializer_list<std::u16string_view> names)
{
    // A misspelt exception would let a built-in that keeps objects pass for
    // one that keeps nothing.
    for (std::u16string_view name : names)
        if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }))
            throw std::logic_error("no built-in of the name " + std::string(name.begin(), name.end()));
    // Overwrites every flag, so an excepted entry that was marked earlier loses its mark.
    for (Entry& entry : entries_)
        entry.keepsNothing = std::find(names.begin(), names.end(), std::u16string_view(entry.name)) == names.end();
}

void BuiltinTable::Clear()
{
    entries_.clear();
    sources_.clear();
}

} // namespace Expr
