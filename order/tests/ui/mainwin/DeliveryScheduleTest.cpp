// The delivery dates without a window: the sites' clocks from UTC whatever
// the computer's zone, the noon cut-off, the manufacturing days by speed,
// site and value, the working days of manufacturing, the arrival dates and
// what the two calendars show.
#include "ui/mainwin/DeliverySchedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

namespace chr = std::chrono;

// The moment of that UTC clock time.
wxDateTime Utc(int year, unsigned month, unsigned day, int hour, int minute, int second = 0)
{
    // Calendar arithmetic on sys_days knows no time zone, so the moment is the same whatever TZ
    // holds. mktime would read the fields in the computer's zone instead.
    const chr::sys_seconds t = chr::sys_days(chr::year(year) / chr::month(month) / chr::day(day)) + chr::hours(hour) +
                               chr::minutes(minute) + chr::seconds(second);
    // The date keeps a moment, not clock fields; the fields come out only on formatting, in the
    // zone then in force. Tables of such dates may therefore be built before LocalZone switches
    // the zone.
    return wxDateTime(static_cast<time_t>(t.time_since_epoch().count()));
}

// The local fields of the date: "2026-01-12 11:59" (with "Mon" when asked).
std::string Clock(const wxDateTime& date)
{
    // Format uses the local zone by default. SiteTime returns a date whose local fields read as
    // the site's clock, so the tests compare this text rather than moments.
    return date.Format("%Y-%m-%d %H:%M").utf8_string();
}
// The weekday in the text lets a reader check the tables for weekends. Its name follows the
// process's locale; the expected texts use the English short forms.
std::string Day(const wxDateTime& date)
{
    return date.Format("%a %Y-%m-%d", wxDateTime::Local).utf8_string();
}

// The computer's time zone for the life of the object.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
    {
        // The value is copied, since the setenv below may overwrite or move the text getenv points
        // at.
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; without it, later local conversions could go on using
        // the zone cached before.
        tzset();
    }
    // Puts back the exact former state: a TZ that was unset is removed again rather than set to
    // empty, which would be a different setting. The cached zone is refreshed last, for the tests
    // that follow.
    ~LocalZone()
    {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, as distinct from set to an empty text.
    std::optional<std::string> old_;
};

// Weekends and the listed days ("2026-01-20").
NonWorkingDayTest Weekends(std::set<std::string> holidays = {})
{
    // The set is captured by value because the returned function outlives the parameter. Holidays
    // match by text, so they must be written with leading zeros, as in "2026-01-05".
    return [holidays](const wxDateTime& date) {
        const wxDateTime::WeekDay day = date.GetWeekDay();
        return day == wxDateTime::Sat || day == wxDateTime::Sun ||
               holidays.count(date.Format("%Y-%m-%d").utf8_string()) > 0;
    };
}

// The courier: the next day.
wxDateTime NextDay(const wxDateTime& shipDate, bool)
{
    // A calendar day keeps the clock time across a change to or from summer time, which 24 hours
    // would not. The result may fall on a weekend; moving it to a working day is left to
    // ArrivalDatesOf. The flag for the latest date is ignored, as this transit has no span.
    return shipDate + wxDateSpan::Day();
}

// A moment and the text the site's own clock shows at it.
struct SiteTimeCase {
    ProductionSite site;
    wxDateTime now;
    const char* clock;
};

