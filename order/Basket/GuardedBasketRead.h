// Reading a basket that may be damaged: a basket file cut short or holding
// noise must leave the basket as it was and be told as any file that does
// not read.
#pragma once

#include <functional>

namespace Expr {
class Context;
}

// Runs the read, which fills BASKET, and gives what it gives. Whatever the
// read throws (a text or a list cut short, noise, a file the panel library
// refuses) gives false. On false BASKET is put back as it was.
bool GuardedBasketRead(Expr::Context& context, const std::function<bool()>& read);
