#include "ui/mainwin/IdNameList.h"

#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

namespace {

// The text of a string object; empty for anything else.
wxString TextOf(Expr::Object* o)
{
    if (o == nullptr || !Expr::Is(o, Expr::kStringType))
        return wxString();
    return Expr::ToWxString(static_cast<Expr::StringObject*>(o)->text);
}

} // namespace

std::vector<IdAndName> IdNameList(Expr::Object* list)
{
    std::vector<IdAndName> entries;
    if (list == nullptr || !Expr::Is(list, Expr::kVectorType))
        return entries;
    for (Expr::Object* element : static_cast<Expr::Vector*>(list)->slots) {
        if (!Expr::IsCons(element) || !Expr::IsCons(Expr::Cdr(element)))
            continue;
        entries.push_back({TextOf(Expr::Car(element)), TextOf(Expr::Car(Expr::Cdr(element)))});
    }
    return entries;
}
