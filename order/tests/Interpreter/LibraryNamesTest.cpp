// Every string, vector, buffer, file, copy, memory and system built-in is
// registered under its name, as a native built-in with its lambda list or as
// a special operator.
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

// A row holds the lambda list in its printed form. "NIL" is the printed empty list and marks a
// native built-in without parameters, so it must not be confused with the null pointer.
struct NameCase {
    const char16_t* name;
    const char* lambdaList; // null for a special operator
};

class LibraryNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LibraryNamesTest, IsRegistered)
{
    // No script runs before the lookup, so a name can only be found if setting up the interpreter
    // registered it.
    Interpreter lisp;
    Expr::Function* f = lisp.Context().FindFunction(GetParam().name);
    // A fatal assertion, because the checks below dereference f.
    ASSERT_NE(f, nullptr);
    // Compares symbol pointers, which works because interning the same name again yields the same
    // symbol.
    EXPECT_EQ(f->name, lisp.Context().Intern(GetParam().name));
    if (GetParam().lambdaList == nullptr) {
        EXPECT_NE(f->special, nullptr);
        // A special operator has a null lambda list rather than NIL. The branch is therefore
        // chosen by the table and not by looking at f.
        EXPECT_EQ(f->lambdaList, nullptr);
    } else {
        EXPECT_NE(f->native, nullptr);
        // The comparison is on text, so the names of parameters, their order and the &REST marker
        // all count. Renaming a parameter of a built-in means changing its row here.
        EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(f->lambdaList)->text), GetParam().lambdaList);
    }
}

// The first macro argument becomes the prefix of the test names and has to differ between the
// instantiations of this fixture.
INSTANTIATE_TEST_SUITE_P(
    Strings, LibraryNamesTest,
    ::testing::Values(NameCase{u"STRING-APPEND", "(&REST R)"}, NameCase{u"STRING-APPEND!", "(&REST R)"},
                      NameCase{u"STRING-SUBMATCH", "(X Y)"}, NameCase{u"STRING-SUBMATCH-NO-CASE", "(X Y)"},
                      NameCase{u"STRING", "(S)"}, NameCase{u"STRING<", "(S1 S2)"}, NameCase{u"STRING<-CASE", "(S1 S2)"},
                      NameCase{u"STRING=", "(S1 S2)"}, NameCase{u"STRING=-CASE", "(S1 S2)"},
                      NameCase{u"STRING-SUBST", "(S P U ALL)"}, NameCase{u"STRINGP", "(S)"},
                      NameCase{u"STRING-STARTS-WITH", "(PREFIX S)"}, NameCase{u"STRING-ENDS-WITH", "(SUFFIX S)"},
                      NameCase{u"STRING-UPCASE", "(S)"}, NameCase{u"STRING-DOWNCASE", "(S)"}));

// The second parameter of SORT-VECTOR is itself spelled <, an ordinary symbol to the printer,
// hence "(V <)".
INSTANTIATE_TEST_SUITE_P(Vectors, LibraryNamesTest,
                         ::testing::Values(NameCase{u"MAKE-VECTOR", "(L IV)"}, NameCase{u"VECTOR", "(&REST R)"},
                                           NameCase{u"VECTOR-REF", "(V N)"}, NameCase{u"VECTOR-SET", "(V N VAL)"},
                                           NameCase{u"VECTOR-LENGTH", "(V)"},
                                           NameCase{u"VECTOR-EXPAND", "(V NEW-LENGTH)"}, NameCase{u"VECTORP", "(V)"},
                                           NameCase{u"SORT-VECTOR", "(V <)"}, NameCase{u"VECTOR-TO-LIST", "(V)"},
                                           NameCase{u"VECTOR-MAP", "(F V)"}));

INSTANTIATE_TEST_SUITE_P(BuffersAndFiles, LibraryNamesTest,
                         ::testing::Values(NameCase{u"MAKE-BUFFER", "(N)"}, NameCase{u"BUFFER-READ", "(S B N)"},
                                           NameCase{u"BUFFER-WRITE", "(S B N)"}, NameCase{u"BUFFER-CLEAR", "(B)"},
                                           NameCase{u"FOPEN", "(F &REST R)"}, NameCase{u"FCLOSE", "(S)"},
                                           NameCase{u"FTELL", "(S)"}, NameCase{u"FSEEK", "(S POS WHENCE)"},
                                           NameCase{u"FFLUSH", "(S)"}));

// COPY is the one row here with a parameter; the others print an empty lambda list.
INSTANTIATE_TEST_SUITE_P(CopyAndMemory, LibraryNamesTest,
                         ::testing::Values(NameCase{u"GC", "NIL"}, NameCase{u"FORCE-GC", "NIL"},
                                           NameCase{u"SUSPEND-GC", "NIL"}, NameCase{u"RESUME-GC", "NIL"},
                                           NameCase{u"COPY", "(O)"}, NameCase{u"DUMP-GCPROS", "NIL"},
                                           NameCase{u"ALLOC-STATS", "NIL"}));

// SET and CLOCK are the rows that take the special operator branch. EXIT can be listed with the
// rest because the test looks functions up without calling them.
INSTANTIATE_TEST_SUITE_P(System, LibraryNamesTest,
                         ::testing::Values(NameCase{u"TYPE-OF", "(O)"}, NameCase{u"IDENTITY", "(O)"},
                                           NameCase{u"ATOMP", "(O)"}, NameCase{u"DESCRIBE", "(O)"},
                                           NameCase{u"SET", nullptr}, NameCase{u"ERROR", "(EMSG)"},
                                           NameCase{u"GETWD", "NIL"}, NameCase{u"CHDIR", "(D)"},
                                           NameCase{u"TIME", "NIL"}, NameCase{u"CLOCK", nullptr},
                                           NameCase{u"EXIT", "NIL"}, NameCase{u"BASENAME", "(P)"},
                                           NameCase{u"DIRNAME", "(P)"}, NameCase{u"FILE-LENGTH", "(F)"},
                                           NameCase{u"GETTEXT", "(S)"}, NameCase{u"NGETTEXT", "(S P N)"}));

} // namespace
