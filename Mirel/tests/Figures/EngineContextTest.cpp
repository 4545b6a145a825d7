#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;

// A thread starts with a fresh context and changes only its own: the mode,
// the lists and the log switches it sets are not seen by another thread.
TEST(EngineContext, EachThreadHasItsOwn)
{
    EngineContext& mine = CurrentEngineContext();
    std::vector<EngineError> errors;
    mine.mode = 18;
    mine.cutterTable = {1000, 2400};
    mine.errorList = &errors;
    mine.logLevel = -1;

    EngineContext seen;
    const EngineContext* theirs = nullptr;
    std::thread other([&] {
        EngineContext& context = CurrentEngineContext();
        seen = context;
        theirs = &context;
        context.mode = 4;
        context.arcFlags = 2;
        context.cutterTable = {6000};
        context.logSwitch = true;
    });
    other.join();

    EXPECT_NE(theirs, &mine);
    EXPECT_EQ(seen.mode, 0);
    EXPECT_TRUE(seen.cutterTable.empty());
    EXPECT_EQ(seen.errorList, nullptr);
    EXPECT_EQ(seen.logLevel, 0);
    EXPECT_EQ(&CurrentEngineContext(), &mine);
    EXPECT_EQ(mine.mode, 18);
    EXPECT_EQ(mine.arcFlags, 0);
    EXPECT_EQ(mine.cutterTable, (std::vector<std::int32_t>{1000, 2400}));
    EXPECT_EQ(mine.errorList, &errors);
    EXPECT_FALSE(mine.logSwitch);
    mine = EngineContext{};
}

// A scope makes its context the thread's current one while it lives; nested
// scopes give back the one before each, and the thread's own context is left
// as it was.
TEST(EngineContext, ScopeInstallsAndRestores)
{
    EngineContext& own = CurrentEngineContext();
    own.mode = 5;
    EngineContext outer;
    outer.mode = 18;
    EngineContext inner;
    inner.mode = 4;
    {
        EngineContextScope first(outer);
        EXPECT_EQ(&CurrentEngineContext(), &outer);
        {
            EngineContextScope second(inner);
            EXPECT_EQ(&CurrentEngineContext(), &inner);
            CurrentEngineContext().cutterTable = {2400};
        }
        EXPECT_EQ(&CurrentEngineContext(), &outer);
        EXPECT_EQ(CurrentEngineContext().mode, 18);
    }
    EXPECT_EQ(&CurrentEngineContext(), &own);
    EXPECT_EQ(own.mode, 5);
    EXPECT_TRUE(own.cutterTable.empty());
    EXPECT_EQ(inner.cutterTable, (std::vector<std::int32_t>{2400}));
    own = EngineContext{};
}
