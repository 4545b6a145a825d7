// Working days of the delivery calendar from HOLIDAYS.
#include "Shipping/DeliveryDates.h"
#include "Shipping/OrderContext.h"

#include "Support/FdRedirect.h"
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the month as 1 to 12, while wxDateTime::Month counts from 0, so April goes in as 4 and
// becomes 3.
wxDateTime Date(int year, int month, int day)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year);
}

// An entry is a fixed day of a month, an offset in days from Easter Sunday, or the first or last
// weekday of a month. With Easter on 5 April 2026, the offsets -2, 1 and 39 give 3 April, 6 April
// and 14 May.
const char* const kHolidays = "(defvar holidays '((january 1) (easter -2) (easter 1) (easter 39)"
                              " (first monday nil may) (last monday \"any\" may) (december 25)))";

TEST(DeliveryDatesTest, EasterSundays)
{
    // 1981 and 2049 are the exceptions of Gauss's Easter rule, which without its corrections gives
    // 26 and 25 April, a week too late.
    const struct {
        int year, month, day;
    } cases[] = {{2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5}, {2019, 4, 21},
                 {2027, 3, 28}, {1981, 4, 19}, {2049, 4, 18}};
    for (const auto& c : cases)
        EXPECT_EQ(EasterSunday(c.year), std::make_pair(c.month, c.day)) << c.year;
}

TEST(DeliveryDatesTest, HolidaysOfEitherYearWhicheverIsAskedFirst)
{
    const struct {
        int year, month, day;
        bool off;
    } days[] = {
        {2026, 4, 3, true},  {2026, 4, 6, true},   {2026, 5, 4, true},   {2026, 5, 14, true},
        {2026, 5, 25, true}, {2026, 12, 25, true}, {2027, 3, 26, true},  {2027, 5, 3, true},
        {2027, 5, 31, true}, {2026, 4, 7, false},  {2026, 5, 18, false}, {2027, 5, 4, false},
        {2026, 5, 16, true}, {2026, 1, 1, true},   {2027, 1, 1, true},   {2027, 1, 4, false},
    };
    for (const bool laterYearFirst : {false, true}) {
        TestSupport::Interpreter lisp;
        lisp.Run(kHolidays);
        HolidayCalendar calendar;
        // Asking for each month of 2027 first makes the calendar work out that year before 2026,
        // so answers kept for one year must not serve the other.
        if (laterYearFirst)
            for (int month = 1; month <= 12; ++month)
                calendar.IsNonWorkingDay(lisp.Context(), Date(2027, month, 1));
        for (const auto& d : days)
            EXPECT_EQ(calendar.IsNonWorkingDay(lisp.Context(), Date(d.year, d.month, d.day)), d.off)
                << d.year << "-" << d.month << "-" << d.day << (laterYearFirst ? " (2027 first)" : "");
    }
}

TEST(DeliveryDatesTest, WithoutHolidaysOnlyWeekendsAreOff)
{
    for (const char* value : {"", "(defvar holidays nil)", "(defvar holidays 5)"}) {
        TestSupport::Interpreter lisp;
        lisp.Run(value);
        HolidayCalendar calendar;
        int off = 0;
        for (int day = 1; day <= 31; ++day)
            off += calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 5, day));
        EXPECT_EQ(off, 10) << value; // May 2026: five Saturdays and five Sundays
        // 1 January 2026 is a Thursday, so only a holiday entry could make it a day off.
        EXPECT_FALSE(calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 1, 1))) << value;
    }
}

TEST(DeliveryDatesTest, AMonthKeepsItsAnswersForTheRun)
{
    TestSupport::Interpreter lisp;
    lisp.Run(kHolidays);
    HolidayCalendar calendar;
    EXPECT_TRUE(calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 12, 25)));
    lisp.Run("(set holidays nil)");
    // 25 December 2026 is a Friday, so this answer can come only from the list as it was before it
    // was set to nil.
    EXPECT_TRUE(calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 12, 25)));
    EXPECT_FALSE(calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 11, 25)));
}

// A failed reading is not kept: the second attempt raises the error again, and the same month is
// worked out once the list holds only known bases.
TEST(DeliveryDatesTest, AnUnknownBaseIsReportedEachTime)
{
    TestSupport::Interpreter lisp;
    lisp.Run("(defvar holidays '((december 24) (christmas 25) (foo)))");
    HolidayCalendar calendar;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Redirected anew for each attempt, so the text compared below holds the line of that
        // attempt alone.
        TestSupport::FdRedirect standardError(2);
        try {
            calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 12, 24));
            ADD_FAILURE() << "no error";
        } catch (const DateError& error) {
            EXPECT_EQ(error.Message(), u"Invalid date base spec.");
        }
        EXPECT_EQ(standardError.Text(), "base spec = CHRISTMAS\n");
    }
    // Every month reads the whole list.
    EXPECT_THROW(calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 11, 2)), Expr::Exn);
    lisp.Run("(set holidays '((december 24)))");
    EXPECT_TRUE(calendar.IsNonWorkingDay(lisp.Context(), Date(2026, 12, 24)));
}

TEST(DeliveryDatesTest, TheProgramsCalendar)
{
    TestSupport::Interpreter lisp;
    lisp.Run("(defvar holidays '((march 3)))");
    OrderContext program(lisp.Context());
    // 3 March 2031 is a Monday, so the day off comes from the list and not from the weekend.
    EXPECT_TRUE(program.holidays.IsNonWorkingDay(lisp.Context(), Date(2031, 3, 3)));
    EXPECT_FALSE(program.holidays.IsNonWorkingDay(lisp.Context(), Date(2031, 3, 4)));
}

} // namespace
