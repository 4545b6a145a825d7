// Articles lists: appending and merging, shared special-processing entries
// and their reference counts, removal, tidying, reading and writing, and the
// ARTICLES- built-ins.
#include "Articles/Article.h"
#include "Basket/ArticlesList.h"

#include "Support/BasketHost.h"
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the ARTICLES- built-ins and the C++ list class on the same lists and compares the printed
// results. A list is a count followed by entries of number, article and quantity; the positions
// come first, then one shared entry for each special processing that is charged per order. A
// shared entry's article carries a reference count of the positions that need it, and most tests
// follow that count through adding, removing, subtracting and tidying. The helpers below fetch an
// article out of a list held in a script variable and print one of its parameters.
class ArticlesListTest : public ::testing::Test {
protected:
    // Each test gets a fixture of its own and with it a fresh interpreter, so the tests can all
    // use names such as l and p.
    TestSupport::Interpreter in{TestSupport::BasketHost()};

    // The name is looked up as given, so callers write it in capitals: (defvar l ...) is found as
    // "L".
    Expr::Object* Value(const char* name) { return in.Context().GetVar(Expr::FromUtf8(name)); }
    // The index counts from 1, as the entry numbers do. The first Cdr steps over the count; for
    // index 2 the loop steps once more, to (2 #<Article X> 1), whose second element is the
    // article. The range is not checked, so the entry must exist.
    Article* ArticleOfEntry(Expr::Object* list, int index)
    {
        Expr::Object* c = Expr::Cdr(list);
        for (int i = 1; i < index; ++i)
            c = Expr::Cdr(c);
        return AsArticle(Expr::Car(Expr::Cdr(Expr::Car(c))));
    }
    // Gives the printed form, so a string value comes with its quotes and an empty list as NIL.
    std::string Param(Article* a, const char16_t* name)
    {
        return Expr::ToUtf8(Expr::WriteToString(a->GetParameterValue(in.Context().Intern(name)))->text);
    }
    // Defines a position article of that id needing the per-order special
    // processings of the codes.
    void Position(const std::string& var, const std::string& id, const std::string& codes)
    {
        // The codes are put inside one pair of parentheses, so a caller can pass several elements
        // one after the other.
        in.Run("(defvar " + var + " (ARTICLE \"" + id + "\" PARAMETER (SPECPROC-LIST VALUE (" + codes + "))))");
    }
};

// One element of a SPECPROC-LIST: code, kind, price and name. The shared article takes its id from
// the code and its price and names from the other two.
const char* const kRuesten = "(\"X\" SPECPROC-PER-ORDER ##5.0000 \"Rüsten\")";

TEST_F(ArticlesListTest, PerOrderSpecialProcessingBecomesOneSharedEntry)
{
    Position("p", "Z", kRuesten);
    in.Run("(defvar l (ARTICLES-CLEAR))");
    // The result 2 is the new count: the position and the shared entry made for X. The list in l
    // is itself changed, as the next check shows.
    EXPECT_EQ(in.Run("(ARTICLES-ADD l p 1)"), "2");
    EXPECT_EQ(in.Run("l"), "(2 (1 #<Article Z> 1) (2 #<Article X> 1))");
    Article* s = ArticleOfEntry(Value("L"), 2);
    EXPECT_EQ(Param(s, u"SPECPROC-ID"), "\"X\"");
    EXPECT_EQ(Param(s, u"SPECPROC-REFCNT"), "1");
    EXPECT_EQ(Param(s, u"SPECPROC-PER-ORDER"), "T");
    EXPECT_EQ(s->nameDe, wxString::FromUTF8("Rüsten"));
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(s->price)->text), "##5.0000");
    EXPECT_TRUE(s->valid);
    // A position with a SPECPROC-LIST gets this parameter even when none of its processings is per
    // position.
    EXPECT_EQ(Param(ArticleOfEntry(Value("L"), 1), u"SPECPROC-POSITION-LIST"), "NIL");

    in.Run("(defvar tidy (ARTICLES-TIDYUP l))");
    EXPECT_EQ(in.Run("tidy"), "(2 (1 #<Article Z> 1) (2 #<Article X> 1))");
    EXPECT_EQ(Param(ArticleOfEntry(Value("TIDY"), 2), u"SPECPROC-REFCNT"), "1");
    // Goes to (0) only if tidying counted X once: a count of 2 would fall to 1 and leave the
    // shared entry behind.
    EXPECT_EQ(in.Run("(ARTICLES-REMOVE tidy 1)"), "(0)");
}

