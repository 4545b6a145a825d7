// COPY, the one-level copy of every kind of object, and the memory-management
// built-ins of a build without a collector.
#include "Support/Interpreter.h"

#include "Interpreter/Core/CipherHandle.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/TypeOperations.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

using TestSupport::Interpreter;

namespace {

// A script may hold several forms; those before the last one set up what the last one shows.
struct CopyCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, Evaluates)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// EQ tells whether a copy is a new object: NIL and T come back as themselves, while a number or a
// symbol does not. The two SETCAR cases show the depth. Writing to the first cell of the copy
// leaves the list at (1 2 3), but writing to its second cell gives (1 9 3), because the cells
// after the first are shared. A vector gets new slots, yet the objects in them are the same ones.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CopyTest,
    ::testing::Values(CopyCase{"(list (eq nil (copy nil)) (eq t (copy t)))", "(T T)"},
                      CopyCase{"(list (copy 'a) (eq 'a (copy 'a)))", "(A NIL)"},
                      CopyCase{"(defvar a 5) (defun a () 'fun) (defvar c (copy 'a))"
                               " (list (symbol-value c) (funcall (symbol-function c)))",
                               "(5 FUN)"},
                      CopyCase{"(defvar l (list 1 2 3)) (setcar (copy l) 9) l", "(1 2 3)"},
                      CopyCase{"(defvar l (list 1 2 3)) (setcar (cdr (copy l)) 9) l", "(1 9 3)"},
                      CopyCase{"(list (copy 7) (copy 1.5) (copy ##-2.5000) (copy #\\a) (copy \"s\"))",
                               "(7 1.5 ##-2.5000 #\\a \"s\")"},
                      CopyCase{"(defvar n 7) (eq n (copy n))", "NIL"},
                      CopyCase{"(defvar s (string \"ab\")) (defvar c (copy s)) (string-append! c \"c\") (list s c)",
                               "(\"ab\" \"abc\")"},
                      CopyCase{"(funcall (copy (function car)) '(1 2))", "1"},
                      CopyCase{"(eq (function car) (copy (function car)))", "NIL"},
                      CopyCase{"(defun f (x) \"doc\" (* x 2)) (funcall (copy (symbol-function 'f)) 4)", "8"},
                      CopyCase{"(defvar x (list 1)) (defvar v (vector x 2)) (defvar w (copy v)) (vector-set w 1 3)"
                               " (list (eq x (vector-ref w 0)) (vector-to-list v) (vector-length w))",
                               "(T ((1) 2) 2)"},
                      CopyCase{"(list (type-of (copy stdout)) (eq stdout (copy stdout)))", "(STREAM NIL)"},
                      CopyCase{"(copy (read stdin))", "error: Context::copy(): Unhandled type id 4"}));

// The memory calls exist and return NIL although nothing is collected. ALLOC-STATS makes a new
// string for each call, so appending to one result does not change the text that a later call
// returns.
INSTANTIATE_TEST_SUITE_P(
    Memory, CopyTest,
    ::testing::Values(CopyCase{"(list (gc) (force-gc) (suspend-gc) (resume-gc))", "(NIL NIL NIL NIL)"},
                      CopyCase{"(alloc-stats)", "\"Using libc++ allocator without GC, no statistics available.\""},
                      CopyCase{"(eq (alloc-stats) (alloc-stats))", "NIL"},
                      CopyCase{"(string-append! (alloc-stats) \"!\")",
                               "\"Using libc++ allocator without GC, no statistics available.!\""}));

TEST(CopyMemoryTest, DumpGcprosSaysThereIsNoCollector)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run("(dump-gcpros)"), "NIL");
    // The message goes to the output stream; the value of the call is merely NIL.
    EXPECT_EQ(lisp.TakeOutput(), "GC not available.\n");
}

TEST(CopyMemoryTest, DumpGcprosNeedsAnOutputStream)
{
    std::u16string text;
    Expr::Stream input(text, Expr::Stream::kInput);
    // The input stream stands in all three places, so the built-in finds an output stream that it
    // can't write to.
    Expr::Context cx(&input, &input, &input, Expr::BuiltinTable());
    try {
        cx.CallSymbol(cx.Intern(u"DUMP-GCPROS"), {});
        FAIL();
    } catch (const Expr::Exn& e) {
        EXPECT_EQ(e.Message(), u"Not an output stream.");
    }
}

