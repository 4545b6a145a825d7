/*
 * Works out delivery dates as a chain without any window. PlanManufacturing turns the moment of
 * ordering into site time, applies the noon cut-off and counts working days to two ends of
 * manufacturing; ArrivalDatesOf sends both through the arrival rule, and ShowCalendars sorts the
 * resulting span into two months. The functions share no changing state: what they need, including
 * the test for non-working days, comes in as arguments. That test must turn false at some later
 * day, or the loops looking for a working day do not end.
 */
#include "ui/mainwin/DeliverySchedule.h"

#include <chrono>

namespace {

namespace chr = std::chrono;

// A daylight-saving rule: the offset from UTC in hours outside and inside
// the summer period, which runs from the start instant (inclusive) to the
// end instant of the year.
struct SiteClock {
    int standardHours;
    int summerHours;
    // Functions of the year, because the change-over Sundays fall on other dates each year.
    chr::sys_seconds (*summerStart)(chr::year);
    chr::sys_seconds (*summerEnd)(chr::year);
};

// The hour is UTC, as sys_days counts from midnight UTC.
chr::sys_seconds At(chr::year_month_weekday day, int hour)
{
    return chr::sys_days(day) + chr::hours(hour);
}
chr::sys_seconds At(chr::year_month_weekday_last day, int hour)
{
    return chr::sys_days(day) + chr::hours(hour);
}

// In 2027 summer time runs from 28 March to 31 October, each at 01:00 UTC.
constexpr SiteClock kDurnatClock{1, 2, [](chr::year y) { return At(y / chr::March / chr::Sunday[chr::last], 1); },
                                 [](chr::year y) { return At(y / chr::October / chr::Sunday[chr::last], 1); }};
// Both changes happen at 02:00 on the site's clock: that is 10:00 UTC while UTC-8 holds, and 09:00
// UTC while UTC-7 does.
constexpr SiteClock kKeswaldClock{-8, -7, [](chr::year y) { return At(y / chr::March / chr::Sunday[2], 10); },
                                  [](chr::year y) { return At(y / chr::November / chr::Sunday[1], 9); }};

// The date at that day of the month (1 based), 00:00 local.
wxDateTime DayOf(const wxDateTime& month, int day)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month.GetMonth(), month.GetYear());
}

bool SameMonth(const wxDateTime& a, const wxDateTime& b)
{
    return a.GetMonth() == b.GetMonth() && a.GetYear() == b.GetYear();
}

// A working day comes back unchanged; otherwise whole days are added and the time of day is kept.
wxDateTime NextWorkingDay(wxDateTime day, const NonWorkingDayTest& nonWorking)
{
    while (nonWorking(day))
        day += wxDateSpan::Day();
    return day;
}

} // namespace

wxDateTime SiteTime(const wxDateTime& now, ProductionSite site)
{
    if (site == ProductionSite::kOther)
        return now;
    const SiteClock& clock = site == ProductionSite::kDurnat ? kDurnatClock : kKeswaldClock;
    // GetValue counts milliseconds since 1970 in UTC, so the computer's time zone does not enter
    // the calculation.
    const chr::sys_time<chr::milliseconds> utc{chr::milliseconds(now.GetValue().GetValue())};
    // The UTC year can differ from the site's around New Year, which does no harm: both
    // change-overs lie months away from it.
    const chr::year year = chr::year_month_day(chr::floor<chr::days>(utc)).year();
    const bool summer = utc >= clock.summerStart(year) && utc < clock.summerEnd(year);
    const auto wall = utc + chr::hours(summer ? clock.summerHours : clock.standardHours);
    const chr::sys_days day = chr::floor<chr::days>(wall);
    const chr::year_month_day date(day);
    const chr::hh_mm_ss<chr::milliseconds> time(wall - day);
    // The site's wall clock is stored as local fields. For KESWALD, 20:30 UTC on 8 January 2027
    // becomes 12:30 on that day. The month is reduced by one because wxDateTime counts months from
    // 0.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(static_cast<unsigned>(date.day())),
                      static_cast<wxDateTime::Month>(static_cast<unsigned>(date.month()) - 1),
                      static_cast<int>(date.year()), static_cast<wxDateTime::wxDateTime_t>(time.hours().count()),
                      static_cast<wxDateTime::wxDateTime_t>(time.minutes().count()),
                      static_cast<wxDateTime::wxDateTime_t>(time.seconds().count()),
                      static_cast<wxDateTime::wxDateTime_t>(time.subseconds().count()));
}

ManufacturingDays ManufacturingDaysFor(int speed, ProductionSite site, bool customerMaterial, std::int64_t goodsValue)
{
    switch (speed) {
    case 0:
        // Only standard speed goes on to the tables; the other speeds ignore site, material and
        // value.
        break;
    case 1:
        return {3, 3};
    case 2:
        return {1, 1};
    default:
        return {0, 0};
    }
    struct Row {
        std::int64_t upTo;
        ManufacturingDays days;
    };
    static const Row durnatCustomer[] = {{9000000, {5, 8}}, {18500000, {10, 10}}, {36000000, {15, 15}}};
    static const Row durnatOwn[] = {{15000000, {5, 8}}, {30000000, {10, 10}}, {50000000, {15, 15}}};
    static const Row keswaldCustomer[] = {
        {15000000, {5, 5}}, {30000000, {8, 8}}, {50000000, {10, 10}}, {75000000, {15, 15}}};
    static const Row keswaldOwn[] = {
        {20000000, {5, 5}}, {40000000, {8, 8}}, {60000000, {10, 10}}, {85000000, {15, 15}}};
    // The first row whose bound is not exceeded wins, so rows must stay in ascending order. For
    // DURNAT without customer material 15000000 gives 5 to 8 days, 15000001 gives 10; above the
    // last bound it is 20.
    const auto pick = [goodsValue](const auto& rows) {
        for (const Row& row : rows)
            if (goodsValue <= row.upTo)
                return row.days;
        return ManufacturingDays{20, 20};
    };
    switch (site) {
    case ProductionSite::kDurnat:
        return customerMaterial ? pick(durnatCustomer) : pick(durnatOwn);
    case ProductionSite::kKeswald:
        return customerMaterial ? pick(keswaldCustomer) : pick(keswaldOwn);
    default:
        return {0, 0};
    }
}

