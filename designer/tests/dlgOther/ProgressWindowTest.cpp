// The progress window behind the panel library's progress hooks: opening
// by administrator mode, the bars and their texts (with the values the bar
// was given, as GTK saw them), the second bar, the cancel button and the
// end.
#include "dlgOther/Common/ProgressDisplay.h"
#include "dlgOther/Common/ProgressDlg.h"

#include "Other/GlobalSettings.h"
#include "Other/Hooks.h"

#include "Support/WindowLayout.h"
#include "TestSettings.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <gtk/gtk.h>

namespace {

// Every value GTK's bar is set to, in percent.
class BarValues {
public:
    explicit BarValues(wxGauge* gauge) : widget_(gauge->GetHandle())
    {
        handler_ = g_signal_connect(widget_, "notify::fraction", G_CALLBACK(&BarValues::Changed), this);
    }
    ~BarValues() { g_signal_handler_disconnect(widget_, handler_); }
    BarValues(const BarValues&) = delete;
    BarValues& operator=(const BarValues&) = delete;

    std::vector<int> values;

private:
    static void Changed(GObject* bar, GParamSpec*, gpointer self)
    {
        const double fraction = gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(bar));
        static_cast<BarValues*>(self)->values.push_back(static_cast<int>(std::lround(fraction * 100)));
    }

    GtkWidget* widget_;
    gulong handler_ = 0;
};

using PanelTest::TestSettings;

// The program's record the window is opened on, not the test program's.
struct ProgressWindow : testing::Test {
    ProgressWindow() : admin(TestSettings().AdminFlags) {}
    ~ProgressWindow() override
    {
        EndProgressWindow();
        TestSettings().AdminFlags = admin;
        TestSupport::Settle();
    }

    GlobalSettingsRecord settings;
    std::int32_t admin;
};

wxString PercentText(int bar)
{
    return GetProgressWindow()->GetPercentText(bar)->GetLabel();
}

TEST_F(ProgressWindow, OpensOnABeginUnlessAdministratorsDoNotWantIt)
{
    const struct {
        std::int32_t flags;
        bool showInAdminMode;
        bool opens;
    } cases[] = {{0, false, true}, {0, true, true}, {0x04, false, false}, {0x04, true, true}};
    for (const auto& c : cases) {
        // The test program's record says the other: only the one handed
        // counts.
        settings.AdminFlags = c.flags;
        TestSettings().AdminFlags = c.flags ^ 0x04;
        BeginProgressWindow(settings, "Lade Datei", c.showInAdminMode, false, nullptr);
        SCOPED_TRACE(testing::Message() << c.flags << c.showInAdminMode);
        ASSERT_EQ(GetProgressWindow() != nullptr, c.opens);
        EXPECT_FALSE(UpdateProgressWindow(0, 50, wxString()));
        if (c.opens) {
            EXPECT_TRUE(GetProgressWindow()->IsShown());
            EXPECT_FALSE(GetProgressWindow()->IsModal());
            EXPECT_EQ(GetProgressWindow()->GetTitle(), "Lade Datei");
            EXPECT_EQ(GetProgressWindow()->GetId(), 10124);
        }
        EndProgressWindow();
        EXPECT_EQ(GetProgressWindow(), nullptr);
        EXPECT_FALSE(UpdateProgressWindow(0, 50, wxString()));
    }
}

TEST_F(ProgressWindow, TheBarStepsPastItsValueAndBack)
{
    BeginProgressWindow(settings, "Lade Datei", false, false, nullptr);
    wxGauge* gauge = GetProgressWindow()->GetGauge(0);
    const struct {
        int percent;
        std::vector<int> set;
        const char* text;
    } cases[] = {{98, {99, 98}, "98%"}, {99, {99}, "99%"}, {100, {100}, "100%"}, {0, {1, 0}, "0%"}};
    for (const auto& c : cases) {
        const BarValues seen(gauge);
        UpdateProgressWindow(0, c.percent, wxString());
        SCOPED_TRACE(c.percent);
        if (c.set.size() == 2) {
            ASSERT_GE(seen.values.size(), 2u);
            EXPECT_EQ(std::vector<int>(seen.values.end() - 2, seen.values.end()), c.set);
        } else {
            for (const int value : seen.values)
                EXPECT_EQ(value, c.set.front());
        }
        EXPECT_EQ(gauge->GetValue(), c.percent);
        EXPECT_EQ(PercentText(0), c.text);
    }
}