TEST(CopyHostTest, KeepsTheTypeNumberAndLeavesTheCopiedSymbolOutOfTheTable)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Integer* odd = Expr::NewInteger(3);
    // The type number carries an extra low bit. The object must still be copied as an integer, and
    // the copy must keep the number with that bit set.
    odd->type = Expr::kIntegerType | 1u;
    EXPECT_EQ(Expr::Context::copy(odd)->type, Expr::kIntegerType | 1u);
    Expr::Symbol* a = cx.Intern(u"A");
    auto* copy = static_cast<Expr::Symbol*>(Expr::Context::copy(a));
    EXPECT_EQ(copy->name, u"A");
    // The copy has the same name but is not interned, so the name still leads to the original
    // symbol.
    EXPECT_EQ(cx.Intern(u"A"), a);
    Expr::Object* bad = Expr::New<Expr::Object>();
    // No kind that COPY handles has this number, so the call must fail instead of returning a
    // partly copied object.
    bad->type = 38;
    EXPECT_THROW(Expr::Context::copy(bad), Expr::EvalError);
}

// Each object of a kind another part owns is copied by the operations it
// carries: two objects of one kind with operations of their own each by
// theirs, an object whose operations copy nothing not at all.
TEST(CopyHostTest, ArticlesAndProfilesAreCopiedByTheOperationsTheyCarry)
{
    // These operations supply no copy function, so the article ends in the same error as an
    // unknown kind, with its type number 28 in the message.
    const Expr::TypeOperations none;
    Expr::Object* article = Expr::New<Expr::HostObject>(Expr::kArticleType, none);
    try {
        Expr::Context::copy(article);
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Context::copy(): Unhandled type id 28");
    }
    // Static storage lets the lambdas below name these objects without a capture. A lambda with a
    // capture would not convert to the plain function pointer that the operations hold.
    static Expr::Object* const firstCopy = Expr::New<Expr::Object>();
    static Expr::Object* const secondCopy = Expr::New<Expr::Object>();
    const Expr::TypeOperations first{nullptr, [](Expr::Object*) { return firstCopy; }, nullptr};
    const Expr::TypeOperations second{nullptr, [](Expr::Object*) { return secondCopy; }, nullptr};
    Expr::Object* profile = Expr::New<Expr::HostObject>(Expr::kUserProfileType, first);
    // Both profiles have the same type number and differ in their operations alone. A choice by
    // type number would return the same object for both.
    Expr::Object* other = Expr::New<Expr::HostObject>(Expr::kUserProfileType, second);
    EXPECT_EQ(Expr::Context::copy(other), secondCopy);
    EXPECT_EQ(Expr::Context::copy(profile), firstCopy);
}

// The cipher type belongs to the order archive; the slot here holds a
// stand-in pointer that is given up with release(), never deleted.
TEST(CopyHostTest, ACopiedCipherHandleSharesTheCiphersSlot)
{
    // The slot is built in static raw storage, so no destructor of the unique_ptr runs at the end
    // of the test. It would otherwise try to delete a pointer that never came from new.
    alignas(std::unique_ptr<Cipher>) static unsigned char storage[sizeof(std::unique_ptr<Cipher>)];
    // Only the address of this integer matters: it makes the slot non-null. It is never used as a
    // Cipher.
    static int standIn = 0;
    auto* slot = ::new (storage) std::unique_ptr<Cipher>(reinterpret_cast<Cipher*>(&standIn));

    auto* handle = Expr::New<Expr::CipherHandle>();
    handle->type = Expr::kCipherHandleType;
    handle->algorithm = Expr::CipherHandle::kRsa;
    // Builds the shared pointer from an empty owner and the slot's address. It points to the slot
    // but owns nothing, so dropping the last handle does not delete the static storage.
    handle->cipher = std::shared_ptr<std::unique_ptr<Cipher>>(std::shared_ptr<void>(), slot);

    auto* copy = static_cast<Expr::CipherHandle*>(Expr::Context::copy(handle));
    // The handle must be a new object. Were it the original, the checks below would hold without
    // showing that two handles share one slot.
    ASSERT_NE(copy, handle);
    EXPECT_EQ(copy->type, Expr::kCipherHandleType);
    EXPECT_EQ(copy->algorithm, Expr::CipherHandle::kRsa);
    EXPECT_TRUE(copy->HasCipher());
    // Destroying the cipher through the original empties the copy as well.
    static_cast<void>(handle->cipher->release());
    // Releasing set the one shared slot to null. The copy reads that same slot, so it reports no
    // cipher, while its algorithm remains and still appears in the printed form.
    EXPECT_FALSE(copy->HasCipher());
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(copy)->text), "#<Cipher handle, algorithm RSA (cipher destroyed)>");
}

} // namespace
