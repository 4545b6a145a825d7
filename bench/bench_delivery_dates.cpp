// The delivery dates of the shipping page, per call: the site's clock, the
// noon cut-off, the working days of standard manufacturing (5 to 8 days)
// and the courier's arrival, and what the calendars show, for a start at
// every hour of a year. The non-working days come from a HOLIDAYS list of
// 40 entries (fixed days, weekdays of a month and days from Easter), read
// once per month as in the program, or anew for every pass over the year.
#include "ui/mainwin/DeliverySchedule.h"

#include "Shipping/DeliveryDates.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Stream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kStarts = 365 * 24;

// 40 holidays: 24 fixed days, 8 weekdays of a month and 8 days from Easter.
std::string HolidaysList()
{
    static const char* const months[] = {"january", "february", "march",     "april",   "may",      "june",
                                         "july",    "august",   "september", "october", "november", "december"};
    std::string list = "(defvar holidays '(";
    for (int i = 0; i < 24; ++i)
        list += std::string("(") + months[i % 12] + " " + std::to_string(1 + (i * 7) % 28) + ") ";
    static const char* const ordinals[] = {"first", "second", "third", "last"};
    for (int i = 0; i < 8; ++i)
        list += std::string("(") + ordinals[i % 4] + " monday in " + months[(i * 3) % 12] + ") ";
    for (const int offset : {-3, -2, 0, 1, 39, 49, 50, 60})
        list += "(easter " + std::to_string(offset) + ") ";
    return list + "))";
}

class Interpreter {
public:
    Interpreter()
    {
        context_ = std::make_unique<Expr::Context>(&input_, &output_, &error_);
        context_->eval(context_->ReadFromString(wxString::FromUTF8(HolidaysList())));
    }
    Expr::Context& Context() { return *context_; }

private:
    std::u16string inputText_, outputText_, errorText_;
    Expr::Stream input_{inputText_, Expr::Stream::kInput};
    Expr::Stream output_{outputText_, Expr::Stream::kOutput};
    Expr::Stream error_{errorText_, Expr::Stream::kOutput};
    std::unique_ptr<Expr::Context> context_;
};

wxDateTime NextDay(const wxDateTime& shipDate, bool)
{
    return shipDate + wxDateSpan::Day();
}

// One pass over the year's starts; the number of marked days, so that
// nothing is left out.
long long Year(const NonWorkingDayTest& nonWorking)
{
    const wxDateTime first(1, wxDateTime::Jan, 2026, 0, 0);
    long long marked = 0;
    for (int hour = 0; hour < kStarts; ++hour) {
        const wxDateTime now = first + wxTimeSpan::Hours(hour);
        const ManufacturingPlan plan = PlanManufacturing(now, ProductionSite::kDurnat, 0, false, 15000000, nonWorking);
        const ArrivalDates arrival = ArrivalDatesOf(plan, nonWorking, NextDay);
        const CalendarsShown shown = ShowCalendars(now, arrival, nonWorking);
        marked += static_cast<long long>(shown.first.marked.size() + shown.second.marked.size());
    }
    return marked;
}

void KeptCalendar(benchmark::State& state)
{
    Interpreter lisp;
    HolidayCalendar calendar;
    Expr::Context& context = lisp.Context();
    const NonWorkingDayTest nonWorking = [&](const wxDateTime& day) { return calendar.IsNonWorkingDay(context, day); };
    for (auto _ : state)
        benchmark::DoNotOptimize(Year(nonWorking));
    state.counters["per_call"] =
        benchmark::Counter(kStarts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(KeptCalendar)->Unit(benchmark::kMillisecond);

void FreshCalendarEachYear(benchmark::State& state)
{
    Interpreter lisp;
    Expr::Context& context = lisp.Context();
    for (auto _ : state) {
        HolidayCalendar calendar;
        const NonWorkingDayTest nonWorking = [&](const wxDateTime& day) {
            return calendar.IsNonWorkingDay(context, day);
        };
        benchmark::DoNotOptimize(Year(nonWorking));
    }
    state.counters["per_call"] =
        benchmark::Counter(kStarts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FreshCalendarEachYear)->Unit(benchmark::kMillisecond);

} // namespace
