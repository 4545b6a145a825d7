// The progress window behind the design program's notices of progress: opening
// by administrator mode, the bars and their texts (with the values the bar
// was given, as GTK saw them), the second bar, the cancel button, the end
// and two displays' windows kept apart.
#include "App/DesignerNotices.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/ProgressDisplay.h"
#include "dlgOther/Common/ProgressDlg.h"

#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"

#include "RecordedNotices.h"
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
        display.End();
        TestSettings().AdminFlags = admin;
        TestSupport::Settle();
    }

    wxString PercentText(int bar) const { return display.Window()->GetPercentText(bar)->GetLabel(); }

    GlobalSettingsRecord settings;
    ProgressDisplay display;
    std::int32_t admin;
};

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
        display.Begin(settings, "Lade Datei", c.showInAdminMode, false, nullptr);
        SCOPED_TRACE(testing::Message() << c.flags << c.showInAdminMode);
        ASSERT_EQ(display.Window() != nullptr, c.opens);
        EXPECT_FALSE(display.Update(0, 50, wxString()));
        if (c.opens) {
            EXPECT_TRUE(display.Window()->IsShown());
            EXPECT_FALSE(display.Window()->IsModal());
            EXPECT_EQ(display.Window()->GetTitle(), "Lade Datei");
            EXPECT_EQ(display.Window()->GetId(), 10124);
        }
        display.End();
        EXPECT_EQ(display.Window(), nullptr);
        EXPECT_FALSE(display.Update(0, 50, wxString()));
    }
}

