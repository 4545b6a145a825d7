/*
 * Covers the error classes: where the message comes from, how the kinds derive, and how an error
 * carries a snapshot of the interpreter's stacks. Copies of an error share one snapshot, which is
 * counted and released with the last of them.
 */
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <optional>

using TestSupport::Interpreter;

namespace {

TEST(ErrorTest, MessagesComeFromTextOrFromAString)
{
    const Expr::EvalError fixed(std::u16string(u"fixed"));
    EXPECT_EQ(fixed.Message(), u"fixed");
    EXPECT_FALSE(fixed.HasSnapshot());
    Interpreter lisp;
    const Expr::StreamError formatted(Expr::FormatToString(u"%S!", {Expr::NewString(u"s")}));
    // %S inserts the readable form, so the string s arrives with its quotes: "s"!
    EXPECT_EQ(formatted.Message(), u"\"s\"!");
    EXPECT_EQ(Expr::NumExpected().Message(), u"Numerical comparison expects only numbers.");
}

TEST(ErrorTest, KindsDeriveFromTheRoot)
{
    EXPECT_THROW(throw Expr::NumExpected(), Expr::EvalError);
    EXPECT_THROW(throw Expr::NumExpected(), Expr::Exn);
    EXPECT_THROW(throw Expr::StreamError(std::u16string(u"s")), Expr::Exn);
}

TEST(ErrorTest, CopiesShareOneSnapshotReleasedByTheLastCopy)
{
    Interpreter lisp;
    // An optional lets the test end the life of each copy at a chosen point with reset.
    std::optional<Expr::Exn> first;
    try {
        lisp.Context().eval(lisp.Context().ReadFromString(std::u16string_view(u"(symbol-value 1)")));
    } catch (const Expr::Exn& e) {
        first.emplace(e);
    }
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(first->HasSnapshot());
    std::optional<Expr::Exn> second(*first);
    EXPECT_EQ(second->GetSnapshot(), first->GetSnapshot());
    // One share for each optional. The caught exception object held a third until its handler
    // ended.
    EXPECT_EQ(first->ShareCount(), 2);
    first.reset();
    EXPECT_EQ(second->ShareCount(), 1);
    EXPECT_EQ(second->GetSnapshot()->callTrace.size(), 1u);
    second.reset(); // under the address sanitizer: released exactly once
}

TEST(ErrorTest, ASnapshotIsTakenOnlyOnce)
{
    Interpreter lisp;
    Expr::Exn e(std::u16string(u"m"));
    lisp.Context().PushBinding(lisp.Context().Intern(u"X"), Expr::NIL);
    e.TakeSnapshot(lisp.Context());
    lisp.Context().PopBindings(1);
    // The stack is empty by now, so a second snapshot would hold 0 bindings. The size of 1 below
    // shows that the first was kept.
    e.TakeSnapshot(lisp.Context());
    ASSERT_TRUE(e.HasSnapshot());
    EXPECT_EQ(e.GetSnapshot()->variableBindings.size(), 1u);
}

} // namespace
