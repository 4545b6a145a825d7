// The working days of the delivery calendar: weekends and the days that the
// interpreter variable HOLIDAYS names (fixed days, the n-th or last weekday
// of a month, days counted from Easter Sunday), worked out once per month of
// a year and kept for the run.
#pragma once

#include "Interpreter/Core/Error.h"

#include <bitset>
#include <map>
#include <utility>
#include <vector>

#include <wx/datetime.h>

namespace Expr {
class Context;
}

// An entry of HOLIDAYS that cannot be evaluated.
class DateError : public Expr::Exn {
public:
    using Expr::Exn::Exn;
};

// Easter Sunday of the Gregorian year (Gauss's rule): month 3 or 4 and the day.
std::pair<int, int> EasterSunday(int year);

// The days of the month (0 January to 11 December) of the year that the
// entries of HOLIDAYS name, in list order; a day named twice is
// listed twice. Nothing when HOLIDAYS is unbound or not a list. A base
// that is neither a month, an ordinal nor EASTER writes "base spec = " and
// its name to standard error and throws DateError "Invalid date base
// spec.". An entry naming a weekday, month or day that does not
// exist names no day.
std::vector<int> HolidaysInMonth(Expr::Context& context, int year, int month);

// The non-working days per month of a year, each month worked out at its
// first question and kept.
class HolidayCalendar {
public:
    // True for a Saturday, a Sunday or a day HOLIDAYS names. HOLIDAYS is
    // evaluated at the first question about the date's month and year; when
    // that throws, nothing is kept and the error passes on.
    bool IsNonWorkingDay(Expr::Context& context, const wxDateTime& date);

private:
    std::map<std::pair<int, int>, std::bitset<32>> months_;
};
