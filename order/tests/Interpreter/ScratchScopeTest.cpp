// A scratch scope gives back what an evaluation made when nothing made in
// it can be reached from outside, and keeps everything when something can:
// a store into a global, an older binding or one of another context, cons
// or vector, a new symbol, a definition, a host built-in that keeps what it
// is given, an error that leaves the scope. Under AddressSanitizer, reading
// what a wrongly released scope made fails, and a released string whose
// text was not destroyed shows as a leak.
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/ScratchScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using TestSupport::Interpreter;

namespace {

// What a host built-in keeps in its own memory.
std::vector<Expr::Object*> held;

Expr::Object* Hold(Expr::Context& context)
{
    held.push_back(context.GetVar(u"X"));
    return Expr::NIL;
}

Expr::Object* Peek(Expr::Context& context)
{
    return Expr::NewString(u"looked at " + Expr::WriteToString(context.GetVar(u"X"))->text);
}

struct ScopeCase {
    const char* inside; // evaluated in the scope
    bool released;      // whether the scope gave its objects back
    const char* after;  // evaluated after the scope
    const char* result; // readable form of its value
};

class ScratchScopeTest : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(ScratchScopeTest, ReleasesOnlyWhatNothingOutsideReaches)
{
    Expr::BuiltinTable host;
    host.AddNative(u"HOLD", u"(x)", Hold);
    host.AddNative(u"PEEK", u"(x)", Peek);
    host.MarkKeepingNothing({u"PEEK"});
    Interpreter lisp(host);
    held.clear();
    ASSERT_EQ(lisp.Run("(defvar kept 'old) (defvar cell (cons 'a 'b)) (defvar vec (make-vector 3 nil))"
                       "(defvar outer 'old)"),
              "OUTER");
    Expr::Context& cx = lisp.Context();
    Expr::Object* form = cx.ReadFromString(std::u16string_view(Expr::FromUtf8(GetParam().inside)));
    Expr::Symbol* outer = cx.Intern(u"OUTER");
    // A binding in place before the scope, as the caller's LET would make.
    cx.PushBinding(outer, Expr::NIL);
    const std::size_t before = Expr::ObjectStorageBytes();
    bool releasing = false;
    try {
        const Expr::ScratchScope scope(cx);
        cx.eval(form);
        releasing = scope.Releasing();
    } catch (const Expr::Exn&) {
    }
    const std::size_t bytes = Expr::ObjectStorageBytes() - before;
    const std::string bound = Expr::ToUtf8(Expr::WriteToString(cx.FindBinding(outer)->value)->text);
    cx.PopBindings(1);
    EXPECT_EQ(releasing, GetParam().released) << GetParam().inside;
    if (GetParam().released)
        EXPECT_EQ(bytes, 0u) << GetParam().inside;
    else
        EXPECT_GT(bytes, 0u) << GetParam().inside;
    const std::string after = GetParam().after;
    const std::string result = after == "outer" ? bound
                               : after == "held"
                                   ? (held.size() == 1 ? Expr::ToUtf8(Expr::WriteToString(held[0])->text) : "nothing")
                                   : lisp.Run(after);
    EXPECT_EQ(result, GetParam().result) << GetParam().inside;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScratchScopeTest,
    ::testing::Values(
        // Work whose values nothing outside keeps, texts longer than a short
        // string's own room among them.
        ScopeCase{
            "(let ((s 0) (i 0) (txt \"\")) (while (< i 50) (set s (+ s i)) (set txt (string-append txt \"abcdefghij\"))"
            " (set i (+ i 1))) (list s (copy-list '(1 2)) (vector s txt) (lambda (x) x)))",
            true, "kept", "OLD"},
        ScopeCase{"(format \"%d %s\" (length (mapcar (lambda (x) (* x 2)) '(1 2 3))) (peek (list 1 2)))", true, "kept",
                  "OLD"},
        // Stores of what was there before keep nothing.
        ScopeCase{"(progn (setcar cell 'x) (vector-set vec 0 'y) (set kept 'z))", true,
                  "(list cell (vector-to-list vec) kept)", "((X . B) (Y NIL NIL) Z)"},
        // Each escape keeps the scope.
        ScopeCase{"(set kept (list 1 (string-append \"abcdefghij\" \"klmnop\")))", false, "kept",
                  "(1 \"abcdefghijklmnop\")"},
        ScopeCase{"(defvar other (list 2 3))", false, "other", "(2 3)"},
        ScopeCase{"(defun made () (list 4))", false, "(made)", "(4)"},
        ScopeCase{"(setcar cell (list 5))", false, "cell", "((5) . B)"},
        ScopeCase{"(setcdr cell (list 6))", false, "cell", "(A 6)"},
        ScopeCase{"(vector-set vec 2 (list 7))", false, "(vector-to-list vec)", "(NIL NIL (7))"},
        ScopeCase{"(set outer (list 8))", false, "outer", "(8)"},
        ScopeCase{"(reads \"fresh-name\")", false, "'fresh-name", "FRESH-NAME"},
        ScopeCase{"(hold (list 9))", false, "held", "(9)"},
        ScopeCase{"(progn (set kept 'before-error) (list 10) (car 1 2))", false, "kept", "BEFORE-ERROR"}));

TEST(ScratchScopeNestingTest, AScopeInsideAnotherDoesNothingAndTheOuterOneReleasesAll)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Object* form = cx.ReadFromString(std::u16string_view(u"(list 1 2 3)"));
    const std::size_t before = Expr::ObjectStorageBytes();
    {
        const Expr::ScratchScope outer(cx);
        cx.eval(form);
        {
            const Expr::ScratchScope inner(cx);
            EXPECT_FALSE(inner.Releasing());
            cx.eval(form);
        }
        EXPECT_GT(Expr::ObjectStorageBytes(), before);
        EXPECT_TRUE(outer.Releasing());
    }
    EXPECT_EQ(Expr::ObjectStorageBytes(), before);
    // A scope after a released one works as the first did.
    {
        const Expr::ScratchScope again(cx);
        EXPECT_TRUE(again.Releasing());
        EXPECT_EQ(lisp.Run("(length (list 1 2))"), "2");
    }
    EXPECT_EQ(Expr::ObjectStorageBytes(), before);
}

