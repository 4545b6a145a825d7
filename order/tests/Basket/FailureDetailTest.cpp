// The transfer library's and the interpreter reader's English words in a
// failure's detail come in the program's language (German here, the
// catalogues' keys), with the original after them; other words stay.
#include "Basket/FailureDetail.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

namespace {

TEST(FailureDetailTest, KnownWordsComeInTheProgramsLanguageWithTheOriginalAfter)
{
    const struct {
        wxString original;
        const char* shown;
    } cases[] = {
        {curl_easy_strerror(CURLE_OPERATION_TIMEDOUT), "Zeitüberschreitung (Timeout was reached)"},
        {curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST),
         "Der Name des Servers konnte nicht aufgelöst werden (Couldn't resolve host name)"},
        {"ProcessCmdLine: eval error: Unterminated string.",
         "Ein Text ist nicht abgeschlossen. (ProcessCmdLine: eval error: Unterminated string.)"},
        {"Stream error", "Fehler beim Lesen (Stream error)"},
        {"Server said 503", "Server said 503"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureDetail(c.original).utf8_string(), c.shown) << c.original;
}

} // namespace
