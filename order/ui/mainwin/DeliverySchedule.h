// The dates of the shipping page's delivery calendar, worked out without a
// window: the clock at the production site, the noon cut-off, the working
// days of manufacturing, the arrival dates and what the two month calendars
// show. The window only displays the result.
//
// Dates are wxDateTime values read in the computer's time zone: a site time
// is a value whose local fields (GetHour(), GetDay() ...) are the site's
// clock, so the day steps (wxDateSpan::Day(), a calendar day) and the
// non-working-day test see the site's calendar.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

// The production sites: the home site DURNAT, the overseas site KESWALD,
// anything else.
enum class ProductionSite {
    kDurnat,
    kKeswald,
    kOther
};

// True for a day on which nothing is made or shipped.
using NonWorkingDayTest = std::function<bool(const wxDateTime&)>;
// The arrival date of a parcel shipped on that day, with the shipping's
// shortest transit or (latest) its longest; may throw.
using ArrivalRule = std::function<wxDateTime(const wxDateTime& shipDate, bool latest)>;

// The site's clock at the moment now, from UTC by the site's own rule:
// DURNAT UTC+1, UTC+2 from the last Sunday of March 01:00 UTC to the last
// Sunday of October 01:00 UTC; KESWALD UTC-8, UTC-7 from the second Sunday
// of March 10:00 UTC to the first Sunday of November 09:00 UTC. Any other
// site gives now itself (the computer's clock). The computer's own zone and
// daylight saving play no part.
wxDateTime SiteTime(const wxDateTime& now, ProductionSite site);

// Manufacturing days (minimum, maximum) of the basket page's speed (0
// standard, 1 rush, 2 express, anything else none), by site, customer
// material and goods value (fixed point, 1/10 000 of the currency unit;
// each bound inclusive). Standard speed at a site other than DURNAT and
// KESWALD gives 0 to 0.
struct ManufacturingDays {
    int minimum = 0;
    int maximum = 0;
};
ManufacturingDays ManufacturingDaysFor(int speed, ProductionSite site, bool customerMaterial, std::int64_t goodsValue);

// The n-th working day when the start day counts as the first; the start
// day itself for n 0 or 1 (and a non-working start moves to the next
// working day).
wxDateTime EndOfManufacturing(const wxDateTime& start, int days, const NonWorkingDayTest& nonWorking);

// The manufacturing of an order placed at now.
struct ManufacturingPlan {
    // The site's clock (now itself at another site).
    wxDateTime siteTime;
    // The first working day from the cut-off on: at DURNAT and KESWALD a
    // site time after 12:00 (12:00 and its seconds still count) moves to
    // the next day, at 12:00 site time.
    wxDateTime start;
    ManufacturingDays days;
    // The ends of manufacturing with the minimum and the maximum of days.
    wxDateTime endMinimum;
    wxDateTime endMaximum;
};
// Errors of the non-working-day test pass on.
ManufacturingPlan PlanManufacturing(const wxDateTime& now, ProductionSite site, int speed, bool customerMaterial,
                                    std::int64_t goodsValue, const NonWorkingDayTest& nonWorking);

// The arrival dates of the plan, each moved on to a working day: the
// earliest from the shortest manufacturing with the shortest transit, the
// latest from the longest manufacturing with the longest transit (also when
// both ends of manufacturing are one day). known is false when the arrival
// rule or the test threw anything.
struct ArrivalDates {
    bool known = false;
    wxDateTime earliest;
    wxDateTime latest;
};
ArrivalDates ArrivalDatesOf(const ManufacturingPlan& plan, const NonWorkingDayTest& nonWorking,
                            const ArrivalRule& arrival);

// What one month calendar shows.
struct MonthShown {
    // The month (its first day, 00:00).
    wxDateTime month;
    // The day selected in it (00:00).
    wxDateTime selected;
    // Its days (1 to 31) of the delivery span that are working days.
    std::vector<int> marked;
};

// The highlight of the first calendar's selected day.
enum class TodayHighlight {
    // Black on cyan: today is the earliest arrival.
    kMarking,
    // White on grey: today lies before the earliest arrival in its month.
    kToday,
    // The colours of the selected day's own attribute.
    kSelectedDay,
    // Left as it was (the arrival is unknown).
    kUnchanged,
};

// The two calendars for today and the arrival dates. Known: the first
// shows the earliest date's month, selecting today when that is today's
// month, else the earliest date; the second shows the latest date's month
// with its first day selected, and only when that month differs from the
// earliest's. The span's working days are marked in the calendar whose
// month is theirs (months compared alone, so days of a month between the
// two stay unmarked). Unknown: today's month, today selected, no marks,
// the second hidden.
struct CalendarsShown {
    MonthShown first;
    MonthShown second;
    bool secondShown = false;
    TodayHighlight highlight = TodayHighlight::kUnchanged;
};
CalendarsShown ShowCalendars(const wxDateTime& today, const ArrivalDates& arrival, const NonWorkingDayTest& nonWorking);

// The delivery date as the shipping page shows it, in a form no reader can
// take for another day: "8 January 2027" in English (language code "EN"),
// "08.01.2027" in German ("DE"), the locale's date in every other language.
wxString DeliveryDateText(const wxDateTime& date, const wxString& languageCode);
