// The state of a script session that runs and natives share: the print
// buffer's line ends, the script-name stack, the stop request.
#include "Scripting/Engine/EngineSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptState, EndingThePrintLineAddsALineFeedOnlyAfterText)
{
    Scripting::EngineSession session(PanelTest::TestSettings());
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"", ""}, {"a", "a\n"}, {"a\n", "a\n"}, {"a\n\n", "a\n\n"}};
    // An empty buffer stays empty and "a" gains one line feed, while text that already ends in one
    // is left alone: "a\n\n" keeps both, so nothing is trimmed either.
    for (const auto& c : cases) {
        // The cases share one session, so the text of the case before must go first; otherwise
        // "a\n" would be appended to the "a\n" left by the second case.
        session.Output().ClearPrintOutput();
        session.Output().AppendPrintOutput(c.before);
        session.Output().EndPrintLine();
        EXPECT_EQ(session.Output().GetPrintOutput(), c.after) << c.before;
    }
    session.Output().ClearPrintOutput();
}

TEST(ScriptState, TheNameStackGivesItsTopAndTheEmptyNameWhenEmpty)
{
    Scripting::EngineSession session(PanelTest::TestSettings());
    EXPECT_EQ(session.Names().Current(), "");
    // A pop on the empty stack must do nothing, so that the two pushes below still give "inner"
    // and then "outer".
    session.Names().Pop();
    session.Names().Push("outer");
    session.Names().Push("inner");
    EXPECT_EQ(session.Names().Current(), "inner");
    session.Names().Pop();
    EXPECT_EQ(session.Names().Current(), "outer");
    session.Names().Pop();
    session.Names().Pop();
    EXPECT_EQ(session.Names().Current(), "");
}

TEST(ScriptState, AStopRequestIsConsumedOnce)
{
    Scripting::EngineSession session(PanelTest::TestSettings());
    session.RequestStop(true);
    EXPECT_TRUE(session.TakeStopRequest());
    EXPECT_FALSE(session.TakeStopRequest());
    session.RequestStop(true);
    // A later false withdraws a request that nobody has taken yet.
    session.RequestStop(false);
    EXPECT_FALSE(session.TakeStopRequest());
}

} // namespace
