// The hooks called from a thread beside the windows (as the DXF import's
// recognition calls them): their handlers, which open windows, run on the
// window thread once it is free, and the progress hooks do nothing there;
// each thread suppresses hints for itself.
#include "Other/Hooks.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Recorded {
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

TEST(HooksFromAThread, BoxesAndHintsAreShownOnTheWindowThreadLater)
{
    Recorded recorded;
    const auto note = [&recorded](const std::string& call) {
        recorded.calls.push_back(call);
        recorded.threads.push_back(std::this_thread::get_id());
    };
    HintHook = [&](std::int32_t hint, bool mandatory, wxWindow*) {
        note("hint " + std::to_string(hint) + (mandatory ? " mandatory" : ""));
    };
    MessageBoxHook = [&](const wxString& text, const wxString& caption, long) {
        note("box " + text.utf8_string() + " / " + caption.utf8_string());
    };
    ErrorBoxHook = [&](const wxString& text) { note("error " + text.utf8_string()); };
    InstallProgressHandlers([&](const wxString&, int, int, void*) { note("begin"); },
                            [&](int, int, const wxString&) {
                                note("update");
                                return true;
                            },
                            [&] { note("end"); });

    bool updated = true;
    std::thread beside([&] {
        ShowMessageBox("Zeichnung", "Import", 0);
        ShowHintMessage(10007, true, nullptr);
        SuppressHints = true;
        ShowHintMessage(10008, false, nullptr);
        SuppressHints = false;
        ShowErrorBox("Fehler beim Import");
        ProgressBegin("Lade", 0, 0, nullptr);
        updated = ProgressUpdate(0, 50, "halb");
        ProgressEnd();
    });
    beside.join();
    EXPECT_TRUE(recorded.calls.empty());
    EXPECT_FALSE(updated);
    EXPECT_FALSE(SuppressHints);

    TestSupport::Settle();
    EXPECT_EQ(recorded.calls,
              (std::vector<std::string>{"box Zeichnung / Import", "hint 10007 mandatory", "error Fehler beim Import"}));
    for (const std::thread::id thread : recorded.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());

    // On the window thread at once, as before.
    recorded.calls.clear();
    ShowHintMessage(10009, false, nullptr);
    EXPECT_TRUE(ProgressUpdate(0, 10, ""));
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"hint 10009", "update"}));

    HintHook = nullptr;
    MessageBoxHook = nullptr;
    ErrorBoxHook = nullptr;
    InstallProgressHandlers(nullptr, nullptr, nullptr);
}

} // namespace
