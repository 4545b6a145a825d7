// Article definitions: the ARTICLE form, its errors, copies, equality,
// printing and the list form.
#include "Articles/Article.h"
#include "Articles/ArticleForm.h"

#include "Interpreter/Core/Heap.h"
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

namespace {

// Builds articles from ARTICLE forms and checks the resulting objects directly as well as through
// their printed text. Forms go through the reader and evaluator of the fixture's interpreter,
// either as text in and text out or, with the helper, as a pointer to the article whose fields are
// then inspected. Symbols are interned in the same context, so names and keys can be compared by
// pointer. Several checks depend on which of two parameters or properties with the same name wins,
// and on the position of FRONTPANEL in the parameter list.
Expr::BuiltinTable& ArticleHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        return t;
    }();
    return table;
}

class ArticleTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{ArticleHost()};

    // Evaluates without the text conversion of Run, so the caller gets the object itself, and an
    // evaluation error leaves as an exception instead of an "error: " text. A result that is no
    // article is recorded as a failure and still returned as null.
    Article* Make(const std::string& form)
    {
        Expr::Object* o = in.Context().eval(in.Context().ReadFromString(Expr::FromUtf8(form)));
        Article* a = AsArticle(o);
        EXPECT_NE(a, nullptr) << form;
        return a;
    }
    Expr::Symbol* Sym(const char16_t* name) { return in.Context().Intern(name); }
    std::string Written(Expr::Object* o) { return Expr::ToUtf8(Expr::WriteToString(o)->text); }
};

TEST_F(ArticleTest, MinimalArticleIsValidWithFrontpanelAndShortListForm)
{
    Article* a = Make("(ARTICLE \"A\")");
    EXPECT_TRUE(a->valid);
    ASSERT_EQ(a->parameters.size(), 1u);
    EXPECT_EQ(a->parameters[0].name, Sym(u"FRONTPANEL"));
    // FRONTPANEL was not in the definition; it is added with the value NIL and also appears in the
    // list form.
    EXPECT_EQ(Written(a->ToList(in.Context(), true)), "(ARTICLE \"A\" PARAMETER (FRONTPANEL VALUE NIL))");
    EXPECT_EQ(in.Run("(ARTICLE \"A\")"), "#<Article A>");
    EXPECT_EQ(in.Run("(ARTICLE \"\")"), "#<Article (n/a)>");
}

struct ErrorCase {
    const char* form;
    const char* message;
};

