// The reports of errors that escape the start-up or an event handler, by
// administrator mode and kind of error.
#include "App/FailureReports.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <wx/datetime.h>

namespace {

// A library error with two texts (context added as it travelled).
Halvorn::Error TwoTexts(const wxString& customer)
{
    // The customer text is passed apart from the internal one, and the reports expect "%s"
    // unfilled: a text used as a format on its way into a report would change and fail the
    // comparison.
    Halvorn::Error error("first %s text", customer);
    // Added last but expected first: the administrator's reports list the texts from the newest to
    // the oldest.
    error.Messages().push_back("second text");
    return error;
}

// Throws and catches at once, because the reports take a std::exception_ptr, which also keeps the
// error alive after the catch block. Kinds 0 and 1 are library errors with and without a customer
// text, 2 is a standard exception, and any other number throws an int, which has no text to read.
std::exception_ptr Thrown(int kind)
{
    try {
        switch (kind) {
        case 0:
            throw TwoTexts(wxString::FromUTF8("Bitte prüfen Sie 100% der Angaben."));
        case 1:
            throw TwoTexts(wxString());
        case 2:
            throw std::runtime_error("bad %s alloc");
        default:
            throw 42;
        }
    } catch (...) {
        return std::current_exception();
    }
}

// At start-up the mode matters only for library errors: a user sees the customer text or, if that
// is empty, the default, while an administrator gets the internal texts as well. Kinds 2 and 3
// read the same in both modes.
TEST(FailureReports, TheStartUpReportByModeAndKind)
{
    const struct {
        int kind;
        bool admin;
        const char* report;
    } cases[] = {
        {0, false, "Bitte prüfen Sie 100% der Angaben."},
        {1, false, "Fehler beim Initialisieren!"},
        {0, true,
         "Exception in init.\n \nInternal Message:\nsecond text\nfirst %s text \n \nCustomer message : \nBitte prüfen "
         "Sie 100% der Angaben."},
        {1, true,
         "Exception in init.\n \nInternal Message:\nsecond text\nfirst %s text \n \nCustomer message : \nFehler beim "
         "Initialisieren!"},
        {2, false, "Unhandled system exception: bad %s alloc"},
        {2, true, "Unhandled system exception: bad %s alloc"},
        {3, false, "Unhandled exception caught, but it's but none of ours, Jim."},
        {3, true, "Unhandled exception caught, but it's but none of ours, Jim."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InitFailureReport(Thrown(c.kind), c.admin).utf8_string(), c.report) << c.kind << c.admin;
}

// Here the user never sees the text of a standard exception: kind 2 gives "Unbekannter Fehler",
// and only the administrator's report holds "bad %s alloc". The default for a missing customer
// text also differs from the one at start-up.
TEST(FailureReports, TheEventLoopReportByModeAndKind)
{
    const struct {
        int kind;
        bool admin;
        const char* report;
    } cases[] = {
        {0, false, "Bitte prüfen Sie 100% der Angaben."},
        {1, false, "Unbekannter Fehler"},
        {2, false, "Unbekannter Fehler"},
        {3, false, "Unbekannter Fehler"},
        {0, true,
         "Exception in main loop.\nMessage:\nsecond text\nfirst %s text \n \nCustomer message:\nBitte prüfen Sie 100% "
         "der Angaben."},
        {1, true,
         "Exception in main loop.\nMessage:\nsecond text\nfirst %s text \n \nCustomer message:\nUnbekannter "
         "Fehler"},
        {2, true, "Exception in main loop.\nMessage:\nbad %s alloc \n \nCustomer message:\nUnbekannter Fehler"},
        {3, true, "Exception in main loop.\nMessage:\nUnknown exception. \n \nCustomer message:\nUnbekannter Fehler"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainLoopFailureReport(Thrown(c.kind), c.admin).utf8_string(), c.report) << c.kind << c.admin;
}

TEST(FailureReports, EmptyTextsKeepTheDefaults)
{
    // Both strings are filled beforehand, since they are in and out parameters: an empty text in
    // the error must leave the caller's default standing.
    wxString internal = "---";
    wxString customer = "default";
    ExtractErrorTexts(Halvorn::Error(wxString()), internal, customer);
    EXPECT_EQ(internal, "---");
    EXPECT_EQ(customer, "default");
}

TEST(FailureReports, TheCrashReportIsNamedByItsLocalTime)
{
    // The arguments are day, month, year, hour, minute and second. Day 5, minute 7 and second 9
    // have one digit each, so the name shows that they are padded to 05, 07 and 09.
    const wxDateTime time(5, wxDateTime::Mar, 2024, 14, 7, 9);
    EXPECT_EQ(CrashReportName(time), "Crashreport_2024-03-05_14.07.09.zip");
}

} // namespace