wxDateTime EndOfManufacturing(const wxDateTime& start, int days, const NonWorkingDayTest& nonWorking)
{
    wxDateTime day = start;
    int counter = 1;
    int target = days;
    // A non-working day raises target and counter together and so uses up none of the days. With
    // weekends off, three days from a Friday end on Tuesday: counter and target go 1/3, 2/3, 3/4,
    // 4/5, 5/5. The second condition keeps the end itself off a non-working day.
    while (counter < target || nonWorking(day)) {
        if (nonWorking(day))
            ++target;
        ++counter;
        day += wxDateSpan::Day();
    }
    return day;
}

ManufacturingPlan PlanManufacturing(const wxDateTime& now, ProductionSite site, int speed, bool customerMaterial,
                                    std::int64_t goodsValue, const NonWorkingDayTest& nonWorking)
{
    ManufacturingPlan plan;
    plan.siteTime = SiteTime(now, site);
    wxDateTime start = plan.siteTime;
    if (site != ProductionSite::kOther) {
        // Seconds and milliseconds are left alone, so at 12:00:30 start equals the site time and
        // the day still counts. At 12:01 start is earlier and moves on a day.
        start.SetHour(12);
        start.SetMinute(0);
        if (start < plan.siteTime)
            start += wxDateSpan::Day();
    }
    // This comes after the cut-off, as the next day may be non-working: with weekends off, Friday
    // 12:01 leads to Monday.
    plan.start = NextWorkingDay(start, nonWorking);
    plan.days = ManufacturingDaysFor(speed, site, customerMaterial, goodsValue);
    plan.endMinimum = EndOfManufacturing(plan.start, plan.days.minimum, nonWorking);
    plan.endMaximum = EndOfManufacturing(plan.start, plan.days.maximum, nonWorking);
    return plan;
}

ArrivalDates ArrivalDatesOf(const ManufacturingPlan& plan, const NonWorkingDayTest& nonWorking,
                            const ArrivalRule& arrival)
{
    ArrivalDates dates;
    try {
        // A transit of one to two days spans two days even after one day of
        // manufacturing.
        dates.earliest = NextWorkingDay(arrival(plan.endMinimum, false), nonWorking);
        dates.latest = NextWorkingDay(arrival(plan.endMaximum, true), nonWorking);
        // Set only when both dates are there; a failure returns a fresh object, so a lone earliest
        // date does not get out.
        dates.known = true;
    } catch (...) {
        // Any failure of the arrival query leaves the dates unknown; the
        // calendar says so instead of showing a date.
        return ArrivalDates();
    }
    return dates;
}

CalendarsShown ShowCalendars(const wxDateTime& today, const ArrivalDates& arrival, const NonWorkingDayTest& nonWorking)
{
    CalendarsShown shown;
    const wxDateTime day = today.GetDateOnly();
    if (!arrival.known) {
        shown.first.month = DayOf(day, 1);
        shown.first.selected = day;
        shown.second = shown.first;
        return shown;
    }
    // Times are dropped so that the loop below includes the last day: stepping from 12:00 would
    // overshoot a latest date at 00:00.
    const wxDateTime earliest = arrival.earliest.GetDateOnly();
    const wxDateTime latest = arrival.latest.GetDateOnly();
    shown.first.month = DayOf(earliest, 1);
    const bool earliestThisMonth = SameMonth(earliest, day);
    shown.first.selected = earliestThisMonth ? day : earliest;
    shown.second.month = DayOf(latest, 1);
    shown.second.selected = shown.second.month;
    shown.secondShown = !SameMonth(earliest, latest);
    // With weekends off, 29 January to 2 February 2027 marks the 29th in the first calendar and
    // the 1st and 2nd in the second. Within a single month the first branch takes all days.
    for (wxDateTime d = earliest; d <= latest; d += wxDateSpan::Day()) {
        if (nonWorking(d))
            continue;
        if (d.GetMonth() == earliest.GetMonth())
            shown.first.marked.push_back(d.GetDay());
        else if (d.GetMonth() == latest.GetMonth())
            shown.second.marked.push_back(d.GetDay());
    }
    if (earliestThisMonth)
        shown.highlight = day.GetDay() == earliest.GetDay() ? TodayHighlight::kMarking : TodayHighlight::kToday;
    else
        shown.highlight = TodayHighlight::kSelectedDay;
    return shown;
}

wxString DeliveryDateText(const wxDateTime& date, const wxString& languageCode)
{
    // Day and month of the numeric form are read the other way round in the
    // United States.
    if (languageCode.Upper() == "EN")
        return wxString::Format("%d %s %d", date.GetDay(), wxDateTime::GetEnglishMonthName(date.GetMonth()),
                                date.GetYear());
    // Upper makes the comparison ignore case, so "de" works like "DE".
    if (languageCode.Upper() == "DE")
        return date.Format("%d.%m.%Y");
    return date.Format("%x");
}
