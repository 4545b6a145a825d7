// The program-wide state that runs and natives share: the print buffer's
// line ends, the script-name stack, the stop request.
#include "Scripting/Engine/ScriptNames.h"
#include "Scripting/Engine/ScriptOutput.h"
#include "Scripting/Engine/ScriptStop.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptState, EndingThePrintLineAddsALineFeedOnlyAfterText)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"", ""}, {"a", "a\n"}, {"a\n", "a\n"}, {"a\n\n", "a\n\n"}};
    for (const auto& c : cases) {
        Scripting::ClearPrintOutput();
        Scripting::AppendPrintOutput(c.before);
        Scripting::EndPrintLine();
        EXPECT_EQ(Scripting::GetPrintOutput(), c.after) << c.before;
    }
    Scripting::ClearPrintOutput();
}

TEST(ScriptState, TheNameStackGivesItsTopAndTheEmptyNameWhenEmpty)
{
    EXPECT_EQ(Scripting::CurrentScriptName(), "");
    Scripting::PopScriptName();
    Scripting::PushScriptName("outer");
    Scripting::PushScriptName("inner");
    EXPECT_EQ(Scripting::CurrentScriptName(), "inner");
    Scripting::PopScriptName();
    EXPECT_EQ(Scripting::CurrentScriptName(), "outer");
    Scripting::PopScriptName();
    Scripting::PopScriptName();
    EXPECT_EQ(Scripting::CurrentScriptName(), "");
}

TEST(ScriptState, AStopRequestIsConsumedOnce)
{
    Scripting::RequestStop(true);
    EXPECT_TRUE(Scripting::TakeStopRequest());
    EXPECT_FALSE(Scripting::TakeStopRequest());
    Scripting::RequestStop(true);
    Scripting::RequestStop(false);
    EXPECT_FALSE(Scripting::TakeStopRequest());
}

} // namespace