TEST_F(ProgressWindow, TheBarStepsPastItsValueAndBack)
{
    display.Begin(settings, "Lade Datei", false, false, nullptr);
    wxGauge* gauge = display.Window()->GetGauge(0);
    const struct {
        int percent;
        std::vector<int> set;
        const char* text;
    } cases[] = {{98, {99, 98}, "98%"}, {99, {99}, "99%"}, {100, {100}, "100%"}, {0, {1, 0}, "0%"}};
    for (const auto& c : cases) {
        const BarValues seen(gauge);
        display.Update(0, c.percent, wxString());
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
    display.Begin(settings, "Hochladen", true, true, nullptr);
    hvnProgressDlg* window = display.Window();
    EXPECT_TRUE(window->GetGauge(1)->IsShown());
    EXPECT_TRUE(window->GetPercentText(1)->IsShown());
    const struct {
        int bar;
        int percent;
    } cases[] = {{1, 30}, {2, 40}, {-1, 50}, {0, 60}};
    for (const auto& c : cases)
        display.Update(c.bar, c.percent, wxString());
    EXPECT_EQ(window->GetGauge(1)->GetValue(), 30);
    EXPECT_EQ(PercentText(1), "30%");
    EXPECT_EQ(window->GetGauge(0)->GetValue(), 60);

    // A title replaces the window's; an empty one keeps it.
    display.Update(0, 70, "Datei 2 von 3");
    display.Update(0, 80, wxString());
    EXPECT_EQ(window->GetTitle(), "Datei 2 von 3");

    // A later begin on the open window starts the bars again; the second
    // bar stays shown.
    display.Begin(settings, "Weiter", false, false, nullptr);
    EXPECT_EQ(display.Window(), window);
    EXPECT_EQ(window->GetGauge(0)->GetValue(), 0);
    EXPECT_TRUE(window->GetGauge(1)->IsShown());
    EXPECT_EQ(window->GetTitle(), "Weiter");
}

TEST_F(ProgressWindow, TheSecondBarIsHiddenUntilAskedFor)
{
    display.Begin(settings, "Lade Datei", false, false, nullptr);
    EXPECT_FALSE(display.Window()->GetGauge(1)->IsShown());
    EXPECT_EQ(display.Window()->GetCancelButton()->GetLabel(), "&Abbrechen");
}

TEST_F(ProgressWindow, CancellingAsksEveryUpdateToStopUntilTheNextBegin)
{
    DesignerNotices notices(display, settings);
    DialogHost host(settings, nullptr);
    notices.ShowHintsAndProgress(host);
    const PanelTest::NoticesOnRecord onRecord(settings, &notices);
    ProgressBegin(settings, "Lade Datei", 0, 0, nullptr);
    wxButton* cancel = display.Window()->GetCancelButton();
    wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
    click.SetEventObject(cancel);
    cancel->ProcessWindowEvent(click);
    EXPECT_TRUE(ProgressUpdate(settings, 0, 10, wxString()));
    EXPECT_TRUE(ProgressUpdate(settings, 1, 20, wxString()));
    EXPECT_TRUE(display.Window()->IsShown());
    ProgressBegin(settings, wxString::FromUTF8("Nächste Datei"), 0, 0, nullptr);
    EXPECT_FALSE(ProgressUpdate(settings, 0, 10, wxString()));
    ProgressEnd(settings);
    EXPECT_EQ(display.Window(), nullptr);
    EXPECT_FALSE(ProgressUpdate(settings, 0, 10, wxString()));
}

// The program's notices show no progress until its start says so (after
// the command line's files), then in the display.
TEST_F(ProgressWindow, TheNoticesShowProgressOnlyOnceTheStartHandsThemTheHost)
{
    DesignerNotices notices(display, settings);
    const PanelTest::NoticesOnRecord onRecord(settings, &notices);
    ProgressBegin(settings, "Lade Datei", 0, 0, nullptr);
    EXPECT_EQ(display.Window(), nullptr);
    EXPECT_FALSE(ProgressUpdate(settings, 0, 10, wxString()));
    DialogHost host(settings, nullptr);
    notices.ShowHintsAndProgress(host);
    ProgressBegin(settings, "Lade Datei", 0, 0, nullptr);
    ASSERT_NE(display.Window(), nullptr);
    EXPECT_EQ(display.Window()->GetTitle(), "Lade Datei");
    ProgressEnd(settings);
    EXPECT_EQ(display.Window(), nullptr);
}

// Two displays each keep their own window: a begin on one opens none on
// the other, whose updates and end do not reach it.
TEST_F(ProgressWindow, TwoDisplaysKeepTheirWindowsApart)
{
    ProgressDisplay other;
    display.Begin(settings, "Lade Datei", false, false, nullptr);
    EXPECT_EQ(other.Window(), nullptr);
    EXPECT_FALSE(other.Update(0, 70, "Andere"));
    other.End();
    ASSERT_NE(display.Window(), nullptr);
    EXPECT_TRUE(display.Window()->IsShown());
    EXPECT_EQ(display.Window()->GetTitle(), "Lade Datei");
    EXPECT_EQ(PercentText(0), "0%");

    other.Begin(settings, "Hochladen", false, false, nullptr);
    ASSERT_NE(other.Window(), nullptr);
    EXPECT_NE(other.Window(), display.Window());
    display.Update(0, 40, wxString());
    EXPECT_EQ(other.Window()->GetPercentText(0)->GetLabel(), "0%");
    EXPECT_EQ(PercentText(0), "40%");
    display.End();
    EXPECT_EQ(display.Window(), nullptr);
    ASSERT_NE(other.Window(), nullptr);
    EXPECT_EQ(other.Window()->GetTitle(), "Hochladen");
}

TEST_F(ProgressWindow, PictureOfTheWindowWithTwoBars)
{
    display.Begin(settings, "Upload", true, true, nullptr);
    display.Update(0, 42, wxString());
    display.Update(1, 100, wxString());
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    EXPECT_TRUE(TestSupport::WaitForLayout(display.Window()));
    EXPECT_TRUE(TestSupport::SaveWindowPicture(display.Window(),
                                               std::string(PW_SCREENSHOT_DIR) + "/designer-progress-window.png"));
}

} // namespace
