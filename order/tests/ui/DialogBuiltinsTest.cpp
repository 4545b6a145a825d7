// The argument checks of the dialog built-ins (which fail before any dialog
// is shown) and HTMLIFY-STRING. The dialogs themselves are shown in
// DialogBuiltinsUiTest.
#include "DialogHost.h"
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

struct ScriptCase {
    const char* script;
    const char* result; // readable form of the value, or "error: ..."
};

class DialogBuiltinsTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(DialogBuiltinsTest, Answers)
{
    Interpreter lisp(TestSupport::DialogHost());
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

constexpr const char* kSelectStrings = "error: SELECT-FILES expects strings as parameters for TITLE, DIR and WILDMASK.";
constexpr const char* kSelectOptions =
    "error: SELECT-FILES expects only the symbols OPEN, SAVE or MULTIPLE as rest arguments.";
constexpr const char* kBoxSymbol = "error: MESSAGE-BOX wants a symbol (ERROR, INFO, QUERY) as first argument.";
constexpr const char* kBoxStrings = "error: MESSAGE-BOX wants strings for second and third arguments.";
constexpr const char* kBoxType = "error: MESSAGE-BOX expects one of ERROR, INFO, QUERY as first argument.";

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogBuiltinsTest,
    ::testing::Values(
        // SELECT-FILES checks its strings first, then every option.
        ScriptCase{"(select-files \"t\" 'dir \"*\")", kSelectStrings},
        ScriptCase{"(select-files 1 \"/\" \"*\")", kSelectStrings},
        ScriptCase{"(select-files \"t\" \"/\" nil 'read)", kSelectStrings},
        ScriptCase{"(select-files \"t\" \"/\" \"*\" 'read)", kSelectOptions},
        ScriptCase{"(select-files \"t\" \"/\" \"*\" 'save 5)", kSelectOptions},
        ScriptCase{"(select-files \"t\" \"/\" \"*\" \"open\")", kSelectOptions},
        ScriptCase{"(select-files \"t\" \"/\")", "error: Argument list mismatch in calling function SELECT-FILES."},
        // MESSAGE-BOX: a non-symbol type, then the strings, then the type's name.
        ScriptCase{"(message-box \"info\" \"t\" \"m\")", kBoxSymbol}, ScriptCase{"(message-box 5 1 2)", kBoxSymbol},
        ScriptCase{"(message-box 'warning \"t\" 5)", kBoxStrings},
        ScriptCase{"(message-box 'info 't \"m\")", kBoxStrings},
        ScriptCase{"(message-box 'warning \"t\" \"m\")", kBoxType},
        ScriptCase{"(message-box nil \"t\" \"m\" 'cancel)", kBoxType},
        // HTMLIFY-STRING: trailing white space goes, inner line feeds become <br>.
        ScriptCase{"(htmlify-string \"a\nb\n  \")", "\"a<br>b\""}, ScriptCase{"(htmlify-string \"<\")", "\"&lt;\""},
        ScriptCase{"(htmlify-string \"\")", "\"\""}, ScriptCase{"(htmlify-string \" \t\n\r\")", "\"\""},
        ScriptCase{"(htmlify-string \"  x\n\ny \t\")", "\"  x<br><br>y\""},
        ScriptCase{"(htmlify-string \"a\\\\nb\")", "\"a&#92;nb\""},
        ScriptCase{"(htmlify-string \"Tom & Jerry's \\\"box\\\" > 2\")",
                   "\"Tom &amp; Jerry&apos;s &quot;box&quot; &gt; 2\""},
        ScriptCase{"(htmlify-string 'a)", "error: HTMLIFY-STRING wants a string as argument."}));

TEST(HtmlifyStringTest, LeavesItsArgumentAndMakesAWritableString)
{
    Interpreter lisp(TestSupport::DialogHost());
    Expr::Context& cx = lisp.Context();
    Expr::StringObject* literal = Expr::NewString(u"a\n", false);
    cx.SetVariable(u"TEXT", literal);
    Expr::Object* result = cx.eval(cx.ReadFromString(std::u16string_view(u"(htmlify-string text)")));
    ASSERT_TRUE(Expr::Is(result, Expr::kStringType));
    EXPECT_NE(result, literal);
    EXPECT_EQ(static_cast<Expr::StringObject*>(result)->writable, 1);
    EXPECT_TRUE(literal->text == u"a\n");
}

} // namespace