TEST(DeliveryScheduleTest, SiteClocksFollowTheSitesOwnRulesInAnyLocalZone)
{
    const SiteTimeCase cases[] = {
        {ProductionSite::kDurnat, Utc(2026, 1, 12, 10, 59), "2026-01-12 11:59"},
        // Summer time from the last Sunday of March 01:00 UTC to the last
        // Sunday of October 01:00 UTC.
        {ProductionSite::kDurnat, Utc(2026, 3, 29, 0, 59), "2026-03-29 01:59"},
        {ProductionSite::kDurnat, Utc(2026, 3, 29, 1, 0), "2026-03-29 03:00"},
        {ProductionSite::kDurnat, Utc(2026, 10, 25, 0, 59), "2026-10-25 02:59"},
        {ProductionSite::kDurnat, Utc(2026, 10, 25, 1, 0), "2026-10-25 02:00"},
        {ProductionSite::kDurnat, Utc(2026, 12, 31, 23, 30), "2027-01-01 00:30"},
        // From the second Sunday of March 10:00 UTC to the first Sunday of
        // November 09:00 UTC.
        {ProductionSite::kKeswald, Utc(2026, 3, 8, 9, 59), "2026-03-08 01:59"},
        {ProductionSite::kKeswald, Utc(2026, 3, 8, 10, 0), "2026-03-08 03:00"},
        {ProductionSite::kKeswald, Utc(2026, 3, 9, 19, 30), "2026-03-09 12:30"},
        {ProductionSite::kKeswald, Utc(2026, 11, 1, 8, 59), "2026-11-01 01:59"},
        {ProductionSite::kKeswald, Utc(2026, 11, 1, 9, 0), "2026-11-01 01:00"},
        {ProductionSite::kKeswald, Utc(2026, 1, 1, 3, 0), "2025-12-31 19:00"},
    };
    // The user's zone plays no part: one without daylight saving, one of
    // the other hemisphere and UTC.
    for (const char* zone : {"Europe/Istanbul", "Australia/Sydney", "UTC"}) {
        // Lives for one pass of the loop, so the former zone is back before the next one is set.
        const LocalZone local(zone);
        for (const SiteTimeCase& c : cases)
            EXPECT_EQ(Clock(SiteTime(c.now, c.site)), c.clock) << zone << " " << c.clock;
    }
    // Another site keeps the computer's clock.
    const wxDateTime now = Utc(2026, 1, 12, 10, 59);
    // Compares the moments themselves: the date must come back unchanged, not merely print alike.
    EXPECT_EQ(SiteTime(now, ProductionSite::kOther), now);
}

struct DaysCase {
    // 0 is the standard speed, whose days depend on site, material and value. In the rows below 1
    // takes three days and 2 takes one, while -1 (none chosen) and 3 give no days.
    int speed;
    ProductionSite site;
    bool customerMaterial;
    // In ten-thousandths of the currency unit: 9000000 is 900.00, and 9000001 is the smallest step
    // above it.
    std::int64_t goods;
    // Both ends of the span in working days. They differ in this table only for the lowest values
    // at kDurnat, 5 to 8; elsewhere they are equal.
    int minimum;
    int maximum;
};

TEST(DeliveryScheduleTest, ManufacturingDaysBySpeedSiteMaterialAndValue)
{
    using S = ProductionSite;
    // The pairs of rows sit on both sides of a limit and show that the limit itself belongs to the
    // lower step: at kDurnat with customer material 9000000 still takes 5 to 8 days, 9000001 takes
    // 10. The first row shows that a fixed speed ignores the value.
    const DaysCase cases[] = {
        {1, S::kDurnat, true, 900000000, 3, 3},
        {2, S::kKeswald, false, 0, 1, 1},
        {-1, S::kDurnat, false, 0, 0, 0},
        {3, S::kDurnat, false, 0, 0, 0},
        {0, S::kDurnat, true, 9000000, 5, 8},
        {0, S::kDurnat, true, 9000001, 10, 10},
        {0, S::kDurnat, true, 18500001, 15, 15},
        {0, S::kDurnat, true, 36000001, 20, 20},
        {0, S::kDurnat, false, 15000000, 5, 8},
        {0, S::kDurnat, false, 15000001, 10, 10},
        {0, S::kDurnat, false, 50000000, 15, 15},
        {0, S::kDurnat, false, 50000001, 20, 20},
        {0, S::kKeswald, true, 15000000, 5, 5},
        {0, S::kKeswald, true, 15000001, 8, 8},
        {0, S::kKeswald, true, 75000001, 20, 20},
        {0, S::kKeswald, false, 20000000, 5, 5},
        {0, S::kKeswald, false, 40000001, 10, 10},
        {0, S::kKeswald, false, 85000001, 20, 20},
        {0, S::kOther, false, 0, 0, 0},
    };
    for (const DaysCase& c : cases) {
        const ManufacturingDays days = ManufacturingDaysFor(c.speed, c.site, c.customerMaterial, c.goods);
        EXPECT_EQ(days.minimum, c.minimum) << c.speed << " " << c.goods;
        EXPECT_EQ(days.maximum, c.maximum) << c.speed << " " << c.goods;
    }
}

struct PlanCase {
    const char* what;
    ProductionSite site;
    // A moment in UTC; the cut-off is judged on the site's clock. 11:00 UTC in January is noon at
    // kDurnat.
    wxDateTime now;
    int speed;
    bool customerMaterial;
    std::int64_t goods;
    std::set<std::string> holidays;
    // The first working day that still counts, after the cut-off and any weekend. It is itself day
    // one of manufacturing.
    const char* start;
    // The last day of manufacturing, inclusive. Five days from Thursday 15 January are the 15th,
    // 16th, 19th, 20th and 21st; eight end on the 26th.
    const char* endMinimum;
    const char* endMaximum;
    // Counted from endMinimum, and the latest from endMaximum, then moved on to a working day.
    const char* earliest;
    const char* latest;
};

