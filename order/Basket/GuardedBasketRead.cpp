/*
 * Remembers the object bound to BASKET, runs the read, and binds that object again when the read
 * returns false or throws.
 */
#include "Basket/GuardedBasketRead.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"

#include "Support/Goof.h"

#include <exception>

bool GuardedBasketRead(Expr::Context& context, const std::function<bool()>& read)
{
    Expr::Object* before = context.FindValue(u"BASKET");
    try {
        if (read())
            return true;
    } catch (const Expr::Exn&) {
    } catch (const Halvorn::Goof&) {
    } catch (const std::exception&) {
    }
    // A BASKET without a value before ends as NIL.
    context.SetGlobalValue(context.Intern(u"BASKET"), before != nullptr ? before : Expr::NIL);
    return false;
}
