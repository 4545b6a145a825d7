// The validation messages of a script's change: all of them in the error
// buffer of the session whose script runs, under their heading, and a
// blocking one refusing the change with the error text and the messages.
#include "Panel/Model/ElementMessage.h"
#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementMessages.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Halvorn::PWCore::MessageDef;
using Halvorn::PWCore::MessageList;
namespace Severity = Halvorn::PWCore::MessageSeverity;

// Whether a message blocks depends on the severity here, not on its text.
const MessageDef warning{Severity::Warning, L"w"};
const MessageDef error{Severity::Error, L"e"};

// Each message keeps a pointer to its definition, so the definitions must outlive the list. The
// two constants above do, as they last for the whole program.
MessageList Messages(const std::vector<std::pair<const MessageDef*, const char*>>& entries)
{
    MessageList list;
    for (const auto& [def, text] : entries) {
        Halvorn::PWCore::ElementMessage& message = list.emplace_back();
        message.elementIds = {1};
        message.def = def;
        message.text = text;
    }
    return list;
}

TEST(ElementMessages, EveryMessageGoesToTheErrorBufferAndABlockingOneRefusesTheChange)
{
    // The heading is written only when there are messages. One error is enough to refuse, and the
    // thrown text then takes in the warnings too. Empty parts are left out of it, so an empty
    // error text and an empty message give "too deep | w", while the buffer keeps a blank line for
    // the empty message. The % in "E %" stays as it is.
    const struct {
        std::vector<std::pair<const MessageDef*, const char*>> messages;
        const char* errorText;
        const char* buffer;
        std::optional<const char*> thrown;
    } cases[] = {
        {{}, "E", "", std::nullopt},
        {{{&warning, "too close"}}, "E", "H:\ntoo close\n", std::nullopt},
        {{{&warning, "too close"}, {&error, "too deep"}},
         "E %",
         "H:\ntoo close\ntoo deep\n",
         "E % | too close | too deep"},
        {{{&error, "too deep"}, {&warning, ""}, {&warning, "w"}}, "", "H:\ntoo deep\n\nw\n", "too deep | w"},
    };
    Scripting::EngineSession session(PanelTest::TestSettings());
    const Scripting::RunningSessionScope running(session);
    for (const auto& c : cases) {
        // The session serves every row and its buffer grows with each check, so it is emptied
        // first.
        session.Output().ClearErrorOutput();
        std::optional<wxString> thrown;
        try {
            Scripting::CheckElementMessages(Messages(c.messages), c.errorText, "H:");
        } catch (const Scripting::ScriptError& refused) {
            thrown = refused.Message();
        }
        EXPECT_EQ(session.Output().GetErrorOutput(), c.buffer);
        EXPECT_EQ(thrown.has_value(), c.thrown.has_value());
        // The check before has already reported a mismatch; this guard keeps an empty optional
        // from being dereferenced.
        if (thrown && c.thrown) {
            EXPECT_EQ(*thrown, *c.thrown);
        }
    }
    session.Output().ClearErrorOutput();
    // An empty heading writes no line at all, not a blank one. The checked messages hold just this
    // call's "w" and nothing from the rows above.
    Scripting::CheckElementMessages(Messages({{&warning, "w"}}), "E", "");
    EXPECT_EQ(session.Output().GetErrorOutput(), "w\n");
    EXPECT_EQ(session.Output().GetCheckedMessages(), std::vector<wxString>{"w"});
}

TEST(ElementMessages, GoToTheRunningSessionOnlyAndStillRefuseOutsideARun)
{
    Scripting::EngineSession outer(PanelTest::TestSettings());
    Scripting::EngineSession inner(PanelTest::TestSettings());
    {
        const Scripting::RunningSessionScope runningOuter(outer);
        {
            // The innermost scope decides which session gets the messages, and its end makes the
            // outer session the running one again.
            const Scripting::RunningSessionScope runningInner(inner);
            Scripting::CheckElementMessages(Messages({{&warning, "inner"}}), "E", "");
        }
        Scripting::CheckElementMessages(Messages({{&warning, "outer"}}), "E", "");
    }
    EXPECT_EQ(inner.Output().GetErrorOutput(), "inner\n");
    EXPECT_EQ(outer.Output().GetErrorOutput(), "outer\n");
    // Both scopes have ended, so there is no buffer to write to. The error still throws, and the
    // outer session's text stays unchanged.
    EXPECT_THROW(Scripting::CheckElementMessages(Messages({{&error, "e"}}), "E", ""), Scripting::ScriptError);
    EXPECT_EQ(outer.Output().GetErrorOutput(), "outer\n");
}

} // namespace
