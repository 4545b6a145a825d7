// The application's one interpreter context, which host code and the parts
// of the interpreter that have no context of their own (the %C directive of
// FORMAT) reach it through.
#pragma once

namespace Expr {
class Context;
}

// The context that the application set, or null before it did.
Expr::Context* GetExprContext();
// Sets the application's context (null to forget it).
void SetExprContext(Expr::Context* context);
