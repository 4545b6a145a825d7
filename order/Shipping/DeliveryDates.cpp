/*
 * Holiday entries are lists whose first symbol selects one of three forms, and HolidayDate turns
 * each into a calendar date for a given year. HolidaysInMonth walks the list and keeps the dates
 * that fall in the month asked for. HolidayCalendar adds the weekends and stores the result as one
 * bit per day, so the list is read once for each month and year. Months count from 0 here, as in
 * wxDateTime, but from 1 in std::chrono.
 */
#include "Shipping/DeliveryDates.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

namespace chr = std::chrono;

// The order matters: the index serves directly as the std::chrono weekday number, where Sunday is
// 0.
constexpr std::array<const char16_t*, 7> kWeekdays = {u"SUNDAY",   u"MONDAY", u"TUESDAY", u"WEDNESDAY",
                                                      u"THURSDAY", u"FRIDAY", u"SATURDAY"};
constexpr std::array<const char16_t*, 12> kMonths = {u"JANUARY",   u"FEBRUARY", u"MARCH",    u"APRIL",
                                                     u"MAY",       u"JUNE",     u"JULY",     u"AUGUST",
                                                     u"SEPTEMBER", u"OCTOBER",  u"NOVEMBER", u"DECEMBER"};
// The index plus one is the occurrence in the month, except for LAST at index 4, which HolidayDate
// handles separately.
constexpr std::array<const char16_t*, 5> kOrdinals = {u"FIRST", u"SECOND", u"THIRD", u"FOURTH", u"LAST"};

// The position of the object among the interned symbols of the names; -1
// when it is none of them.
template <std::size_t N>
int PositionOf(Expr::Context& context, Expr::Object* o, const std::array<const char16_t*, N>& names)
{
    // Compares identity, not spelling, so the object must be the very symbol that the context
    // interned.
    for (std::size_t i = 0; i < N; ++i)
        if (o == context.Intern(names[i]))
            return static_cast<int>(i);
    return -1;
}

// On failure the value is left as it was.
bool IntegerOf(Expr::Object* o, int& value)
{
    if (o == nullptr || !Expr::Is(o, Expr::kIntegerType))
        return false;
    value = static_cast<Expr::Integer*>(o)->value;
    return true;
}

// The date the holiday entry names in the year; not ok when it names none.
chr::year_month_day HolidayDate(Expr::Context& context, Expr::Object* holiday, int year)
{
    // Month 0 and day 0 make ok() false, by which HolidaysInMonth drops the entry.
    const chr::year_month_day none{chr::year{year}, chr::month{0}, chr::day{0}};
    Expr::Object* base = Expr::Car(holiday);
    const int month = PositionOf(context, base, kMonths);
    if (month >= 0) {
        int day = 0;
        // The limit does not depend on the month: FEBRUARY 30 passes, but gives a date that is not
        // ok and is dropped later.
        if (!IntegerOf(Expr::Car(Expr::Cdr(holiday)), day) || day < 1 || day > 31)
            return none;
        return chr::year{year} / chr::month{static_cast<unsigned>(month + 1)} / chr::day{static_cast<unsigned>(day)};
    }
    const int ordinal = PositionOf(context, base, kOrdinals);
    if (ordinal >= 0) {
        // The month is the fourth element and the third is not looked at. In 2024, (FOURTH
        // THURSDAY OF NOVEMBER) has ordinal 3, weekday 4 and month 10, and gives 28 November.
        const int weekday = PositionOf(context, Expr::Car(Expr::Cdr(holiday)), kWeekdays);
        const int inMonth = PositionOf(context, Expr::Car(Expr::Cdr(Expr::Cdr(Expr::Cdr(holiday)))), kMonths);
        if (weekday < 0 || inMonth < 0)
            return none;
        const chr::year_month ym{chr::year{year}, chr::month{static_cast<unsigned>(inMonth + 1)}};
        const chr::weekday wd{static_cast<unsigned>(weekday)};
        if (ordinal == 4)
            return chr::year_month_day{chr::sys_days{ym / wd[chr::last]}};
        return chr::year_month_day{chr::sys_days{ym / wd[static_cast<unsigned>(ordinal + 1)]}};
    }
    if (base == context.Intern(u"EASTER")) {
        int offset = 0;
        if (!IntegerOf(Expr::Car(Expr::Cdr(holiday)), offset))
            return none;
        const auto [m, d] = EasterSunday(year);
        const chr::sys_days easter{chr::year{year} / chr::month{static_cast<unsigned>(m)} /
                                   chr::day{static_cast<unsigned>(d)}};
        // Counting in days carries over month ends: with Easter on 31 March 2024, an offset of 1
        // gives 1 April and -2 gives 29 March.
        return chr::year_month_day{easter + chr::days{offset}};
    }
    const std::u16string name =
        base != nullptr && Expr::Is(base, Expr::kSymbolType) ? static_cast<Expr::Symbol*>(base)->name : u"";
    std::fprintf(stderr, "base spec = %s\n", Expr::ToUtf8(name).c_str());
    std::fflush(stderr);
    // The exception leaves HolidaysInMonth as well, so one such entry costs the whole month its
    // result.
    throw DateError(std::u16string(u"Invalid date base spec."));
}

} // namespace

