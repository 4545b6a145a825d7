// Tables of built-ins that a context enters into its symbol table when it is
// constructed. The interpreter fills one with its own built-ins; host code
// fills HostBuiltins() with the domain built-ins of the ordering program
// before it constructs the context. Nothing is registered by static
// initialisers: every entry is added by an explicit call.
#pragma once

#include "ExprObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Expr {

class BuiltinTable {
public:
    struct Entry {
        std::u16string name;
        std::u16string lambdaList; // native built-ins only, as text: "(o &rest r)"
        NativeRoutine native = nullptr;
        SpecialRoutine special = nullptr;
        int flag = 1; // 0: the name becomes a constant
    };

    // A native built-in with its lambda list as text.
    void AddNative(std::u16string_view name, std::u16string_view lambdaList, NativeRoutine routine, int flag = 1);
    // A special operator, which receives its form's arguments unevaluated.
    void AddSpecial(std::u16string_view name, SpecialRoutine routine, int flag = 1);
    // A definition in the interpreter's language, read and evaluated after
    // all built-ins of every table are registered.
    void AddSource(std::u16string_view text);
    // Removes every entry and source.
    void Clear();

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<std::u16string>& Sources() const { return sources_; }

private:
    std::vector<Entry> entries_;
    std::vector<std::u16string> sources_;
};

// The process-wide table of host built-ins, empty until host code fills it.
BuiltinTable& HostBuiltins();

// Enters the interpreter's own built-ins into the table.
void RegisterInterpreterBuiltins(BuiltinTable& table);

// The groups of the interpreter's own built-ins, by what they work on.
void RegisterSymbolBuiltins(BuiltinTable& table); // SYMBOL-VALUE SYMBOL-FUNCTION SYMBOLP
void RegisterEvalBuiltins(BuiltinTable& table);   // QUOTE FUNCTION LAMBDA EVAL APPLY FUNCALL
void RegisterReadBuiltins(BuiltinTable& table);   // READ READS
void RegisterPrintBuiltins(BuiltinTable& table);  // WRITE PRINT
void RegisterFormatBuiltins(BuiltinTable& table); // FORMAT
void RegisterLogicBuiltins(BuiltinTable& table);  // EQ EQV EQV* AND OR NOT < > <= >= = /=
// IF COND LET LET* FLET PROG1 PROG2 PROGN DEFUN DEFVAR DEFCONST CASE WHILE BREAK BOUNDP FBOUNDP
void RegisterSpecialForms(BuiltinTable& table);
void RegisterLoadBuiltins(BuiltinTable& table); // LOAD AUTOLOAD-FUN AUTOLOAD-VAR
// CAR CDR COPY-LIST COPY-TREE MEMBER MEMBER-KEY CONS LIST REMOVE-NTH APPEND
// NREVERSE REDUCE FILTER MAPCAR LENGTH NTH SETCAR SETCDR
void RegisterListBuiltins(BuiltinTable& table);
// + - * / MOD INTEGER FLOAT FIXPOINT NUMBERP CURRENCY-ROUND ROUND SRANDOM RANDOM
void RegisterNumberBuiltins(BuiltinTable& table);
// STRING-APPEND STRING-APPEND! STRING-SUBMATCH STRING-SUBMATCH-NO-CASE STRING
// STRING< STRING<-CASE STRING= STRING=-CASE STRING-SUBST STRINGP
// STRING-STARTS-WITH STRING-ENDS-WITH STRING-UPCASE STRING-DOWNCASE
void RegisterStringBuiltins(BuiltinTable& table);
// MAKE-VECTOR VECTOR VECTOR-REF VECTOR-SET VECTOR-LENGTH VECTOR-EXPAND VECTORP
// SORT-VECTOR VECTOR-TO-LIST VECTOR-MAP
void RegisterVectorBuiltins(BuiltinTable& table);
void RegisterBufferBuiltins(BuiltinTable& table); // MAKE-BUFFER BUFFER-READ BUFFER-WRITE BUFFER-CLEAR
void RegisterFileBuiltins(BuiltinTable& table);   // FOPEN FCLOSE FTELL FSEEK FFLUSH
// GC FORCE-GC SUSPEND-GC RESUME-GC COPY DUMP-GCPROS ALLOC-STATS
void RegisterMemoryBuiltins(BuiltinTable& table);
// TYPE-OF IDENTITY ATOMP DESCRIBE SET ERROR GETWD CHDIR TIME CLOCK EXIT
// BASENAME DIRNAME FILE-LENGTH GETTEXT
void RegisterSystemBuiltins(BuiltinTable& table);

} // namespace Expr