TEST_F(ArticleTest, MalformedDefinitionsThrowTheirTexts)
{
    // The texts are compared to the letter, including whether the id stands in quotes. A keyword
    // that is NIL, a missing value and a NIL price share the "Malformed" text. The type of the
    // keyword is checked before its value is looked for, so a lone 7 gives the same message as 7
    // followed by "x". VALUE and FRONTPANEL are no keywords at the top level, though both occur
    // within parameters.
    const ErrorCase cases[] = {
        {"(ARTICLE \"A\" CATEGORIES (\"a\" 5))",
         "In article definition \"A\": list of strings expected following keyword CATEGORIES, not 5."},
        {"(ARTICLE \"A\" COLOR \"x\")", "In article definition \"A\": Unrecognized keyword COLOR."},
        {"(ARTICLE \"A\" VALUE 1)", "In article definition \"A\": Unrecognized keyword VALUE."},
        {"(ARTICLE \"A\" FRONTPANEL T)", "In article definition \"A\": Unrecognized keyword FRONTPANEL."},
        {"(ARTICLE \"A\" PRICE NIL)", "Malformed article definition A."},
        {"(ARTICLE \"A\" NAME-DE)", "Malformed article definition A."},
        {"(ARTICLE \"A\" NIL 5)", "Malformed article definition A."},
        {"(ARTICLE \"A\" 7 \"x\")", "In article definition A: Symbol expected as keyword, not 7."},
        {"(ARTICLE \"A\" 7)", "In article definition A: Symbol expected as keyword, not 7."},
        {"(ARTICLE \"A\" NAME-DE 5)", "In article definition \"A\": string expected following keyword NAME-DE, not 5."},
        {"(ARTICLE \"A\" PARAMETER 5)",
         "In article definition \"A\": list expected following keyword PARAMETER, not 5."},
        {"(ARTICLE \"A\" AVAILABILITY \"x\")",
         "In article definition \"A\": list expected following keyword AVAILABILITY, not \"x\"."},
        {"(ARTICLE \"A\" PARAMETER (\"L\"))", "In article definition A: Parameter name must be a symbol, not \"L\"."},
        {"(ARTICLE \"A\" PARAMETER (NIL VALUE 1))", "In article definition A: Parameter name can't be NIL."},
        {"(ARTICLE \"A\" PARAMETER (L 5 1))", "PARAMETER L for article id \"A\" expects a symbol keyword, not 5."},
        {"(ARTICLE 5)", "Invalid ARTICLE form: (5)."},
        {"(ARTICLE)", "Invalid ARTICLE form: NIL."},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(in.Run(c.form), std::string("error: ") + c.message) << c.form;
}

TEST_F(ArticleTest, DefinitionWithoutStringIdWritesToStandardErrorAndStaysInvalid)
{
    // The object is made from text without the ARTICLE form. Since 5 is no string id, reading ends
    // there: NAME-DE is not taken over, and not even FRONTPANEL is added.
    Article* a = Expr::New<Article>(&in.Context(), wxString("(5 NAME-DE \"x\")"));
    EXPECT_FALSE(a->valid);
    EXPECT_TRUE(a->parameters.empty());
    EXPECT_TRUE(a->nameDe.empty());
    EXPECT_EQ(in.TakeErrors(), "Article ID (string) expected.\n");
    Article* empty = Expr::New<Article>(&in.Context(), wxString());
    EXPECT_FALSE(empty->valid);
    // Empty text also gives an invalid article, but silently. The earlier message is not seen
    // again, because TakeErrors has already removed it.
    EXPECT_EQ(in.TakeErrors(), "");
}

TEST_F(ArticleTest, KeywordsRepeatAndParametersKeepTheirProperties)
{
    Article* a = Make("(ARTICLE \"A\" NAME-DE \"x\" NAME-DE \"y\" CATEGORIES (\"a\") CATEGORIES (\"b\" \"c\")"
                      " PARAMETER (L VALUE 1 VALUE 2 UNIT) PARAMETER (FRONTPANEL VALUE 3)"
                      " PARAMETER (L VALUE 9 EDITOR E1 EDITOR E2) PARAMETER (W EDITOR X))");
    // A repeated NAME-DE replaces the earlier text, while repeated CATEGORIES add to the list.
    EXPECT_EQ(a->nameDe, "y");
    EXPECT_EQ(a->categories, (std::vector<wxString>{"a", "b", "c"}));
    ASSERT_EQ(a->parameters.size(), 4u); // no second FRONTPANEL
    // Two rules meet here. Within one parameter the last VALUE counts, so the first L has 2; among
    // parameters of the same name the first counts, so the 9 of the second L is not seen.
    EXPECT_EQ(Written(a->GetParameterValue(Sym(u"L"))), "2");
    EXPECT_EQ(Written(a->GetParameterValue(Sym(u"FRONTPANEL"))), "3");
    ASSERT_EQ(a->parameters[0].properties.size(), 1u);
    EXPECT_EQ(a->parameters[0].properties[0].first, Sym(u"UNIT"));
    // UNIT ends its list without a value and is stored with NIL. A property that is absent gives a
    // null pointer instead, as the EDITOR lookup on the same parameter shows.
    EXPECT_EQ(a->parameters[0].properties[0].second, Expr::NIL);
    // Properties follow the opposite rule to VALUE: the first EDITOR wins over the second.
    EXPECT_EQ(Written(a->parameters[2].GetProperty(Sym(u"EDITOR"))), "E1");
    EXPECT_EQ(a->parameters[0].GetProperty(Sym(u"EDITOR")), nullptr);
    // Names are put in front as parameters are read, so W, defined after L, comes first. L is
    // there because of its second definition; the first has no editor.
    EXPECT_EQ(Written(a->editorList), "(W L)");
}

TEST_F(ArticleTest, FrontpanelIsPutFirstAndNewParametersGoToTheFront)
{
    Article* a = Make("(ARTICLE \"A\" PARAMETER (L VALUE 1) PARAMETER (L VALUE 2 UNIT \"mm\"))");
    // Both L parameters are kept as separate entries, and FRONTPANEL, which the definition lacks,
    // goes before them.
    ASSERT_EQ(a->parameters.size(), 3u);
    EXPECT_EQ(a->parameters[0].name, Sym(u"FRONTPANEL"));
    a->SetParameterValue(Sym(u"L"), Expr::NewInteger(5));
    // Only the first L is changed; the second keeps its 2.
    EXPECT_EQ(Written(a->parameters[1].value), "5");
    EXPECT_EQ(Written(a->parameters[2].value), "2");
    a->SetParameterValue(Sym(u"NEW"), Expr::T);
    // The new entry moves the others up by one, so the two L parameters are at 2 and 3 from here
    // on.
    EXPECT_EQ(a->parameters[0].name, Sym(u"NEW"));
    EXPECT_TRUE(a->HasParameter(Sym(u"NEW")));
    EXPECT_EQ(a->GetParameterValue(Sym(u"MISSING")), Expr::NIL);

    a->SetParameterProperty(Sym(u"L"), Sym(u"RANGE"), Expr::T); // a key L lacks: nothing added
    EXPECT_TRUE(a->parameters[2].properties.size() == 0u && a->parameters[3].properties.size() == 1u);
    a->SetParameterProperty(Sym(u"L"), Sym(u"UNIT"), Expr::T);
    // The property goes to the second L, the one that has a UNIT, whereas a value goes to the
    // first L. Both are found by the same name, but the property setter passes over an entry
    // without the key.
    EXPECT_EQ(a->parameters[3].properties[0].second, Expr::T);
}

TEST_F(ArticleTest, CopyIsEqualButNotTheSameObject)
{
    in.Run("(defvar x (ARTICLE \"A\" PRICE (* 2 3) PARAMETER (L VALUE 4 EDITOR E)))");
    // Equality compares the price by identity, so this holds because the copy refers to the same
    // price list as X. Reading the definition a second time would give a new list and an unequal
    // article.
    EXPECT_EQ(in.Run("(eqv x (ARTICLE x))"), "T");
    EXPECT_EQ(in.Run("(eq x (ARTICLE x))"), "NIL");
    EXPECT_EQ(in.Run("(eqv x (copy x))"), "T");
    Article* x = AsArticle(in.Context().GetVar(u"X"));
    x->panelFileTime = wxDateTime::Now();
    Article copy(*x);
    // The time of the panel file is not carried over to a copy; it starts out invalid even though
    // X has one.
    EXPECT_FALSE(copy.panelFileTime.IsValid());
    EXPECT_EQ(copy.price, x->price);
    EXPECT_TRUE(copy.IsEqual(*x));
}

TEST_F(ArticleTest, EqualityComparesIdentityOfValuesAndExpressions)
{
    struct EqualCase {
        const char* a;
        const char* b;
        bool equal;
    };
    // Prices and parameter values are compared as objects: two separately read 5s or "s" strings
    // differ, while the symbol X is the same object both times. Availability lists are compared by
    // their elements, so two separate lists of the same symbols are equal. The order of categories
    // counts. Vendor, vendor article id and customer material string have no influence.
    const EqualCase cases[] = {
        {"(ARTICLE \"A\" VENDOR \"v\" VENDOR-ARTICLE-ID \"1\" PLW-CUSTOMER-MAT-STRING \"m\")", "(ARTICLE \"A\")", true},
        {"(ARTICLE \"A\" PARAMETER (L VALUE X UNIT NIL))", "(ARTICLE \"A\" PARAMETER (L VALUE X UNIT NIL))", true},
        {"(ARTICLE \"A\" AVAILABILITY (keswald durnat))", "(ARTICLE \"A\" AVAILABILITY (keswald durnat))", true},
        {"(ARTICLE \"A\" AVAILABILITY (keswald))", "(ARTICLE \"A\")", false},
        {"(ARTICLE \"A\")", "(ARTICLE \"A\" AVAILABILITY (keswald))", false},
        {"(ARTICLE \"A\" PRICE 5)", "(ARTICLE \"A\" PRICE 5)", false},
        {"(ARTICLE \"A\" PARAMETER (L VALUE \"s\"))", "(ARTICLE \"A\" PARAMETER (L VALUE \"s\"))", false},
        {"(ARTICLE \"A\" KEYWORDS \"k\")", "(ARTICLE \"A\")", false},
        {"(ARTICLE \"A\" CATEGORIES (\"a\" \"b\"))", "(ARTICLE \"A\" CATEGORIES (\"b\" \"a\"))", false},
        {"(ARTICLE \"A\" IMAGE-SMALL \"i\")", "(ARTICLE \"A\")", false},
        {"(ARTICLE \"A\" INCLUDE \"i\")", "(ARTICLE \"A\")", false},
    };
    for (const EqualCase& c : cases) {
        Article* a = Make(c.a);
        Article* b = Make(c.b);
        EXPECT_EQ(a->IsEqual(*b), c.equal) << c.a << " / " << c.b;
    }
    Article* a = Make("(ARTICLE \"A\")");
    Article* b = Make("(ARTICLE \"A\")");
    // Two articles with the same contents still differ if one of them is invalid.
    b->valid = false;
    EXPECT_FALSE(a->IsEqual(*b));
}

TEST_F(ArticleTest, FullListFormCarriesExpressionsAndUninternedKeys)
{
    Article* a = Make("(ARTICLE \"A\" NAME-EN \"n\" VENDOR \"v\" KEYWORDS \"k\" INCLUDE \"i\""
                      " PARAMETER (L VALUE \"s\" EDITOR (e)) CATEGORIES (\"c\") AVAILABILITY (keswald)"
                      " PRICE (* l 2) SURCHARGE 1 IMAGE-LARGE \"x\")");
    // The full list leaves out KEYWORDS, SURCHARGE and IMAGE-LARGE although the article was given
    // them, so it can't stand in for the complete definition.
    EXPECT_EQ(Written(a->ToList(in.Context(), false)),
              "(ARTICLE \"A\" NAME-EN \"n\" VENDOR \"v\" INCLUDE \"i\" PARAMETER (FRONTPANEL VALUE NIL)"
              " PARAMETER (L VALUE \"s\" EDITOR (E)) CATEGORIES (\"c\") AVAILABILITY (KESWALD) PRICE (* L 2))");
    // The short list also drops vendor, categories, availability and price, but keeps the name,
    // INCLUDE and the parameters.
    EXPECT_EQ(Written(a->ToList(in.Context(), true)),
              "(ARTICLE \"A\" NAME-EN \"n\" INCLUDE \"i\" PARAMETER (FRONTPANEL VALUE NIL)"
              " PARAMETER (L VALUE \"s\" EDITOR (E)))");

    // Evaluated directly, the list gives properties under keys that are not
    // the interned EDITOR; printed and read back it gives them again.
    Expr::Object* form = a->ToList(in.Context(), true);
    Article* direct = AsArticle(in.Context().eval(form));
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->parameters[1].GetProperty(Sym(u"EDITOR")), nullptr);
    // Editors are recognised by the interned EDITOR symbol, so a key of the same spelling that is
    // another symbol leaves this list empty.
    EXPECT_EQ(direct->editorList, Expr::NIL);
    Article* reread = AsArticle(in.Context().eval(in.Context().ReadFromString(Expr::WriteToString(form)->text)));
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread->parameters[1].GetProperty(Sym(u"EDITOR")), nullptr);
}

} // namespace