TEST_F(ArticlesListTest, EqualArticleMergesIntoTheFirstEqualEntry)
{
    Position("p", "Z", kRuesten);
    in.Run("(defvar l (ARTICLES-CLEAR)) (ARTICLES-ADD l p 1) (defvar q (ARTICLE \"Q\"))");
    // For a merge the result is the number of the entry merged into, not the count. The quantity
    // becomes 1 + 4 = 5, while X keeps the count 1, since positions are counted and not pieces.
    EXPECT_EQ(in.Run("(ARTICLES-ADD l p 4)"), "1");
    EXPECT_EQ(in.Run("l"), "(2 (1 #<Article Z> 5) (2 #<Article X> 1))");
    EXPECT_EQ(Param(ArticleOfEntry(Value("L"), 2), u"SPECPROC-REFCNT"), "1");
    // A new position goes before the shared entry; the result is the count.
    EXPECT_EQ(in.Run("(ARTICLES-ADD l q 3)"), "3");
    // Q takes number 2 and X moves from 2 to 3, so an entry number is good only until the list
    // changes.
    EXPECT_EQ(in.Run("l"), "(3 (1 #<Article Z> 5) (2 #<Article Q> 3) (3 #<Article X> 1))");
    EXPECT_EQ(in.Run("(ARTICLES-LOOKUP l 2)"), "(2 #<Article Q> 3)");
    EXPECT_EQ(in.Run("(ARTICLES-LOOKUP l 9)"), "NIL");
}

TEST_F(ArticlesListTest, ReferenceCountsFollowThePositionsThatNeedThem)
{
    Position("p", "P", kRuesten);
    Position("q", "Q", std::string(kRuesten) + " (\"Y\" SPECPROC-PER-ORDER ##1.0000 \"Y\")");
    in.Run("(defvar l (ARTICLES-CLEAR)) (ARTICLES-ADD l p 1) (ARTICLES-ADD l q 1)");
    EXPECT_EQ(in.Run("l"), "(4 (1 #<Article P> 1) (2 #<Article Q> 1) (3 #<Article X> 1) (4 #<Article Y> 1))");
    // P and Q both need X, so one entry stands for both with the count 2; Y is needed by Q alone.
    EXPECT_EQ(Param(ArticleOfEntry(Value("L"), 3), u"SPECPROC-REFCNT"), "2");

    in.Run("(defvar m (ARTICLES-REMOVE l 2))"); // Q: X falls to 1, Y is dropped
    EXPECT_EQ(in.Run("m"), "(2 (1 #<Article P> 1) (2 #<Article X> 1))");
    EXPECT_EQ(Param(ArticleOfEntry(Value("M"), 2), u"SPECPROC-REFCNT"), "1");
    EXPECT_EQ(in.Run("(ARTICLES-REMOVE m 1)"), "(0)");
    // The given list's spine is unchanged.
    EXPECT_EQ(in.Run("(length l)"), "5");
}

TEST_F(ArticlesListTest, PerPositionSpecialProcessingsStayWithThePosition)
{
    // The bare 7 between the two elements is passed over. The kind may be written in small
    // letters, and the later element, B, ends up first in the position's list.
    Position("p", "P", "(\"A\" specproc-per-position ##1.0000 \"a\") 7 (\"B\" specproc-per-position ##2.0000 \"b\")");
    in.Run("(defvar l (ARTICLES-CLEAR))");
    // The count stays at 1, as no shared entry is made.
    EXPECT_EQ(in.Run("(ARTICLES-ADD l p 2)"), "1");
    EXPECT_EQ(Param(ArticleOfEntry(Value("L"), 1), u"SPECPROC-POSITION-LIST"),
              "((\"B\" SPECPROC-PER-POSITION ##2.0000 \"b\") (\"A\" SPECPROC-PER-POSITION ##1.0000 \"a\"))");
    // SPECPROC-POSITION-LIST was inserted at the front of the parameters.
    EXPECT_EQ(ArticleOfEntry(Value("L"), 1)->parameters[0].name, in.Context().Intern(u"SPECPROC-POSITION-LIST"));
}

