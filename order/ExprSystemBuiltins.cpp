// The general-purpose built-ins about objects: TYPE-OF.
#include "ExprBuiltins.h"
#include "ExprContext.h"
#include "ExprNumber.h"

namespace Expr {
namespace {

// The symbol named after the kind of O, interned on first use.
Object* TypeOfBuiltin(Context& context)
{
    return context.Intern(TypeNameText(context.GetVar(u"O")));
}

} // namespace

void RegisterSystemBuiltins(BuiltinTable& table)
{
    table.AddNative(u"TYPE-OF", u"(o)", TypeOfBuiltin);
}

} // namespace Expr