TEST_F(ProgressWindow, BarOneIsTheSecondAndEveryOtherNumberTheFirst)
{
    BeginProgressWindow(settings, "Hochladen", true, true, nullptr);
    hvnProgressDlg* window = GetProgressWindow();
    EXPECT_TRUE(window->GetGauge(1)->IsShown());
    EXPECT_TRUE(window->GetPercentText(1)->IsShown());
    const struct {
        int bar;
        int percent;
    } cases[] = {{1, 30}, {2, 40}, {-1, 50}, {0, 60}};
    for (const auto& c : cases)
        UpdateProgressWindow(c.bar, c.percent, wxString());
    EXPECT_EQ(window->GetGauge(1)->GetValue(), 30);
    EXPECT_EQ(PercentText(1), "30%");
    EXPECT_EQ(window->GetGauge(0)->GetValue(), 60);

    // A title replaces the window's; an empty one keeps it.
    UpdateProgressWindow(0, 70, "Datei 2 von 3");
    UpdateProgressWindow(0, 80, wxString());
    EXPECT_EQ(window->GetTitle(), "Datei 2 von 3");

    // A later begin on the open window starts the bars again; the second
    // bar stays shown.
    BeginProgressWindow(settings, "Weiter", false, false, nullptr);
    EXPECT_EQ(GetProgressWindow(), window);
    EXPECT_EQ(window->GetGauge(0)->GetValue(), 0);
    EXPECT_TRUE(window->GetGauge(1)->IsShown());
    EXPECT_EQ(window->GetTitle(), "Weiter");
}

TEST_F(ProgressWindow, TheSecondBarIsHiddenUntilAskedFor)
{
    BeginProgressWindow(settings, "Lade Datei", false, false, nullptr);
    EXPECT_FALSE(GetProgressWindow()->GetGauge(1)->IsShown());
    EXPECT_EQ(GetProgressWindow()->GetCancelButton()->GetLabel(), "&Abbrechen");
}

TEST_F(ProgressWindow, CancellingAsksEveryUpdateToStopUntilTheNextBegin)
{
    InstallProgressHandlers(settings);
    ProgressBegin("Lade Datei", 0, 0, nullptr);
    wxButton* cancel = GetProgressWindow()->GetCancelButton();
    wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
    click.SetEventObject(cancel);
    cancel->ProcessWindowEvent(click);
    EXPECT_TRUE(ProgressUpdate(0, 10, wxString()));
    EXPECT_TRUE(ProgressUpdate(1, 20, wxString()));
    EXPECT_TRUE(GetProgressWindow()->IsShown());
    ProgressBegin(wxString::FromUTF8("Nächste Datei"), 0, 0, nullptr);
    EXPECT_FALSE(ProgressUpdate(0, 10, wxString()));
    ProgressEnd();
    EXPECT_EQ(GetProgressWindow(), nullptr);
    EXPECT_FALSE(ProgressUpdate(0, 10, wxString()));
    InstallProgressHandlers({}, {}, {});
}

TEST_F(ProgressWindow, PictureOfTheWindowWithTwoBars)
{
    BeginProgressWindow(settings, "Upload", true, true, nullptr);
    UpdateProgressWindow(0, 42, wxString());
    UpdateProgressWindow(1, 100, wxString());
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    EXPECT_TRUE(TestSupport::WaitForLayout(GetProgressWindow()));
    EXPECT_TRUE(TestSupport::SaveWindowPicture(GetProgressWindow(),
                                               std::string(PW_SCREENSHOT_DIR) + "/designer-progress-window.png"));
}

} // namespace
