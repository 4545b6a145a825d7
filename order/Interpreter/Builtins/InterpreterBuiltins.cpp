// The interpreter's own built-ins: every family, and the predicates written
// in the language itself.
#include "Interpreter/Builtins/InterpreterBuiltins.h"

#include "Interpreter/Builtins/BufferBuiltins.h"
#include "Interpreter/Builtins/FormatBuiltin.h"
#include "Interpreter/Builtins/ListBuiltins.h"
#include "Interpreter/Builtins/LogicBuiltins.h"
#include "Interpreter/Builtins/MemoryBuiltins.h"
#include "Interpreter/Builtins/NumberBuiltins.h"
#include "Interpreter/Builtins/PrintBuiltins.h"
#include "Interpreter/Builtins/ReadBuiltins.h"
#include "Interpreter/Builtins/StringBuiltins.h"
#include "Interpreter/Builtins/SymbolBuiltins.h"
#include "Interpreter/Builtins/SystemBuiltins.h"
#include "Interpreter/Builtins/VectorBuiltins.h"
#include "Interpreter/Diagnostics/DiagnosticBuiltins.h"
#include "Interpreter/Evaluator/EvalBuiltins.h"
#include "Interpreter/Evaluator/SpecialForms.h"
#include "Interpreter/Files/FileBuiltins.h"
#include "Interpreter/Files/LoadBuiltins.h"

namespace Expr {

void RegisterInterpreterBuiltins(BuiltinTable& table)
{
    RegisterSymbolBuiltins(table);
    RegisterEvalBuiltins(table);
    RegisterReadBuiltins(table);
    RegisterPrintBuiltins(table);
    RegisterFormatBuiltins(table);
    RegisterLogicBuiltins(table);
    RegisterSpecialForms(table);
    RegisterLoadBuiltins(table);
    RegisterListBuiltins(table);
    RegisterNumberBuiltins(table);
    RegisterStringBuiltins(table);
    RegisterVectorBuiltins(table);
    RegisterBufferBuiltins(table);
    RegisterFileBuiltins(table);
    RegisterMemoryBuiltins(table);
    RegisterSystemBuiltins(table);
    RegisterDiagnosticBuiltins(table);
    // The built-ins keep no object beyond their call except through stores
    // the write barrier sees, but for the loading ones (what a file defines
    // stays, and the autoload tables keep their symbols), the console's
    // (whose streams and breaks outlive the call) and the file streams'.
    table.MarkAllKeepingNothingExcept({u"LOAD", u"AUTOLOAD-FUN", u"AUTOLOAD-VAR", u"FOPEN", u"FCLOSE", u"FTELL",
                                       u"FSEEK", u"FFLUSH", u"BREAK", u"REPL", u"EXIT"});

    // Predicates written in the language itself; they are read and evaluated
    // once DEFUN, QUOTE, EQ, TYPE-OF and OR are registered.
    table.AddSource(u"(defun nullp (o) (eq nil o))");
    table.AddSource(u"(defun consp (o) (eq (type-of o) 'cons))");
    table.AddSource(u"(defun listp (o) (or (nullp o) (eq (type-of o) 'cons)))");
}

} // namespace Expr