TEST_F(ArticlesListTest, SharedArticleTextEscapesCodeAndName)
{
    Position("p", "P", "(\"a\\\"b\\\\\" SPECPROC-PER-ORDER ##1.0000 \"n\\\" PRICE 99\")");
    in.Run("(defvar l (ARTICLES-CLEAR)) (ARTICLES-ADD l p 1)");
    Article* s = ArticleOfEntry(Value("L"), 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id, "a\"b\\");
    EXPECT_EQ(s->nameEn, "n\" PRICE 99");
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(s->price)->text), "##1.0000");
}

// The rows an order carried leave the basket: whole positions go with their
// share of a special processing, a position that grew meanwhile keeps what
// it grew by, an equal article of another object counts as the same row,
// and what the list no longer holds is passed over.
TEST_F(ArticlesListTest, SubtractTakesAwayExactlyTheRowsGiven)
{
    Position("p", "P", kRuesten);
    Position("q", "Q", kRuesten);
    in.Run("(defvar a (ARTICLE \"A\")) (defvar b (ARTICLE \"B\")) (defvar gone (ARTICLE \"G\"))");
    in.Run("(defvar l (ARTICLES-CLEAR)) (ARTICLES-ADD l p 1) (ARTICLES-ADD l a 3) (ARTICLES-ADD l b 2)");
    Expr::Context& cx = in.Context();
    const auto article = [&](const char* name) { return AsArticle(Value(name)); };
    // Positions leaves out the shared entry X, so the three rows are P, A and B, with the
    // quantities they have at this moment.
    const std::vector<ArticlesEntry> sent = ArticlesList(Value("L")).Positions(cx);
    ASSERT_EQ(sent.size(), 3u);
    // During the send: another position with the same special processing,
    // and two more of A.
    in.Run("(ARTICLES-ADD l q 1) (ARTICLES-ADD l a 2)");
    ArticlesList list(Value("L"));
    // The list now holds P 1, A 5, B 2, Q 1 and X with the count 2. P and B go entirely, A keeps 5
    // - 3 = 2, and X falls to 1 because Q still needs it.
    list.Subtract(cx, sent);
    // The wrapper holds the resulting list, so the variable is set from it before the script looks
    // at l.
    cx.SetGlobalValue(cx.Intern(u"L"), list.List());
    EXPECT_EQ(in.Run("l"), "(3 (1 #<Article A> 2) (2 #<Article Q> 1) (3 #<Article X> 1))");
    EXPECT_EQ(Param(ArticleOfEntry(Value("L"), 3), u"SPECPROC-REFCNT"), "1");

    in.Run("(defvar m (ARTICLES-CLEAR)) (ARTICLES-ADD m b 2)");
    ArticlesList copy(Value("M"));
    // B is handed over as a fresh copy, so the match must go by equality and not by address; 2 - 2
    // leaves no row.
    copy.Subtract(cx, {{Expr::New<Article>(*article("B")), 2}, {article("GONE"), 1}});
    EXPECT_TRUE(copy.Entries().empty());
}

// Two interpreters in one process: each list is read and changed with the
// symbols of the interpreter it is handed, the shared entries told apart and
// released by its own.
TEST(ArticlesListsOfTwoInterpretersTest, EachListIsReadWithItsOwnInterpretersSymbols)
{
    TestSupport::Interpreter first{TestSupport::BasketHost()};
    TestSupport::Interpreter second{TestSupport::BasketHost()};
    // Both interpreters are filled before either list is read, so symbols remembered from one of
    // them would be the wrong ones for the other.
    for (TestSupport::Interpreter* in : {&first, &second})
        in->Run(std::string("(defvar p (ARTICLE \"P\" PARAMETER (SPECPROC-LIST VALUE (") + kRuesten +
                "))))(defvar l (ARTICLES-CLEAR)) (ARTICLES-ADD l p 2)");
    for (TestSupport::Interpreter* in : {&first, &second}) {
        Expr::Context& cx = in->Context();
        ArticlesList list(cx.GetVar(u"L"));
        const std::vector<ArticlesEntry> positions = list.Positions(cx);
        // Were the shared entry not recognised by its symbols, it would be returned as a second
        // position.
        ASSERT_EQ(positions.size(), 1u);
        EXPECT_EQ(positions[0].article->id, "P");
        list.Remove(cx, 1);
        EXPECT_TRUE(list.Entries().empty()); // the shared entry went with its last position
    }
}

