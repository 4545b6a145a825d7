// The context's autoload tables (inside the interpreter only): for each
// symbol the file that defines its function or its global value, and the
// symbols whose file is being loaded at the moment.
#pragma once

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include <map>
#include <set>

#include <wx/filename.h>

namespace Expr {

struct Context::AutoloadTables {
    std::map<Symbol*, wxFileName> functions;
    std::map<Symbol*, wxFileName> variables;
    std::set<Symbol*> loadingFunctions;
    std::set<Symbol*> loadingVariables;
};

} // namespace Expr
