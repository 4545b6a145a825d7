// The program's own built-ins as the scripts meet them: UPLOAD-FILE refuses
// what is no file name and asks the interpreter's own application, and the
// shipping state without a shipping master.
#include "ui/OrderBuiltins.h"

#include "Interpreter/Core/Builtins.h"

#include "Support/Interpreter.h"
#include "TestFront.h"

#include <gtest/gtest.h>

namespace {

const Expr::BuiltinTable& OrderHost()
{
    static const Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterOrderBuiltins(t);
        return t;
    }();
    return table;
}

TEST(OrderBuiltinsTest, UploadFileWantsAFileName)
{
    TestSupport::Interpreter lisp(OrderHost());
    EXPECT_EQ(lisp.Run("(upload-file 5)"), "error: UPLOAD-FILE expects a string (filename) as argument.");
    EXPECT_EQ(lisp.Run("(shipping-price-ok?)"), "NIL");
    // Without an application there is nobody to send.
    EXPECT_EQ(lisp.Run("(upload-file \"/tmp/order.plx2\")"), "NIL");
}

// Two programs in one process: an upload is started by the application of
// the interpreter that asks, not by the other.
TEST(OrderBuiltinsTest, UploadFileAsksTheApplicationOfItsInterpreter)
{
    TestSupport::Interpreter first(OrderHost());
    TestSupport::Interpreter second(OrderHost());
    TestSupport::TestFront one(first.Context());
    TestSupport::TestFront two(second.Context());
    EXPECT_EQ(first.Run("(upload-file \"/tmp/a.plx2\")"), "NIL");
    EXPECT_EQ(second.Run("(upload-file \"/tmp/b.plx2\")"), "NIL");
    EXPECT_EQ(one.uploads, std::vector<std::string>{"/tmp/a.plx2 order"});
    EXPECT_EQ(two.uploads, std::vector<std::string>{"/tmp/b.plx2 order"});
}

} // namespace
