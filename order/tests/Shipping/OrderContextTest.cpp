// The program context over an interpreter: its settings record, the one it
// installs for what is handed none while it lives, and its place as the
// interpreter's context.
#include "Shipping/OrderContext.h"

#include "Support/Interpreter.h"

#include "Other/DetachedSettings.h"
#include "Other/GlobalSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderContext, OwnsOrIsHandedTheRecordItInstallsWhileItLives)
{
    TestSupport::Interpreter lisp;
    GlobalSettingsRecord before;
    before.Site = "DE01";
    const GlobalSettingsRecord* const previous = InstallDetachedSettings(&before);
    {
        OrderContext program(lisp.Context());
        program.programSettings.Site = "US01";
        EXPECT_EQ(&DetachedSettings(), &program.programSettings);
        EXPECT_EQ(OrderContextOf(lisp.Context()), &program);
        EXPECT_EQ(before.Site, "DE01");
    }
    EXPECT_EQ(&DetachedSettings(), &before);
    EXPECT_EQ(OrderContextOf(lisp.Context()), nullptr);

    GlobalSettingsRecord handed;
    {
        OrderContext program(lisp.Context(), handed);
        EXPECT_EQ(&program.programSettings, &handed);
        EXPECT_EQ(&DetachedSettings(), &handed);
    }
    EXPECT_EQ(&DetachedSettings(), &before);
    InstallDetachedSettings(previous);
}

} // namespace