TEST(DeliveryScheduleTest, NoonCutOffWorkingDaysAndArrival)
{
    using S = ProductionSite;
    // The cut-off goes by whole minutes: 12:00:59 still starts the same day, 12:01 the next. The
    // row "overseas summer time" is 12:30 at the site and starts on Tuesday; reckoned in winter
    // time it would be 11:30 and start on Monday. With no speed chosen, manufacturing ends on the
    // day it starts.
    const PlanCase cases[] = {
        {"11:59 at the site",
         S::kDurnat,
         Utc(2026, 1, 12, 10, 59),
         2,
         false,
         0,
         {},
         "Mon 2026-01-12",
         "Mon 2026-01-12",
         "Mon 2026-01-12",
         "Tue 2026-01-13",
         "Tue 2026-01-13"},
        {"12:00 and its seconds",
         S::kDurnat,
         Utc(2026, 1, 12, 11, 0, 59),
         2,
         false,
         0,
         {},
         "Mon 2026-01-12",
         "Mon 2026-01-12",
         "Mon 2026-01-12",
         "Tue 2026-01-13",
         "Tue 2026-01-13"},
        {"12:01",
         S::kDurnat,
         Utc(2026, 1, 12, 11, 1),
         2,
         false,
         0,
         {},
         "Tue 2026-01-13",
         "Tue 2026-01-13",
         "Tue 2026-01-13",
         "Wed 2026-01-14",
         "Wed 2026-01-14"},
        {"Friday afternoon",
         S::kDurnat,
         Utc(2026, 1, 16, 11, 30),
         2,
         false,
         0,
         {},
         "Mon 2026-01-19",
         "Mon 2026-01-19",
         "Mon 2026-01-19",
         "Tue 2026-01-20",
         "Tue 2026-01-20"},
        {"arrival on a Saturday",
         S::kDurnat,
         Utc(2026, 1, 15, 11, 30),
         2,
         false,
         0,
         {},
         "Fri 2026-01-16",
         "Fri 2026-01-16",
         "Fri 2026-01-16",
         "Mon 2026-01-19",
         "Mon 2026-01-19"},
        {"overseas summer time",
         S::kKeswald,
         Utc(2026, 3, 9, 19, 30),
         2,
         false,
         0,
         {},
         "Tue 2026-03-10",
         "Tue 2026-03-10",
         "Tue 2026-03-10",
         "Wed 2026-03-11",
         "Wed 2026-03-11"},
        {"standard 1500.00",
         S::kDurnat,
         Utc(2026, 1, 15, 8, 0),
         0,
         false,
         15000000,
         {},
         "Thu 2026-01-15",
         "Wed 2026-01-21",
         "Mon 2026-01-26",
         "Thu 2026-01-22",
         "Tue 2026-01-27"},
        {"customer material 900.00",
         S::kDurnat,
         Utc(2026, 1, 15, 8, 0),
         0,
         true,
         9000000,
         {},
         "Thu 2026-01-15",
         "Wed 2026-01-21",
         "Mon 2026-01-26",
         "Thu 2026-01-22",
         "Tue 2026-01-27"},
        {"customer material 900.01",
         S::kDurnat,
         Utc(2026, 1, 15, 8, 0),
         0,
         true,
         9000100,
         {},
         "Thu 2026-01-15",
         "Wed 2026-01-28",
         "Wed 2026-01-28",
         "Thu 2026-01-29",
         "Thu 2026-01-29"},
        {"overseas 1500.00",
         S::kKeswald,
         Utc(2026, 1, 15, 8, 0),
         0,
         false,
         15000000,
         {},
         "Thu 2026-01-15",
         "Wed 2026-01-21",
         "Wed 2026-01-21",
         "Thu 2026-01-22",
         "Thu 2026-01-22"},
        {"a holiday in the span",
         S::kDurnat,
         Utc(2026, 1, 15, 8, 0),
         0,
         false,
         15000000,
         {"2026-01-20"},
         "Thu 2026-01-15",
         "Thu 2026-01-22",
         "Tue 2026-01-27",
         "Fri 2026-01-23",
         "Wed 2026-01-28"},
        {"no speed chosen",
         S::kDurnat,
         Utc(2026, 1, 17, 8, 0),
         -1,
         false,
         0,
         {},
         "Mon 2026-01-19",
         "Mon 2026-01-19",
         "Mon 2026-01-19",
         "Tue 2026-01-20",
         "Tue 2026-01-20"},
    };
    // Three hours ahead of UTC, so 11:59 at kDurnat is 13:59 on the computer. A cut-off taken from
    // the computer's clock would fail the first row.
    const LocalZone local("Europe/Istanbul");
    for (const PlanCase& c : cases) {
        const NonWorkingDayTest nonWorking = Weekends(c.holidays);
        const ManufacturingPlan plan =
            PlanManufacturing(c.now, c.site, c.speed, c.customerMaterial, c.goods, nonWorking);
        EXPECT_EQ(Day(plan.start), c.start) << c.what;
        EXPECT_EQ(Day(plan.endMinimum), c.endMinimum) << c.what;
        EXPECT_EQ(Day(plan.endMaximum), c.endMaximum) << c.what;
        const ArrivalDates arrival = ArrivalDatesOf(plan, nonWorking, NextDay);
        // The dates mean something only when known is set, so the test stops here rather than
        // format them.
        ASSERT_TRUE(arrival.known) << c.what;
        EXPECT_EQ(Day(arrival.earliest), c.earliest) << c.what;
        EXPECT_EQ(Day(arrival.latest), c.latest) << c.what;
    }
}