std::pair<int, int> EasterSunday(int year)
{
    // For 2024, k = 20, M = 24, N = 5, d = 4 and e = 5, so Easter falls d + e = 9 days after 22
    // March, on 31 March.
    const int k = year / 100;
    const int M = (15 + k - (13 + 8 * k) / 25 - year / 400) % 30;
    const int N = (4 + k - year / 400) % 7;
    const int d = (19 * (year % 19) + M) % 30;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + N) % 7;
    if (d + e + 22 <= 31)
        return {3, d + e + 22};
    // The general formula would give 26 April here and 25 April in the next case; the rule moves
    // both one week earlier.
    if (d == 29 && e == 6)
        return {4, 19};
    if (d == 28 && e == 6 && (11 * (M + 1)) % 30 < 19)
        return {4, 18};
    // This is 22 + d + e less the 31 days of March: 2025 has d = 23 and e = 6, hence 20 April.
    return {4, d + e - 9};
}

std::vector<int> HolidaysInMonth(Expr::Context& context, int year, int month)
{
    std::vector<int> days;
    Expr::Object* holidays = context.FindValue(u"HOLIDAYS");
    if (!Expr::IsCons(holidays))
        return days;
    for (Expr::Object* rest = holidays; Expr::IsCons(rest); rest = Expr::Cdr(rest)) {
        const chr::year_month_day date = HolidayDate(context, Expr::Car(rest), year);
        // The year is compared too, since an Easter offset can lead into a neighbouring year. Such
        // a day is not listed under that other year either, where offsets count from its own
        // Easter.
        if (date.ok() && static_cast<unsigned>(date.month()) == static_cast<unsigned>(month + 1) &&
            static_cast<int>(date.year()) == year)
            days.push_back(static_cast<int>(static_cast<unsigned>(date.day())));
    }
    return days;
}

bool HolidayCalendar::IsNonWorkingDay(Expr::Context& context, const wxDateTime& date)
{
    const int year = date.GetYear();
    const int month = static_cast<int>(date.GetMonth());
    const auto key = std::make_pair(year, month);
    auto found = months_.find(key);
    if (found == months_.end()) {
        // Bits are numbered by day of the month, 1 to 31; setting one twice does no harm, so
        // repeated holidays and holidays on weekends need no check.
        std::bitset<32> flags;
        for (const int day : HolidaysInMonth(context, year, month))
            flags.set(static_cast<std::size_t>(day));
        const int length = wxDateTime::GetNumberOfDays(date.GetMonth(), year);
        for (int day = 1; day <= length; ++day) {
            const wxDateTime::WeekDay weekday =
                wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), date.GetMonth(), year).GetWeekDay();
            if (weekday == wxDateTime::Sat || weekday == wxDateTime::Sun)
                flags.set(static_cast<std::size_t>(day));
        }
        // Stored only when complete. A later change of HOLIDAYS does not reach months already
        // stored.
        found = months_.emplace(key, flags).first;
    }
    return found->second.test(static_cast<std::size_t>(date.GetDay()));
}