TEST_F(ArticlesListTest, TidyUpMergesDropsAndSortsDescending)
{
    in.Run("(defvar a (ARTICLE \"A\")) (defvar b (ARTICLE \"B\")) (defvar c (ARTICLE \"C\"))"
           "(defvar a2 (ARTICLE \"A\"))");
    // Built by hand: A and the equal A2, B with quantity 0, C, an id above
    // U+FFFF (its first code unit D83D sorts before U+FFFD, its code point
    // after) and the id U+FFFD.
    in.Run("(defvar nb (ARTICLE \"\xF0\x9F\x98\x80\")) (defvar hi (ARTICLE \"\xEF\xBF\xBD\"))");
    // Adding would merge A2 into A, so the list is written out directly to hold equal entries.
    in.Run("(defvar l (list 6 (list 1 a 2) (list 2 b 0) (list 3 c 1) (list 4 a2 3) (list 5 nb 1) (list 6 hi 1)))");
    // A and A2 become one entry of 2 + 3 = 5 and B is dropped, which leaves 4. Sorting by code
    // point would swap the first two.
    EXPECT_EQ(in.Run("(ARTICLES-TIDYUP l)"),
              "(4 (1 #<Article \xEF\xBF\xBD> 1) (2 #<Article \xF0\x9F\x98\x80> 1) (3 #<Article C> 1)"
              " (4 #<Article A> 5))");
}

TEST_F(ArticlesListTest, TidyUpRebuildsSharedEntriesWithFreshCounts)
{
    // A shared entry whose code sorts before its position, and one whose code
    // sorts after it: neither is counted twice nor doubled.
    Position("p", "M", "(\"A\" SPECPROC-PER-ORDER ##1.0000 \"a\") (\"ZZ\" SPECPROC-PER-ORDER ##2.0000 \"z\")");
    in.Run("(defvar l (ARTICLES-CLEAR)) (ARTICLES-ADD l p 1)");
    in.Run("(defvar tidy (ARTICLES-TIDYUP l))");
    // The shared entries stay behind the position whatever their codes, and in the order of its
    // SPECPROC-LIST: A before ZZ.
    EXPECT_EQ(in.Run("tidy"), "(3 (1 #<Article M> 1) (2 #<Article A> 1) (3 #<Article ZZ> 1))");
    EXPECT_EQ(Param(ArticleOfEntry(Value("TIDY"), 2), u"SPECPROC-REFCNT"), "1");
    EXPECT_EQ(Param(ArticleOfEntry(Value("TIDY"), 3), u"SPECPROC-REFCNT"), "1");
    // Tidying a tidied list must again start the counts afresh, or the removal would leave A and
    // ZZ in place.
    EXPECT_EQ(in.Run("(ARTICLES-REMOVE (ARTICLES-TIDYUP tidy) 1)"), "(0)");
}

TEST_F(ArticlesListTest, WriteLeavesOutSharedEntriesAndReadsBack)
{
    Position("p", "P", kRuesten);
    in.Run("(defvar l (ARTICLES-CLEAR)) (ARTICLES-ADD l p 2) (ARTICLES-ADD l (ARTICLE \"Q\" NAME-DE \"q\") 1)");
    std::u16string text;
    Expr::Stream out(text, Expr::Stream::kOutput);
    ArticlesList list(Value("L"));
    EXPECT_TRUE(list.Write(in.Context(), out, true));
    // The count written is 2 although the list has three entries. X can be left out because the
    // code stays in P's SPECPROC-LIST.
    EXPECT_EQ(Expr::ToUtf8(text),
              "(2 (1 (ARTICLE \"P\" PARAMETER (SPECPROC-POSITION-LIST VALUE NIL) PARAMETER (FRONTPANEL VALUE NIL)"
              " PARAMETER (SPECPROC-LIST VALUE ((\"X\" SPECPROC-PER-ORDER ##5.0000 \"Rüsten\")))) 2)"
              " (2 (ARTICLE \"Q\" NAME-DE \"q\" PARAMETER (FRONTPANEL VALUE NIL)) 1))");

    Expr::Stream input(text, Expr::Stream::kInput);
    ArticlesList read(Expr::NIL);
    ASSERT_TRUE(read.Read(in.Context(), input));
    // Reading gives back the positions alone; it does not make the shared entry X again.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(read.List())->text), "(2 (1 #<Article P> 2) (2 #<Article Q> 1))");

    std::u16string empty;
    Expr::Stream emptyOut(empty, Expr::Stream::kOutput);
    ArticlesList(Expr::NIL).Write(in.Context(), emptyOut, false);
    EXPECT_EQ(Expr::ToUtf8(empty), "(0)");
}