TEST(DeliveryScheduleTest, AFailingArrivalQueryLeavesTheDatesUnknown)
{
    const NonWorkingDayTest nonWorking = Weekends();
    // This value gives a span of 5 to 8 days, so the two queries are about different shipping
    // days.
    const ManufacturingPlan plan =
        PlanManufacturing(Utc(2026, 1, 15, 8, 0), ProductionSite::kDurnat, 0, false, 15000000, nonWorking);
    int asked = 0;
    // Answers the first query and throws on the second. The exception must not leave
    // ArrivalDatesOf, and one answered query is not enough to make the dates known.
    const ArrivalRule second = [&](const wxDateTime& shipDate, bool latest) {
        if (++asked == 2)
            throw std::runtime_error("no answer");
        return NextDay(shipDate, latest);
    };
    EXPECT_FALSE(ArrivalDatesOf(plan, nonWorking, second).known);
}

// The transit's span reaches the dates: the earliest arrival takes the
// shortest transit after the shortest manufacturing, the latest the longest
// after the longest, also when manufacturing takes one day; a collection
// (no transit) arrives the day manufacturing ends.
TEST(DeliveryScheduleTest, TheLatestArrivalTakesTheLongestTransit)
{
    const NonWorkingDayTest nonWorking = Weekends();
    struct TransitCase {
        const char* what;
        int speed;
        // Transit in calendar days, before a weekend arrival is moved on.
        int shortest;
        int longest;
        const char* earliest;
        const char* latest;
    };
    // Thursday 15 January 2026, 09:00 site time: standard speed ends on
    // Wednesday 21st (5 days) or Monday 26th (8 days), express on the 15th.
    const TransitCase cases[] = {
        {"parcel zone 2, standard", 0, 2, 3, "Fri 2026-01-23", "Thu 2026-01-29"},
        {"parcel zone 1, express", 2, 1, 2, "Fri 2026-01-16", "Mon 2026-01-19"},
        {"collection, express", 2, 0, 0, "Thu 2026-01-15", "Thu 2026-01-15"},
    };
    const LocalZone local("Europe/Istanbul");
    for (const TransitCase& c : cases) {
        const ManufacturingPlan plan =
            PlanManufacturing(Utc(2026, 1, 15, 8, 0), ProductionSite::kDurnat, c.speed, false, 0, nonWorking);
        const ArrivalRule transit = [&](const wxDateTime& shipDate, bool latest) {
            return shipDate + wxDateSpan::Days(latest ? c.longest : c.shortest);
        };
        const ArrivalDates arrival = ArrivalDatesOf(plan, nonWorking, transit);
        ASSERT_TRUE(arrival.known) << c.what;
        EXPECT_EQ(Day(arrival.earliest), c.earliest) << c.what;
        EXPECT_EQ(Day(arrival.latest), c.latest) << c.what;
    }
}

struct CalendarCase {
    const char* what;
    const char* earliest;
    const char* latest;
    const char* firstMonth;
    const char* firstSelected;
    // The marked days of the month, joined by spaces. Weekends within the span stay unmarked: 29
    // January to 3 February gives "29 30" and "2 3".
    const char* firstMarks;
    bool secondShown;
    // Also checked when the second calendar is hidden: it then holds the first one's month and no
    // marks.
    const char* secondMonth;
    const char* secondMarks;
    TodayHighlight highlight;
};

