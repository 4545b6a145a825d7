// The delivery calendar of the shipping page on the shipped scripts, at a
// clock the test sets: the date label, the marked days in one or two
// calendars, the holidays, the calendars' deafness to clicks and keys, a
// failing arrival query and the delivery-time limit.
#include "MainWinHarness.h"

#include "Basket/UserProfile.h"
#include "Shipping/ShippingMaster.h"

#include <gtest/gtest.h>

#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/generic/calctrlg.h>
#include <wx/stattext.h>

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

wxDateTime Utc(int year, wxDateTime::Month month, int day, int hour, int minute)
{
    wxDateTime date(static_cast<wxDateTime::wxDateTime_t>(day), month, year,
                    static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute));
    return date.MakeFromUTC();
}

// A calendar: hidden, or its month, selected day and the days that carry
// the marking, "h" after a holiday's number.
std::string Calendar(wxGenericCalendarCtrl* calendar)
{
    if (!calendar->IsShown())
        return "hidden";
    const wxDateTime date = calendar->GetDate();
    std::string text = date.Format("%Y-%m selected %d:").utf8_string();
    const int length = wxDateTime::GetNumberOfDays(date.GetMonth(), date.GetYear());
    for (int day = 1; day <= length; ++day) {
        const wxCalendarDateAttr* attr = calendar->GetAttr(static_cast<std::size_t>(day));
        if (attr == nullptr)
            continue;
        if (attr->IsHoliday())
            text += " " + std::to_string(day) + "h";
        else if (attr->HasBackgroundColour() && attr->GetBackgroundColour() == *wxCYAN)
            text += " " + std::to_string(day);
    }
    return text;
}

std::string Highlight(wxGenericCalendarCtrl* calendar)
{
    return calendar->GetHighlightColourFg().GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + " on " +
           calendar->GetHighlightColourBg().GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

std::string Label(MainWin* window)
{
    return window->Calendar().GetDeliveryDateLabel()->GetLabel().utf8_string();
}

// What the area shows: the message or not, the caption or not, both
// calendars and the date label.
std::string Area(MainWin* window)
{
    return std::string(window->Calendar().GetDeliveryLimitNote()->IsShown() ? "message" : "no message") + " " +
           (window->Calendar().GetDeliveryCaption()->IsShown() ? "caption" : "no caption") + " " +
           (window->Calendar().GetCalendar(0)->IsShown() ? "first" : "no first") + " " +
           (window->Calendar().GetCalendar(1)->IsShown() ? "second" : "no second") + " '" + Label(window) + "'";
}

std::string Expected(int day, wxDateTime::Month month)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, 2026).Format("%x").utf8_string();
}

