// Tool calls run in the test as the server runs them: a script through the
// program's runner, a tool call translated and wrapped first; and the
// members of their JSON replies.
#pragma once

#include "Scripting/McpRunner.h"

#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/ToolScriptWrapper.h"
#include "Scripting/Tools/ToolServerState.h"

#include "TestScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

#include <rapidjson/pointer.h>

namespace McpTest {

// What the tests' one tool server keeps from call to call.
inline Scripting::MCP::ToolServerState& ToolState()
{
    static Scripting::MCP::ToolServerState state;
    return state;
}

// The script run on this thread, as the user-interface thread runs it.
inline Scripting::MCP::CallResult RunHere(const std::string& script)
{
    auto promise = std::make_shared<std::promise<Scripting::MCP::CallResult>>();
    auto result = promise->get_future();
    Scripting::MCP::RunJsOnUiThread(&ScriptTest::DesignSession(), script, promise, ToolState().diagnosticKeys);
    return result.get();
}

// The tool call translated with the test program's record and the numbers
// of the tests' tool server, as the server translates with its program's.
inline std::string Translated(const std::string& name, const std::string& arguments, std::string& error)
{
    return Scripting::MCP::ToolCallToScript(PanelTest::TestSettings(), ToolState().numbers, name, arguments, error);
}

// The tool call translated, wrapped and run as the server runs it; a
// translation error comes back as the text "BUILD: " and the message.
inline Scripting::MCP::CallResult Tool(const std::string& name, const std::string& arguments)
{
    std::string error;
    const std::string script = Scripting::MCP::WrapToolScript(Translated, name, arguments, error);
    if (!error.empty())
        return Scripting::MCP::CallResult{false, "BUILD: " + error, "", "", ""};
    return RunHere(script);
}

inline rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    EXPECT_TRUE(Scripting::MCP::ParseJsonText(text.c_str(), document)) << text;
    return document;
}

// The member at the JSON pointer of the reply, written as JSON; "<none>"
// when there is none.
inline std::string At(const std::string& reply, const char* pointer)
{
    const rapidjson::Document document = Parsed(reply);
    const rapidjson::Value* value = rapidjson::Pointer(pointer).Get(document);
    return value == nullptr ? "<none>" : Scripting::MCP::WriteJson(*value);
}

} // namespace McpTest