// Local midnight of an ISO date. The result of parsing is not looked at, so the text must be well
// formed.
wxDateTime Date(const char* text)
{
    wxDateTime date;
    date.ParseISODate(text);
    return date;
}

std::string Marks(const MonthShown& month)
{
    std::string text;
    for (const int day : month.marked)
        text += (text.empty() ? "" : " ") + std::to_string(day);
    return text;
}

TEST(DeliveryScheduleTest, CalendarsShowTheSpanMonthByMonth)
{
    using H = TodayHighlight;
    // Later in the day than the arrivals, which are set to noon. In the row "today" the arrival
    // moment is already past, so the row holds only if days are compared, not moments.
    const wxDateTime today = Date("2026-01-12") + wxTimeSpan::Hours(15);
    // The first calendar stays on today's month while the span touches it, and otherwise moves to
    // the month of the earliest arrival and selects that day. The second shows the month of the
    // latest arrival, so in the last row February is left out. The highlight is kMarking when
    // today is itself a marked day.
    const CalendarCase cases[] = {
        {"tomorrow", "2026-01-13", "2026-01-13", "2026-01", "2026-01-12", "13", false, "2026-01", "", H::kToday},
        {"today", "2026-01-12", "2026-01-14", "2026-01", "2026-01-12", "12 13 14", false, "2026-01", "", H::kMarking},
        {"into next month", "2026-01-29", "2026-02-03", "2026-01", "2026-01-12", "29 30", true, "2026-02", "2 3",
         H::kToday},
        {"next month only", "2026-02-02", "2026-02-05", "2026-02", "2026-02-02", "2 3 4 5", false, "2026-02", "",
         H::kSelectedDay},
        {"a month between", "2026-01-30", "2026-03-02", "2026-01", "2026-01-12", "30", true, "2026-03", "2", H::kToday},
    };
    for (const CalendarCase& c : cases) {
        const ArrivalDates arrival{true, Date(c.earliest) + wxTimeSpan::Hours(12),
                                   Date(c.latest) + wxTimeSpan::Hours(12)};
        const CalendarsShown shown = ShowCalendars(today, arrival, Weekends());
        EXPECT_EQ(shown.first.month.Format("%Y-%m").utf8_string(), c.firstMonth) << c.what;
        EXPECT_EQ(shown.first.month.GetDay(), 1) << c.what;
        EXPECT_EQ(shown.first.selected.Format("%Y-%m-%d").utf8_string(), c.firstSelected) << c.what;
        EXPECT_EQ(Marks(shown.first), c.firstMarks) << c.what;
        EXPECT_EQ(shown.secondShown, c.secondShown) << c.what;
        EXPECT_EQ(shown.second.month.Format("%Y-%m").utf8_string(), c.secondMonth) << c.what;
        // The second calendar selects the first of its month, shown or not.
        EXPECT_EQ(shown.second.selected, shown.second.month) << c.what;
        EXPECT_EQ(Marks(shown.second), c.secondMarks) << c.what;
        EXPECT_EQ(shown.highlight, c.highlight) << c.what;
    }
    // With unknown dates the first calendar falls back to today. The expected dates are midnights
    // although today is 15:00, so the time of day must be dropped.
    const CalendarsShown unknown = ShowCalendars(today, ArrivalDates(), Weekends());
    EXPECT_EQ(unknown.first.selected, Date("2026-01-12"));
    EXPECT_EQ(unknown.first.month, Date("2026-01-01"));
    EXPECT_TRUE(unknown.first.marked.empty());
    EXPECT_FALSE(unknown.secondShown);
    EXPECT_EQ(unknown.highlight, TodayHighlight::kUnchanged);
}

// 8 January 2027: day and month told apart in every language the window
// speaks, whatever the locale of the process.
TEST(DeliveryScheduleTest, TheDeliveryDateCannotBeReadAsAnotherDay)
{
    // Both numbers are at most 12, so a purely numeric date could be read with day and month
    // swapped.
    const wxDateTime day(8, wxDateTime::Jan, 2027, 12);
    const std::pair<const char*, const char*> cases[] = {{"EN", "8 January 2027"}, {"DE", "08.01.2027"}};
    for (const auto& [language, text] : cases)
        EXPECT_EQ(DeliveryDateText(day, language), text) << language;
    // A day of two digits and another month name; together with the 8 above it shows that English
    // days carry no leading zero.
    EXPECT_EQ(DeliveryDateText(wxDateTime(23, wxDateTime::Nov, 2026, 12), "EN"), "23 November 2026");
}

} // namespace
