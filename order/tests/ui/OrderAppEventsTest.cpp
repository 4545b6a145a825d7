// Errors that escape an event handler of the ordering program are shown and
// the program goes on: interpreter errors in their dialog, cipher errors,
// library errors and standard exceptions in the log, each with a sentence of
// the program's language before the words of the code that threw.
#include "ui/OrderApp.h"

#include "Interpreter/Core/Error.h"
#include "PWOrder/Crypto.h"
#include "Support/Goof.h"

#include "GuiTestSupport.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/window.h>

namespace {

// Sends one event to a handler that throws.
void Throwing(const std::function<void()>& fail)
{
    wxEvtHandler handler;
    handler.Bind(wxEVT_MENU, [&](wxCommandEvent&) { fail(); });
    wxCommandEvent event(wxEVT_MENU, 1);
    handler.ProcessEvent(event);
}

TEST(OrderAppEventsTest, ErrorsOfHandlersAreShownAndTheLoopGoesOn)
{
    ASSERT_NE(dynamic_cast<OrderApp*>(wxApp::GetInstance()), nullptr);
    const PanelTest::LogRecorder log;
    Throwing([] { throw CipherError("Cipher_BF: no key."); });
    Throwing([] { throw Halvorn::Error("Could not open a.plw", "Die Datei fehlt."); });
    Throwing([] { throw Halvorn::Error("Bad tool table"); });
    Throwing([] { throw std::runtime_error("out of range"); });
    // A sentence in the user's language first, the thrower's own words as
    // a detail after it.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Die Verschlüsselung ist fehlgeschlagen.\n\nEinzelheiten: Cipher_BF: no key.",
                                        "Die Datei fehlt.\n\nEinzelheiten: Could not open a.plw",
                                        "Ein unerwarteter Fehler ist aufgetreten.\n\nEinzelheiten: Bad tool table",
                                        "Ein unerwarteter Fehler ist aufgetreten.\n\nEinzelheiten: out of range"}));

    bool shown = false;
    const auto answer = TestSupport::WhenShown([] { return wxWindow::FindWindowById(10003); },
                                               [&](wxWindow* dialog) {
                                                   shown = true;
                                                   TestSupport::ClickButton(dialog, wxID_OK);
                                               });
    Throwing([] { throw Expr::EvalError(u"Unbound variable FOO."); });
    EXPECT_TRUE(shown);
}

} // namespace