TEST(ScratchScopeNestingTest, AScopeInsideOneThatKeepsGivesBackOnlyWhatItMade)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    ASSERT_EQ(lisp.Run("(defvar kept nil)"), "KEPT");
    Expr::Object* keep = cx.ReadFromString(std::u16string_view(u"(set kept (list 1 2))"));
    Expr::Object* scratch = cx.ReadFromString(std::u16string_view(u"(list kept (list 3 4))"));
    std::size_t kept = 0;
    {
        const Expr::ScratchScope outer(cx);
        cx.eval(keep);
        EXPECT_FALSE(outer.Releasing());
        kept = Expr::ObjectStorageBytes();
        {
            const Expr::ScratchScope inner(cx);
            EXPECT_TRUE(inner.Releasing());
            cx.eval(scratch);
        }
        EXPECT_EQ(Expr::ObjectStorageBytes(), kept);
        cx.eval(scratch);
    }
    EXPECT_GT(Expr::ObjectStorageBytes(), kept);
    EXPECT_EQ(lisp.Run("kept"), "(1 2)");
}

struct OtherContextCase {
    const char* stored; // evaluated in the second context while the scope is open
    bool released;      // whether the scope gave its objects back
    const char* result; // readable form of the second context's binding after the scope
};

class ScratchScopeOtherContextTest : public ::testing::TestWithParam<OtherContextCase> {};

// A scope over one context while a binding of a second context on the same
// thread takes a value: the binding outlives the scope, whatever its place
// on the second context's stack, so a value made in the scope keeps it.
TEST_P(ScratchScopeOtherContextTest, ABindingOfAnotherContextOutlivesTheScope)
{
    Interpreter opener;
    Interpreter other;
    Expr::Context& a = opener.Context();
    Expr::Context& b = other.Context();
    ASSERT_EQ(other.Run("'earlier"), "EARLIER");
    Expr::Object* made = a.ReadFromString(std::u16string_view(u"(list 1 2 3)"));
    Expr::Object* store = b.ReadFromString(std::u16string_view(Expr::FromUtf8(GetParam().stored)));
    // The opener has one binding; the second context's X is its third, at a
    // place beyond the opener's count.
    a.PushBinding(a.Intern(u"Y"), Expr::NIL);
    Expr::Symbol* x = b.Intern(u"X");
    b.PushBinding(b.Intern(u"Y"), Expr::NIL);
    b.PushBinding(b.Intern(u"Z"), Expr::NIL);
    b.PushBinding(x, Expr::NIL);
    const std::size_t before = Expr::ObjectStorageBytes();
    bool releasing = false;
    {
        const Expr::ScratchScope scope(a);
        a.eval(made);
        b.eval(store);
        releasing = scope.Releasing();
    }
    EXPECT_EQ(releasing, GetParam().released) << GetParam().stored;
    EXPECT_EQ(Expr::ObjectStorageBytes() == before, GetParam().released) << GetParam().stored;
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(b.FindBinding(x)->value)->text), GetParam().result) << GetParam().stored;
    b.PopBindings(3);
    a.PopBindings(1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScratchScopeOtherContextTest,
                         ::testing::Values(OtherContextCase{"(set x (list \"made\" 4 5))", false, "(\"made\" 4 5)"},
                                           // A value older than the scope keeps nothing.
                                           OtherContextCase{"(set x 'earlier)", true, "EARLIER"}));

// Marking a built-in that is not in the table is refused, whichever way it
// is marked: a misspelt exception would pass a keeping built-in for one
// that keeps nothing.
TEST(ScratchScopeMarks, ANameWithoutABuiltinIsRefused)
{
    Expr::BuiltinTable host;
    host.AddNative(u"HOLD", u"(x)", Hold);
    EXPECT_THROW(host.MarkKeepingNothing({u"HOLDS"}), std::logic_error);
    EXPECT_THROW(host.MarkAllKeepingNothingExcept({u"HOLD", u"HOLDS"}), std::logic_error);
    EXPECT_NO_THROW(host.MarkAllKeepingNothingExcept({u"HOLD"}));
}

} // namespace
