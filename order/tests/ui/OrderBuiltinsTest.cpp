// The program's own built-ins as the scripts meet them: UPLOAD-FILE refuses
// what is no file name, and the shipping state without a shipping master.
#include "ui/OrderBuiltins.h"

#include "Interpreter/Core/Builtins.h"

#include "Support/Interpreter.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderBuiltinsTest, UploadFileWantsAFileName)
{
    static const Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterOrderBuiltins(t);
        return t;
    }();
    TestSupport::Interpreter lisp(table);
    EXPECT_EQ(lisp.Run("(upload-file 5)"), "error: UPLOAD-FILE expects a string (filename) as argument.");
    EXPECT_EQ(lisp.Run("(shipping-price-ok?)"), "NIL");
}

} // namespace
