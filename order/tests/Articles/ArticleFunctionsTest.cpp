// The ARTICLE- built-ins and WITH-ARTICLE-BINDINGS: accessors, parameters
// and their properties, category matching, the bindings and their errors.
#include "Articles/ArticleForm.h"
#include "Articles/ArticleFunctions.h"

#include "Support/Interpreter.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace {

// Runs Lisp forms through an interpreter that knows the article built-ins and compares the printed
// result or error text. The table is built on first use and shared, while the fixture makes a new
// interpreter for each test and defines two articles in it, A with categories, price and
// parameters, and BARE with an id alone. Within one test the forms run in order on the same
// interpreter, so a form that changes an article or defines a variable affects those after it. The
// bindings test also looks into the context itself, to see that nothing stays bound after the form
// is left.
Expr::BuiltinTable& FunctionsHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        RegisterArticleFunctions(t);
        return t;
    }();
    return table;
}

class ArticleFunctionsTest : public ::testing::Test {
protected:
    ArticleFunctionsTest()
    {
        // L's unit is the symbol W, which is also a parameter of the same article; the case that
        // reads the unit inside the bindings depends on this pair and gets W's value 4.
        in.Run("(defvar a (article \"A\" name-de \"Knopf\" categories (\"PCB\" \"Tasten\") price (* l 2) "
               "parameter (l value 3 editor spinctrl unit w label \"Länge\") parameter (w value 4)))");
        in.Run("(defvar bare (article \"B\"))");
    }

    TestSupport::Interpreter in{FunctionsHost()};
};

struct Case {
    const char* form;
    const char* result;
};