void DeliveryCalendar()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    wxDateTime now = Utc(2026, wxDateTime::Jan, 12, 10, 59);
    window->Calendar().SetClock([&] { return now; });
    Report("monday-first", window->Calendar().GetCalendar(0)->HasFlag(wxCAL_MONDAY_FIRST) ? "yes" : "no");

    // Express on Monday before noon at the site: arrival Tuesday.
    window->Basket().GetSpeedChoice()->SetSelection(2);
    window->Calendar().UpdateCalendar();
    Report("express-label", Label(window) == Expected(13, wxDateTime::Jan) ? "tuesday" : Label(window));
    Report("express-first", Calendar(window->Calendar().GetCalendar(0)));
    Report("express-second", Calendar(window->Calendar().GetCalendar(1)));
    Report("express-highlight", Highlight(window->Calendar().GetCalendar(0)));

    // Clicks and keys change nothing.
    wxGenericCalendarCtrl* first = window->Calendar().GetCalendar(0);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(first);
    first->GetEventHandler()->ProcessEvent(press);
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = WXK_RIGHT;
    key.SetEventObject(first);
    first->GetEventHandler()->ProcessEvent(key);
    Report("deaf", first->GetDate().Format("%d").utf8_string());

    // Standard speed, 1500.00: from Thursday the 22nd the span runs into
    // February.
    Eval("(defvar goods-value ##1500.00)");
    Eval("(defun articles-price-sum (articles) goods-value)");
    now = Utc(2026, wxDateTime::Jan, 22, 8, 0);
    window->Basket().GetSpeedChoice()->SetSelection(0);
    window->Calendar().UpdateCalendar();
    Report("split-label", Label(window) == Expected(29, wxDateTime::Jan) ? "thursday" : Label(window));
    Report("split-first", Calendar(window->Calendar().GetCalendar(0)));
    Report("split-second", Calendar(window->Calendar().GetCalendar(1)));
    Report("split-highlight", Highlight(window->Calendar().GetCalendar(0)));
    window->GetNotebook()->ChangeSelection(4);
    MainWinTest::SavePicture(window, "picture", "delivery-calendar");

    // From the limit on the message replaces date and calendars.
    Eval("(set goods-value limit-lieferzeit)");
    window->GetNotebook()->SetSelection(3);
    window->GetNotebook()->SetSelection(4);
    Report("limit", Area(window));
    Report("limit-text", window->Calendar().GetDeliveryLimitNote()->GetLabelText().utf8_string());
    MainWinTest::SavePicture(window, "limit-picture", "delivery-limit");
    Eval("(set goods-value (- limit-lieferzeit ##0.0001))");
    window->GetNotebook()->SetSelection(3);
    window->GetNotebook()->SetSelection(4);
    Report("below-limit", Area(window));
    // Collected at the works: the day manufacturing ends, no day of transit.
    Report("below-label", wxDateTime(11, wxDateTime::Feb, 2026).Format("%x").utf8_string());
    Report("collected", Calendar(window->Calendar().GetCalendar(0)));

    // The parcel service as shipped, without an arrival service: its
    // delivery days from the tables, one to two days after the end of
    // manufacturing (zone 1).
    UserProfile& profile = *AsUserProfile(wxGetApp().GetContext()->FindValue(u"CURRENT-PROFILE"));
    profile.shippingAddr.lastname = "Berg";
    profile.shippingAddr.postcode = "10115";
    profile.shippingAddr.country = "DE";
    profile.shippingMethod = "DPSTD";
    Eval("(set basket (list 1))");
    wxGetApp().GetShippingMaster()->UpdateIfChanged(true);
    Report("shipper", wxGetApp().GetShippingMaster()->GetShipper().utf8_string());
    window->Calendar().UpdateCalendar();
    Report("offline", Label(window) == Expected(12, wxDateTime::Feb) ? "the next day" : Label(window));
    Report("offline-span", Calendar(window->Calendar().GetCalendar(0)));

    // An arrival service that does not answer: no date, today's month.
    Eval("(set online-query-arrival-time \"http://127.0.0.1:9/arrival\")");
    window->Calendar().UpdateCalendar();
    Report("failed", Label(window) + " " + Calendar(window->Calendar().GetCalendar(0)) + " " +
                         Calendar(window->Calendar().GetCalendar(1)));
}
const bool kDeliveryCalendar = TestSupport::RegisterChild("DeliveryCalendar", DeliveryCalendar);

TEST(DeliveryCalendarTest, ShowsTheArrivalSpanAtTheSiteClockAndTheLimitMessage)
{
    Installation installation;
    const ChildOutput out = installation.Run("DeliveryCalendar");
    ASSERT_EQ(out["monday-first"], "yes") << out.raw;
    EXPECT_EQ(out["express-label"], "tuesday");
    // Weekends are holidays; today is selected, in grey as it is not the
    // arrival day.
    EXPECT_EQ(out["express-first"], "2026-01 selected 12: 1h 3h 4h 10h 11h 13 17h 18h 24h 25h 31h");
    EXPECT_EQ(out["express-second"], "hidden");
    EXPECT_EQ(out["express-highlight"], "#FFFFFF on #707070");
    EXPECT_EQ(out["deaf"], "12");
    EXPECT_EQ(out["split-label"], "thursday");
    EXPECT_EQ(out["split-first"], "2026-01 selected 22: 1h 3h 4h 10h 11h 17h 18h 24h 25h 29 30 31h");
    EXPECT_EQ(out["split-second"], "2026-02 selected 01: 1h 2 3 7h 8h 14h 15h 21h 22h 28h");
    EXPECT_EQ(out["split-highlight"], "#FFFFFF on #707070");
    EXPECT_EQ(out["limit"], "message no caption no first no second '        '");
    EXPECT_NE(out["limit-text"].find("5.000,00"), std::string::npos) << out["limit-text"];
    // At 4999.99 the 15 days of manufacturing end in one month.
    EXPECT_EQ(out["below-limit"], "no message caption first no second '" + out["below-label"] + "'");
    EXPECT_EQ(out["shipper"], "DPSTD");
    EXPECT_EQ(out["collected"], "2026-02 selected 11: 1h 7h 8h 11 14h 15h 21h 22h 28h");
    EXPECT_EQ(out["offline"], "the next day");
    EXPECT_EQ(out["offline-span"], "2026-02 selected 12: 1h 7h 8h 12 13 14h 15h 21h 22h 28h");
    EXPECT_EQ(out["failed"],
              "kein Liefertermin bekannt 2026-01 selected 22: 1h 3h 4h 10h 11h 17h 18h 24h 25h 31h hidden");
    for (const char* key : {"picture", "limit-picture"}) {
        EXPECT_TRUE(std::filesystem::exists(out[key])) << out[key];
        std::printf("delivery calendar: %s\n", out[key].c_str());
    }
}

} // namespace
