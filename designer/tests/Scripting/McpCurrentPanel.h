// The tool tests' panel: a new panel of 100 x 50 mm, 2 mm thick, as the
// current script panel for as long as it lives.
#pragma once

#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "TestScriptSession.h"
#include "TestSettings.h"

#include <memory>

#include <wx/string.h>

namespace Halvorn::PWCore {
class Platte;
} // namespace Halvorn::PWCore

namespace McpTest {

class CurrentPanel {
public:
    explicit CurrentPanel(const wxString& name = "tools")
    {
        ScriptTest::Session().SetCurrentHandle(
            std::make_shared<Scripting::Frontpanel>(PanelTest::TestSettings(), name, 2, 100, 50, 1, 1));
        panel = ScriptTest::Session().CurrentFrontpanel()->panel;
    }
    ~CurrentPanel() { ScriptTest::Session().ClearCurrentFrontpanel(); }
    CurrentPanel(const CurrentPanel&) = delete;
    CurrentPanel& operator=(const CurrentPanel&) = delete;

    // The panel the tools work on.
    std::shared_ptr<Halvorn::PWCore::Platte> panel;
};

} // namespace McpTest