TEST_F(ArticleFunctionsTest, AccessorsAndParameters)
{
    // The order of the cases counts. Setting N on BARE adds the parameter in front, which the
    // listing after it shows. Setting a label on W returns "x" but stores nothing, since W has no
    // such property. L has one, so its label becomes the form (+ 1 2), and reading it evaluates
    // the form to 3.
    const Case cases[] = {
        {"(article-name-de a)", "\"Knopf\""},
        {"(article-name-fr a)", "\"\""},
        {"(article-article-id bare)", "\"B\""},
        {"(article-price-expr a)", "(* L 2)"},
        {"(article-price-expr bare)", "NIL"},
        {"(article-valid-p a)", "T"},
        {"(article-to-list bare)", "(ARTICLE \"B\" PARAMETER (FRONTPANEL VALUE NIL))"},
        {"(article-get-parameter-value a 'w)", "4"},
        {"(article-get-parameter-value a 'none)", "NIL"},
        {"(article-get-parameter-property a 'l 'label)", "\"Länge\""},
        {"(article-get-parameter-property a 'w 'label)", "NIL"},
        // A property that names another parameter reads its bound value.
        {"(with-article-bindings a (article-get-parameter-property a 'l 'unit))", "4"},
        {"(article-set-parameter-value bare 'n 7)", "7"},
        {"(article-to-list bare)", "(ARTICLE \"B\" PARAMETER (N VALUE 7) PARAMETER (FRONTPANEL VALUE NIL))"},
        {"(article-set-parameter-property a 'w 'label \"x\")", "\"x\""},
        {"(article-get-parameter-property a 'w 'label)", "NIL"},
        {"(article-set-parameter-property a 'l 'label '(+ 1 2))", "(+ 1 2)"},
        {"(article-get-parameter-property a 'l 'label)", "3"},
        // Every call gives a new STRING.
        {"(eq (article-name-de a) (article-name-de a))", "NIL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in.Run(c.form), c.result) << c.form;
}

TEST_F(ArticleFunctionsTest, ArgumentsAreCheckedInOrder)
{
    // The case with 5 and "X" has two wrong arguments and must report the first. The texts differ
    // between the built-ins: some print the offending value, others name only the position.
    const Case cases[] = {
        {"(article-name-de 5)", "error: ARTICLE-NAME-DE expects an article as first argument, not 5."},
        {"(article-vendor \"x\")", "error: ARTICLE-VENDOR expects an article as first argument, not \"x\"."},
        {"(article-price-expr nil)", "error: ARTICLE-PRICE-EXPR expects an article as argument, not NIL."},
        {"(article-to-list 5)", "error: ARTICLE-TO-LIST expects an article as argument."},
        {"(article-get-parameter-value 5 \"X\")",
         "error: First argument to ARTICLE-GET-PARAMETER-VALUE must be an article."},
        {"(article-get-parameter-value a \"X\")",
         "error: Second argument to ARTICLE-GET-PARAMETER-VALUE must be a symbol."},
        {"(article-get-parameter-property a 'l \"o\")",
         "error: Third argument to ARTICLE-GET-PARAMETER-PROPERTY must be a symbol."},
        {"(article-match-category a 'pcb)", "error: Second argument to ARTICLE-MATCH-CATEGORY must be a string."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in.Run(c.form), c.result) << c.form;
}

TEST_F(ArticleFunctionsTest, CategoriesMatchIgnoringCaseOrAsExactParts)
{
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale is changed. The locale belongs to the whole process, hence the restoring call at
    // the end.
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string locale = saved != nullptr ? saved : "C";
    std::setlocale(LC_ALL, "C");
    // A match needs the whole category, in any case: "pcb" fits "PCB", "PC" does not. A submatch
    // needs an exact part: "PC" is in "PCB", "pc" is not. The empty string is part of every
    // category, but BARE has no category to contain it.
    const Case cases[] = {
        {"(article-match-category a \"pcb\")", "T"},   {"(article-match-category a \"PC\")", "NIL"},
        {"(article-submatch-category a \"PC\")", "T"}, {"(article-submatch-category a \"pc\")", "NIL"},
        {"(article-submatch-category a \"\")", "T"},   {"(article-submatch-category bare \"\")", "NIL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in.Run(c.form), c.result) << c.form;
    // The C library's mapping: outside ASCII only in a locale that has it.
    in.Run("(defvar u (article \"U\" categories (\"Überlänge\")))");
    EXPECT_EQ(in.Run("(article-match-category u \"überlänge\")"), "NIL");
    // A null return means the system lacks this locale; the check is then skipped.
    if (std::setlocale(LC_ALL, "C.UTF-8") != nullptr) {
        EXPECT_EQ(in.Run("(article-match-category u \"überlänge\")"), "T");
    }
    std::setlocale(LC_ALL, locale.c_str());
}

TEST_F(ArticleFunctionsTest, BindingsSeeTheParametersAndGoOnEveryWayOut)
{
    in.Run("(defvar a2 (article \"A\" parameter (l value 3 editor spinctrl) parameter (w value 4)))");
    const std::size_t before = in.Context().VariableBindings().size();
    // HAS-EDITOR is bound along with the parameters and lists those with an editor, here L but not
    // W.
    EXPECT_EQ(in.Run("(with-article-bindings a2 (list l w has-editor))"), "(3 4 (L))");
    EXPECT_EQ(in.Run("(with-article-bindings a2)"), "NIL");
    EXPECT_EQ(in.Run("(with-article-bindings a2 (error \"stop\"))"), "error: stop");
    EXPECT_EQ(in.Context().VariableBindings().size(), before);
    // No global L exists yet, so a null value shows that the binding itself is gone.
    EXPECT_EQ(in.Context().FindValue(u"L"), nullptr);

    in.Run("(defvar l 'outer)");
    // The complaint is about NIL, the missing property, and not about OUTER, so L stood for 3
    // inside the form. The factor 0 does not spare the other factors their check.
    EXPECT_EQ(in.Run("(with-article-bindings a2 (* l (article-get-parameter-property a2 'w 'none) 0))"),
              "error: Number expected, not NIL.");
    EXPECT_EQ(in.Run("l"), "OUTER");

    EXPECT_EQ(in.Run("(with-article-bindings a2 . 5)"), "error: Broken argument list in WITH-ARTICLE-BINDINGS.");
    EXPECT_EQ(in.Run("(with-article-bindings 5 l)"),
              "error: WITH-ARTICLE-BINDINGS expects an Article as first argument, not 5.");
    // A missing argument is reported as if NIL had been given.
    EXPECT_EQ(in.Run("(with-article-bindings)"),
              "error: WITH-ARTICLE-BINDINGS expects an Article as first argument, not NIL.");
    EXPECT_EQ(in.Context().VariableBindings().size(), before);
}

} // namespace
