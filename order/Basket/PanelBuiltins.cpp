/*
 * Connects the interpreter with the panel code: each native fetches its arguments as variables by
 * name, calls the evaluation or loading function and turns the outcome into an interpreter object.
 * The natives become callable once RegisterPanelBuiltins has entered them in the table.
 */
#include "Basket/PanelBuiltins.h"

#include "Articles/Article.h"
#include "Basket/BasketProgram.h"
#include "Basket/PanelEvaluation.h"
#include "Basket/PanelLoading.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Text/Text.h"

namespace {

[[noreturn]] void Fail(const char16_t* message)
{
    throw Expr::EvalError(std::u16string(message));
}

// The path in the variable, which must hold a STRING.
wxString PathArgument(Expr::Context& context, const char16_t* name, const char16_t* message)
{
    Expr::Object* o = context.GetVar(name);
    if (!IsString(o))
        Fail(message);
    return TextOf(o);
}

// (EVAL-PLW f gm): (result text message); panels with element errors are
// accepted only when GM is T.
Expr::Object* EvalPlw(Expr::Context& context)
{
    const wxString path = PathArgument(context, u"F", u"EVAL-PLW expects a string (filename) as first argument.");
    // Only the object T itself counts; another non-NIL value is treated like NIL.
    const bool acceptWithErrors = context.GetVar(u"GM") == Expr::T;
    wxString text;
    wxString message;
    const bool evaluated = EvalPLW(PanelsOf(context), path, text, message, acceptWithErrors);
    // A panel that cannot be used is no interpreter error here: the caller must test the first
    // element, as the text may then be an unfinished form.
    return Expr::MakeList(3, Expr::Truth(evaluated), NewText(text), NewText(message));
}

Expr::Object* LoadFrontpanelBuiltin(Expr::Context& context)
{
    const wxString path =
        PathArgument(context, u"F", u"LOAD-FRONTPANEL expects a string (filename) as first argument.");
    Article* article = LoadFrontpanel(context, path);
    if (article == nullptr)
        Fail(u"LOAD-FRONTPANEL couldn't load the panel.");
    return article;
}

} // namespace

void RegisterPanelBuiltins(Expr::BuiltinTable& table)
{
    // The parameter names in the list are the ones the natives look up as F and GM, so both must
    // change together.
    table.AddNative(u"EVAL-PLW", u"(f gm)", EvalPlw);
    table.AddNative(u"LOAD-FRONTPANEL", u"(f)", LoadFrontpanelBuiltin);
}
