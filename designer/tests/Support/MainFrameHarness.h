// The main window on the test display, made as the start-up makes it, with
// the settings store the test hands it and the administrator level the test
// gives; it records what it is asked to maximize and every document it is
// asked to open.
#pragma once

#include "App/DesignerContext.h"
#include "App/platewright.h"
#include "MainWin/MainWin.h"

#include "Support/Goof.h"
#include "TestSettings.h"

#include "UiTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/menu.h>

namespace TestSupport {

class TestMainFrame : public MainFrame {
public:
    // On the settings record, the test program's unless given, and the
    // settings store handed in (the test's own, TestSettingsStore), null for
    // none; on the dialogs' host handed in (null: the window's own).
    explicit TestMainFrame(GlobalSettingsRecord& settings = PanelTest::TestSettings(), wxConfigBase* store = nullptr,
                           DialogHost* dialogs = nullptr)
        : MainFrame(settings, store, dialogs)
    {
        Build(nullptr, 10096, wxString(), wxDefaultPosition, wxSize(900, 600), wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS);
    }
    void Maximize(bool maximize) override
    {
        maximizeAsked = maximize;
        MainFrame::Maximize(maximize);
    }
    hvnCanvasPlatte* OpenDocument(const wxString& text, bool untitled) override
    {
        opened.push_back(text.utf8_string());
        if (text.utf8_string() == failingOpen)
            throw Halvorn::Error("the load failed");
        return MainFrame::OpenDocument(text, untitled);
    }
    bool maximizeAsked = false;
    std::vector<std::string> opened;
    // The document whose opening throws Halvorn::Error.
    std::string failingOpen;
};

// Sets the administrator level for its lifetime.
class AdminLevel {
public:
    explicit AdminLevel(std::int32_t level) : previous_(PanelTest::TestSettings().AdminFlags)
    {
        PanelTest::TestSettings().AdminFlags = level;
    }
    ~AdminLevel() { PanelTest::TestSettings().AdminFlags = previous_; }
    AdminLevel(const AdminLevel&) = delete;
    AdminLevel& operator=(const AdminLevel&) = delete;

private:
    std::int32_t previous_;
};

// A main window, shown and made the program's, destroyed at the end; on the
// settings record, the test program's unless given, the settings store
// handed in, none unless given, and the dialogs' host handed in, the
// window's own unless given.
class ShownMainFrame {
public:
    explicit ShownMainFrame(const TestSettingsStore& store, GlobalSettingsRecord& settings = PanelTest::TestSettings())
        : ShownMainFrame(settings, store.get())
    {
    }
    explicit ShownMainFrame(GlobalSettingsRecord& settings = PanelTest::TestSettings(), wxConfigBase* store = nullptr,
                            DialogHost* dialogs = nullptr)
        : frame_(new TestMainFrame(settings, store, dialogs))
    {
        frame_->LoadRememberedFolders();
        frame_->Show();
        frame_->BecomeTheMainFrame();
        // The program's main window, as the start-up makes it, with the
        // context's script session.
        if (auto* app = dynamic_cast<PlatewrightApp*>(wxTheApp)) {
            app->GetContext().mainFrame = frame_;
            frame_->UseScriptSession(app->GetContext().scriptSession);
        }
        Settle();
    }
    ~ShownMainFrame()
    {
        if (frame_ != nullptr)
            delete frame_;
        Settle();
    }
    ShownMainFrame(const ShownMainFrame&) = delete;
    ShownMainFrame& operator=(const ShownMainFrame&) = delete;

    TestMainFrame* operator->() const { return frame_; }
    TestMainFrame* get() const { return frame_; }

    // Asks the window to close as the user does; whether it went (and was
    // destroyed).
    bool Close()
    {
        const bool closed = frame_->Close(false);
        Settle();
        if (closed)
            frame_ = nullptr;
        return closed;
    }

private:
    TestMainFrame* frame_;
};

// The settings entry's text in the store, or "<none>" when it is missing.
inline std::string Stored(const TestSettingsStore& store, const wxString& key)
{
    wxString value;
    return store->Read(key, &value) ? value.utf8_string() : "<none>";
}

} // namespace TestSupport
