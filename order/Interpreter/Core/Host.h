// The program that runs an interpreter, as its host built-ins reach it: a
// base the program's own state derives from, which the interpreter carries
// without knowing it (Context::SetHost).
#pragma once

namespace Expr {

class Host {
public:
    virtual ~Host();
};

} // namespace Expr