TEST_F(ArticlesListTest, ReadRefusesMalformedListsWithoutEvaluatingThem)
{
    // Among the faults are a count of 2 with one entry, an article id that is a number, an entry
    // without a quantity and an entry number that is a symbol.
    const char* const cases[] = {
        "",
        "5",
        "(a)",
        "(2 (1 (ARTICLE \"A\") 1))",
        "(1 (1 (ARTICLE \"A\" COLOR 1) 1 7))",
        "(1 (1 (ARTICLE 5) 1))",
        "(1 (1 (NOTARTICLE \"A\") 1))",
        "(1 (1 (ARTICLE \"A\")))",
        "(1 (x (ARTICLE \"A\") 1))",
        "(2 (1 (ARTICLE \"B\") 1) 5)",
    };
    for (const char* c : cases) {
        std::u16string text = Expr::FromUtf8(c);
        Expr::Stream input(text, Expr::Stream::kInput);
        ArticlesList list(Expr::NIL);
        // Kept to compare the object itself: a refused read must leave the very same list in
        // place, not an equal one.
        Expr::Object* before = list.List();
        EXPECT_FALSE(list.Read(in.Context(), input)) << c;
        EXPECT_EQ(list.List(), before);
    }
    // An entry may carry more after its quantity: NIL and 9 here do not make Read refuse it.
    std::u16string ok = u"(1 (1 (ARTICLE \"A\") 1 NIL 9))";
    Expr::Stream input(ok, Expr::Stream::kInput);
    ArticlesList list(Expr::NIL);
    EXPECT_TRUE(list.Read(in.Context(), input));
}

TEST_F(ArticlesListTest, BuiltinsCheckTheirFirstArgumentFirst)
{
    // Several forms have more than one wrong argument, and the message must name the first of
    // them. The count 1.0 is refused although it is a whole number.
    const std::pair<const char*, const char*> cases[] = {
        {"(ARTICLES-LOOKUP nil \"x\")", "First argument to ARTICLES-LOOKUP must be a Cons (articles)."},
        {"(ARTICLES-LOOKUP (list 0) \"x\")", "Second argument to ARTICLES-LOOKUP must be an Integer (entry-id)."},
        {"(ARTICLES-ADD nil 1 \"x\")", "First argument to ARTICLES-ADD must be a Cons (articles)."},
        {"(ARTICLES-ADD (list 0) 1 \"x\")", "Second argument to ARTICLES-ADD must be an Article."},
        {"(ARTICLES-ADD (list 0) (ARTICLE \"A\") 1.0)", "Third argument to ARTICLES-ADD must be an Integer (count)."},
        {"(ARTICLES-REMOVE nil nil)", "First argument to ARTICLES-REMOVE must be a Cons (articles)."},
        {"(ARTICLES-REMOVE (list 0) nil)", "Second argument to ARTICLES-REMOVE must be an Integer (entry-id)."},
        {"(ARTICLES-TIDYUP nil)", "First argument to ARTICLES-TIDYUP must be a Cons (articles)."},
    };
    for (const auto& [form, message] : cases)
        EXPECT_EQ(in.Run(form), std::string("error: ") + message) << form;
    EXPECT_EQ(in.Run("(ARTICLES-CLEAR)"), "(0)");
    EXPECT_EQ(in.Run("(ARTICLES-TIDYUP (ARTICLES-CLEAR))"), "(0)");
    // Removing an entry number that is not there is no error.
    EXPECT_EQ(in.Run("(ARTICLES-REMOVE (ARTICLES-CLEAR) 1)"), "(0)");
}

TEST_F(ArticlesListTest, NonNumericPriceOfASharedProcessingIsAnError)
{
    Position("p", "P", "(\"X\" SPECPROC-PER-ORDER nil \"n\")");
    in.Run("(defvar l (ARTICLES-CLEAR))");
    // The price is converted when adding makes the shared article; NIL is a symbol, hence the type
    // in the message.
    EXPECT_EQ(in.Run("(ARTICLES-ADD l p 1)"), "error: Cannot convert a value of type SYMBOL to Fixpoint.");
}

} // namespace
