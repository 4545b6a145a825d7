// The text of a failed transfer: the reason by libcurl's code in the user's
// language with libcurl's own words after it, for a refused connection on
// 127.0.0.1 and a server's refusal too, in German and in English.
#include "IO/Orders/CurlTransfer.h"
#include "IO/Orders/TransferErrorText.h"
#include "Other/ServiceSettings.h"

#include "CatalogueLoader.h"
#include "FakeServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/translation.h>

namespace {

// A GET of the address as the order services make it; the code and the
// error buffer it left.
std::pair<CURLcode, std::string> Get(const std::string& address)
{
    InitCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    char errors[CURL_ERROR_SIZE];
    SetConnectionOptions(handle.get(), errors, ServiceSettingsRecord());
    curl_easy_setopt(handle.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_FAILONERROR, 1L);
    ReplyBuffer body;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, CollectReply);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(handle.get());
    return {code, errors};
}

// The English catalogue of the panel library for the object's lifetime.
class EnglishTexts {
public:
    EnglishTexts() { loaded = TestSupport::UseCatalogue(PW_LOCALES_DIR, "en_US", "PWLib"); }
    ~EnglishTexts() { wxTranslations::Set(nullptr); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
    bool loaded = false;
};

} // namespace

TEST(TransferErrorText, TheReasonInTheLanguageThenLibcurlsWords)
{
    const struct {
        CURLcode code;
        const char* detail;
        const char* german;
        const char* english;
    } cases[] = {
        {CURLE_COULDNT_RESOLVE_HOST, "Could not resolve host: orders.example",
         "Der Server wurde nicht gefunden. Besteht eine Verbindung zum Internet? (Couldn't resolve host name: Could "
         "not resolve host: orders.example)",
         "The server was not found. Is there a connection to the Internet? (Couldn't resolve host name: Could not "
         "resolve host: orders.example)"},
        {CURLE_OPERATION_TIMEDOUT, "", "Der Server hat nicht rechtzeitig geantwortet. (Timeout was reached)",
         "The server did not answer in time. (Timeout was reached)"},
        // A detail that only repeats the code's text is not given twice.
        {CURLE_SSL_CONNECT_ERROR, "SSL connect error",
         "Die sichere Verbindung zum Server kam nicht zustande. (SSL connect error)",
         "The secure connection to the server could not be made. (SSL connect error)"},
        {CURLE_UNSUPPORTED_PROTOCOL, nullptr, "Die Übertragung ist fehlgeschlagen. (Unsupported protocol)",
         "The transfer failed. (Unsupported protocol)"},
        {CURLE_OK, "ignored", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransferErrorText(c.code, c.detail).utf8_string(), c.german) << c.code;
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded);
    for (const auto& c : cases)
        EXPECT_EQ(TransferErrorText(c.code, c.detail).utf8_string(), c.english) << c.code;
}

TEST(TransferErrorText, RealTransfersThatFail)
{
    const TestSupport::FakeServer refusing([](const TestSupport::RecordedRequest&) {
        return TestSupport::CannedReply{403, "no"};
    });
    const int closed = TestSupport::ClosedPort();
    const struct {
        std::string address;
        std::string german; // the text up to libcurl's own words
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closed) + "/info",
         "Keine Verbindung zum Server. (Couldn't connect to server: "},
        {"http://" + refusing.HostAndPath("/info"),
         "Der Server hat die Anfrage abgelehnt. (HTTP response code said error: "},
    };
    for (const auto& c : cases) {
        const auto [code, detail] = Get(c.address);
        const std::string text = TransferErrorText(code, detail.c_str()).utf8_string();
        EXPECT_EQ(text.rfind(c.german, 0), 0u) << text;
        EXPECT_EQ(text.back(), ')') << text;
    }
}
