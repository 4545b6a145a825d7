/*
 * Checks what the rest of the interpreter relies on when it creates objects: the right kind and
 * initial values, stable and aligned addresses, and zeroed memory. It also covers the writable
 * flag of strings, the list builder and the memory hooks.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Memory.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

TEST(ObjectsTest, NewObjectsCarryTheirKindAndValue)
{
    Interpreter lisp;
    EXPECT_TRUE(Expr::Is(Expr::NewCons(Expr::NIL, Expr::NIL), Expr::kConsType));
    EXPECT_EQ(Expr::NewInteger(-4)->value, -4);
    EXPECT_EQ(Expr::NewFixpoint(5)->type, Expr::kFixpointType);
    EXPECT_EQ(Expr::NewString(u"s")->writable, 1);
    EXPECT_EQ(Expr::NewString(u"s", false)->writable, 0);
    Expr::Function* f = Expr::NewFunction();
    EXPECT_EQ(f->type, Expr::kFunctionType);
    EXPECT_EQ(f->lambdaList, nullptr);
    EXPECT_EQ(f->native, nullptr);
}

TEST(ObjectsTest, ObjectsKeepTheirAddressAndAlignment)
{
    // The pointers are all collected first and checked in a second loop, so that an object moved
    // or overwritten by a later allocation would show up.
    std::vector<Expr::Object*> objects;
    for (int i = 0; i < 5000; ++i)
        objects.push_back(Expr::NewFloat(i));
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(static_cast<Expr::Float*>(objects[i])->value, i);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(objects[i]) % alignof(std::max_align_t), 0u);
    }
    struct Large : Expr::Object {
        // The last byte is written and the first one read, which covers the whole extent of a big
        // object and its zeroed start.
        char bytes[100000];
    };
    Large* large = Expr::New<Large>();
    large->bytes[99999] = 1;
    EXPECT_EQ(large->bytes[0], 0);
}

TEST(ObjectsTest, StringsOfTheProgramAreWritable)
{
    Interpreter lisp;
    Expr::Object* formatted =
        lisp.Context().eval(lisp.Context().ReadFromString(std::u16string_view(u"(format \"x\")")));
    ASSERT_TRUE(Expr::Is(formatted, Expr::kStringType));
    EXPECT_EQ(static_cast<Expr::StringObject*>(formatted)->writable, 1);
}

TEST(ObjectsTest, ListBuilderBuildsFrontToBack)
{
    Interpreter lisp;
    Expr::ListBuilder builder;
    // A builder without items gives NIL, the empty list, so callers need no special case.
    EXPECT_EQ(builder.List(), Expr::NIL);
    builder.Add(Expr::NewInteger(1));
    builder.Add(Expr::NewInteger(2));
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(builder.List())->text), "(1 2)");
}

TEST(ObjectsTest, MemoryHooksDoNothing)
{
    Expr::GcSetWarningHandler([](const char*) {});
    Expr::GcSuspend();
    // Suspending has no effect, so the query stays false even between GcSuspend and GcResume.
    EXPECT_FALSE(Expr::GcIsSuspended());
    Expr::GcResume();
    EXPECT_EQ(Expr::AllocStatistics(), u"Using libc++ allocator without GC, no statistics available.");
}

} // namespace
