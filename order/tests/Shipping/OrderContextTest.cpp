// The program context over an interpreter: its settings record, its own or
// the one it is handed, and its place as the interpreter's host.
#include "Shipping/OrderContext.h"

#include "Support/Interpreter.h"

#include "Other/GlobalSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderContext, OwnsOrIsHandedTheRecordAndIsTheInterpretersHostWhileItLives)
{
    TestSupport::Interpreter lisp;
    GlobalSettingsRecord handed;
    handed.Site = "DE01";
    {
        OrderContext program(lisp.Context());
        program.programSettings.Site = "US01";
        EXPECT_NE(&program.programSettings, &handed);
        EXPECT_EQ(OrderContextOf(lisp.Context()), &program);
        EXPECT_EQ(handed.Site, "DE01");
    }
    EXPECT_EQ(OrderContextOf(lisp.Context()), nullptr);
    {
        OrderContext program(lisp.Context(), handed);
        EXPECT_EQ(&program.programSettings, &handed);
        EXPECT_EQ(OrderContextOf(lisp.Context()), &program);
    }
    EXPECT_EQ(OrderContextOf(lisp.Context()), nullptr);
}

} // namespace
