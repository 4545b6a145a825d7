// The web shop client against a fake web shop over HTTPS on 127.0.0.1, with
// a certificate authority of the test's own: the requests of each state and
// their forms, the size rule, the replies of the shop, cancelling, the end of
// a client whose transfer still runs, and a reply whose characters are split
// between chunks. The test plays the owner: it advances the client, waits
// for the end of each transfer and cleans up, as the main window does.
#include "IO/Orders/Webshop.h"
#include "Other/ServiceSettings.h"
#include "Support/EncipheredText.h"
#include "Support/Goof.h"

#include "FakeServer.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include <wx/init.h>

using Halvorn::UploadEntry;
using Halvorn::WebshopAccess;
using PanelTest::TestSettings;
using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;

namespace {

// What the callback received, from every thread.
struct Notifications {
    // Guards the fields below, as the callback may run on another thread than the test that reads
    // them.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::int32_t> codes;
    int transfersDone = 0;
    double largestSent = 0;
    double largestTotal = 0;
    // Overwritten by each notification, so it tells whether the latest one carried the 42 that the
    // fixture hands to its clients.
    bool userValueSeen = false;
};
// RecordNotification is a free function and its user value is a plain number, so it finds the
// running test's record through this pointer. SetUp sets it, and TearDown clears it once the
// client is gone.
Notifications* notifications = nullptr;

// Files one notification in the running test's record and wakes WaitForTransfer. The casts by
// value throw boost::bad_any_cast on another type, so every code, not just the progress one, must
// come with an UploadProgress and an int.
void RecordNotification(std::int32_t code, boost::any user, boost::any payload)
{
    const auto progress = boost::any_cast<WebshopAccess::UploadProgress>(payload);
    {
        const std::lock_guard<std::mutex> lock(notifications->mutex);
        notifications->codes.push_back(code);
        if (code == Halvorn::WebshopTransferDone)
            ++notifications->transfersDone;
        // The largest values are kept, because later notifications may carry smaller ones.
        notifications->largestSent = std::max(notifications->largestSent, progress.sent);
        notifications->largestTotal = std::max(notifications->largestTotal, progress.total);
        notifications->userValueSeen = boost::any_cast<int>(user) == 42;
    }
    // The count was changed under the mutex that WaitForTransfer holds while it tests its
    // condition, so no wake-up is lost although the lock is released here.
    notifications->changed.notify_all();
}

// The form parts that describe the user's computer, in the order in which they are expected. The
// tests compare whole lists of part names, so a changed order fails as well as a missing part. The
// requests that create a shop user or log in carry them; uploads and token checks do not.
const std::vector<std::string> kClientSystem = {"cpuCore",  "graPpi",      "graResX",      "graResY",
                                                "os",       "osPlattform", "osVersion",    "cpuName",
                                                "cpuSpeed", "cpuVendor",   "graColorBits", "ram"};

// Takes the first list by value and extends that copy, so kClientSystem stays unchanged and calls
// can be nested to build an expected form.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Toolkit and certificates are made once for the suite; server, settings, folder and client belong
// to one test. A test queues replies with Answer, moves the client with Step and then looks at its
// state, the recorded request and the new codes.
class WebshopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // No Secret Service for these tests: the login comes from the old
        // settings keys.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
        toolkit_ = new wxInitializer;
        certificates_ = new TestSupport::TestCertificates;
    }
    static void TearDownTestSuite()
    {
        delete certificates_;
        delete toolkit_;
    }

    void SetUp() override
    {
        // Checked first, since without certificates no HTTPS transfer could succeed and the tests
        // would fail for a misleading reason.
        ASSERT_TRUE(certificates_->Ok());
        // A copy of the whole record, taken before the first change, so that TearDown can undo
        // whatever SetUp and the test alter.
        savedSettings_ = TestSettings();
        // Makes the client accept the fake server's certificate. TheServersCertificateIsChecked
        // empties this and expects the transfer to fail.
        TestSettings().Services.CAFile = wxString::FromUTF8(certificates_->Authority());
        // Low limits, as WaitForTransfer gives a transfer ten seconds to end before the test
        // counts as failed.
        TestSettings().Services.ConnectTimeout = 2;
        TestSettings().Services.LowSpeedTime = 2;
        // Two different codes, so that a request shows which one was chosen: HAG for the country
        // DE set below, HUS once a test changes the country to US.
        TestSettings().Services.LocationOther = "HAG";
        TestSettings().Services.LocationUS = "HUS";
        TestSettings().Country = "DE";
        // Language 1 appears in the requests as en_US, and 2 as fr_FR. The status texts are
        // expected in German regardless.
        TestSettings().Language = 1;
        // Without the login a good shop user reply leads straight to the upload step. The login
        // tests switch it on.
        TestSettings().UseWebshopLogin = false;
        notifications = &recorded_;
        // The handler uses this fixture's reply queue, so the server has to end before the fixture
        // does; TearDown sees to that.
        server_ = std::make_unique<FakeServer>(certificates_->Certificate(), certificates_->Key(),
                                               [this](const RecordedRequest&) { return NextReply(); });
        // Set after the server exists, because its address is known only then. The setting holds
        // host and path without a scheme.
        TestSettings().WAF = wxString::FromUTF8(server_->HostAndPath("/api"));
        // Process number and test name together keep test programs that run side by side out of
        // each other's files.
        folder_ =
            std::filesystem::temp_directory_path() / ("pw-webshop-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        // The client goes first: ending it stops a running transfer, which still reports its end
        // through the notifications pointer. Clearing the pointer earlier would make that last
        // callback write through null.
        client_.reset();
        server_.reset();
        notifications = nullptr;
        TestSettings() = savedSettings_;
        std::filesystem::remove_all(folder_);
    }

    // The shop's answers, in the order of the requests; "{}" when none is left.
    void Answer(std::initializer_list<std::string> bodies)
    {
        const std::lock_guard<std::mutex> lock(repliesMutex_);
        for (const std::string& body : bodies)
            replies_.push_back(body);
    }
    // Hands out one queued body per request, with status 200 in each case. The fallback "{}" means
    // different things by request: an upload counts as accepted, while a shop user reply without a
    // token is refused.
    CannedReply NextReply()
    {
        const std::lock_guard<std::mutex> lock(repliesMutex_);
        if (replies_.empty())
            return CannedReply{200, "{}"};
        CannedReply reply{200, replies_.front()};
        replies_.pop_front();
        return reply;
    }

    // Made at first use, so a test can change settings before it. After client_.reset() the next
    // call starts a new client without a token, while server, queued replies and recorded codes
    // carry on.
    WebshopAccess& Client()
    {
        if (!client_)
            client_ = std::make_unique<WebshopAccess>(TestSettings(), &RecordNotification, boost::any(42));
        return *client_;
    }

    // Waits for the end of the next transfer (a few seconds at most).
    bool WaitForTransfer()
    {
        std::unique_lock<std::mutex> lock(recorded_.mutex);
        // The condition is tested before the first wait, so a transfer that ended before this call
        // is found at once. With transfersSeen_ at 1, it holds as soon as transfersDone is 2.
        const bool ended = recorded_.changed.wait_for(lock, std::chrono::seconds(10),
                                                      [&] { return recorded_.transfersDone > transfersSeen_; });
        transfersSeen_ = recorded_.transfersDone;
        return ended;
    }

    // Advances the client; when that started a request, lets the
    // transfer end and cleans up as the owner does. The request that the
    // server received; an empty one when none was started.
    RecordedRequest Step()
    {
        // Both counts are taken before Advance, since the request may arrive, and even end, before
        // Advance returns.
        const std::size_t before = server_->Requests().size();
        const std::uint32_t transfersBefore = Transfers();
        Client().Advance();
        const std::uint32_t state = Client().GetState();
        // A state that reads a reply means that a request is on its way.
        if (state == WebshopAccess::NewShopUser || state == WebshopAccess::UploadNext ||
            state == WebshopAccess::ResumeUpload) {
            // In these states nothing was sent, so waiting would only run into the time limit. The
            // callers recognise this case by the empty method of the returned request.
            EXPECT_EQ(Transfers(), transfersBefore);
            return RecordedRequest();
        }
        EXPECT_TRUE(WaitForTransfer());
        // Cleanup follows the end of the transfer, as status and error text last until then. The
        // reply itself is interpreted by the next Advance, which is why many tests need one more
        // Step to see its effect.
        Client().Cleanup();
        const std::vector<RecordedRequest> requests = server_->Requests();
        // One Advance may read a reply and send the following request, but never sends two.
        EXPECT_EQ(requests.size(), before + 1);
        return requests.size() > before ? requests.back() : RecordedRequest();
    }

    // Locks the record's mutex itself, so it must not be called while the caller holds it; the
    // same goes for Codes and NewCodes.
    std::uint32_t Transfers()
    {
        const std::lock_guard<std::mutex> lock(recorded_.mutex);
        return static_cast<std::uint32_t>(recorded_.transfersDone);
    }
    std::vector<std::int32_t> Codes()
    {
        const std::lock_guard<std::mutex> lock(recorded_.mutex);
        return recorded_.codes;
    }
    // The codes other than progress, received since the last call.
    std::vector<std::int32_t> NewCodes()
    {
        std::vector<std::int32_t> fresh;
        const std::vector<std::int32_t> all = Codes();
        // Progress codes are left out because their number depends on how the transfer happens to
        // run, which would make exact comparisons unreliable.
        for (std::size_t i = codesSeen_; i < all.size(); ++i) {
            if (all[i] != Halvorn::WebshopProgress)
                fresh.push_back(all[i]);
        }
        // Counts the skipped progress codes too, as codesSeen_ is a position in the full list.
        // Tests also call this function just to discard what came before the step they examine.
        codesSeen_ = all.size();
        return fresh;
    }

    // A client with the token "T1", got from a new shop user.
    void WithToken()
    {
        // The first Step sends the request for a shop user, the second reads the reply and stops
        // at UploadNext with an empty queue. This needs UseWebshopLogin to be off and a client
        // that has not started yet.
        Answer({R"({"token":"T1","orders":[]})"});
        Step();
        Step();
        ASSERT_EQ(Client().Token(), "T1");
        ASSERT_EQ(Client().GetState(), WebshopAccess::UploadNext);
        NewCodes();
    }

    wxFileName File(const std::string& name, std::size_t size) const
    {
        const std::filesystem::path path = folder_ / name;
        // The stream is a temporary that closes at the end of this statement, so the file has its
        // full size on disk before its name is returned.
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        return wxFileName(wxString::FromUTF8(path.string()));
    }

    Notifications recorded_;
    std::unique_ptr<FakeServer> server_;
    std::unique_ptr<WebshopAccess> client_;

private:
    static wxInitializer* toolkit_;
    static TestSupport::TestCertificates* certificates_;
    GlobalSettingsRecord savedSettings_;
    std::mutex repliesMutex_;
    std::deque<std::string> replies_;
    std::filesystem::path folder_;
    // This position and codesSeen_ are not set back when a test replaces its client, because
    // recorded_ goes on counting across clients.
    int transfersSeen_ = 0;
    std::size_t codesSeen_ = 0;
};

wxInitializer* WebshopTest::toolkit_ = nullptr;
TestSupport::TestCertificates* WebshopTest::certificates_ = nullptr;

} // namespace

TEST_F(WebshopTest, AFreshClientCreatesAShopUser)
{
    Answer({R"({"token":"T1","orders":[]})"});
    const RecordedRequest request = Step();
    EXPECT_EQ(Client().GetState(), WebshopAccess::ShopUserReply);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api");
    // The comparison covers the order too: location and language, the system parts, and the
    // command last.
    EXPECT_EQ(request.PartNames(), Joined(Joined({"location", "language"}, kClientSystem), {"cmd"}));
    EXPECT_EQ(request.Part("cmd").content, "createWebshopuser");
    EXPECT_EQ(request.Part("location").content, "HAG");
    EXPECT_EQ(request.Part("language").content, "en_US");
    EXPECT_EQ(request.Part("os").content, "Linux");
    EXPECT_EQ(request.Part("cpuSpeed").content, "-1");
    EXPECT_EQ(request.Part("ram").content, "-1");
    // libcurl can announce a larger POST with an Expect header and hold back the body until the
    // server agrees; the client is expected to send none.
    EXPECT_FALSE(request.headers.count("Expect"));
    EXPECT_EQ(Client().GetTransferStatus(), WebshopAccess::TransferIdle);

    // Without the login option the reply leads to the upload step, which
    // has nothing to do and says nothing about an empty queue.
    EXPECT_EQ(Step().method, "");
    EXPECT_EQ(Client().Token(), "T1");
    EXPECT_EQ(Client().GetState(), WebshopAccess::UploadNext);
    EXPECT_EQ(NewCodes(), (std::vector<std::int32_t>{Halvorn::WebshopTransferDone}));
    {
        const std::lock_guard<std::mutex> lock(recorded_.mutex);
        EXPECT_TRUE(recorded_.userValueSeen);
    }

    // A site in the United States has its own code.
    TestSettings().Country = "US";
    client_.reset();
    Answer({"{}"});
    EXPECT_EQ(Step().Part("location").content, "HUS");
}

// A client of another program's record in the same process: every request
// goes to that record's address with its location, language and login, and
// an edit of the record reaches the client made before it.
TEST_F(WebshopTest, UsesTheRecordItIsHanded)
{
    GlobalSettingsRecord other = TestSettings();
    other.WAF = wxString::FromUTF8(server_->HostAndPath("/other/api"));
    other.Country = "US";
    other.Language = 2;
    other.UseWebshopLogin = true;
    other.ShopUser = "andere@example.org";
    other.ShopPass = Halvorn::EncipherText(other.ShopUser, "zweites");
    other.Services.LocationUS = "OUS";
    // Only the handed record trusts the server's certificate.
    TestSettings().Services.CAFile = wxString();
    // Placed in client_ directly, so that Step and Client() work with this client instead of
    // making one from the test settings.
    client_ = std::make_unique<WebshopAccess>(other, &RecordNotification, boost::any(42));

    Answer({R"({"token":"T1","orders":[]})"});
    const RecordedRequest created = Step();
    EXPECT_EQ(created.target, "/other/api");
    EXPECT_EQ(created.Part("location").content, "OUS");
    EXPECT_EQ(created.Part("language").content, "fr_FR");

    other.WAF = wxString::FromUTF8(server_->HostAndPath("/moved/api"));
    // This Step reads the first reply and sends the login in the same Advance, by now to the
    // address changed one line earlier.
    const RecordedRequest login = Step();
    EXPECT_EQ(login.target, "/moved/api");
    EXPECT_EQ(login.Part("cmd").content, "login");
    EXPECT_EQ(login.Part("email").content, "andere@example.org");
    EXPECT_EQ(login.Part("pw").content, "zweites");
    // The client works on the local record, not on a copy, so it has to end before that record
    // goes out of scope; TearDown would be too late.
    client_.reset();
}

TEST_F(WebshopTest, LogsInWithTheStoredLogin)
{
    TestSettings().UseWebshopLogin = true;
    TestSettings().ShopUser = "kunde@example.org";
    // The password is enciphered with the user name, so both must be set together. The request is
    // expected to carry the plain "geheim".
    TestSettings().ShopPass = Halvorn::EncipherText(TestSettings().ShopUser, "geheim");
    Answer({R"({"token":"T1","orders":[]})", R"({"token":"T2","orders":[]})"});
    Step();
    // Reads the reply with T1 and logs in with that token. The following Step reads the login's
    // reply, and T2 takes the place of T1.
    const RecordedRequest login = Step();
    EXPECT_EQ(Client().GetState(), WebshopAccess::LoginReply);
    EXPECT_EQ(login.PartNames(), Joined(Joined({"pw", "email"}, kClientSystem), {"token", "cmd"}));
    EXPECT_EQ(login.Part("pw").content, "geheim");
    EXPECT_EQ(login.Part("email").content, "kunde@example.org");
    EXPECT_EQ(login.Part("token").content, "T1");
    EXPECT_EQ(login.Part("cmd").content, "login");
    Step();
    EXPECT_EQ(Client().Token(), "T2");
    EXPECT_EQ(Client().GetState(), WebshopAccess::UploadNext);
}

// Without a stored password the login fails before a request is sent; with one, the shop's reply
// lacks the orders and counts as a refusal. Both end at NewShopUser with a single status
// notification.
TEST_F(WebshopTest, ReportsRefusedAndUnreadableLogins)
{
    struct Case {
        bool storedPassword;
        const char* loginReply;
        const char* status;
    };
    const Case cases[] = {
        {false, "", "Bei der Verarbeitung der Anmeldedaten für den Webshop ist ein Fehler aufgetreten."},
        {true, R"({"token":"T2"})", "Die Logindaten für den Webshop sind nicht korrekt"},
    };
    for (const Case& c : cases) {
        client_.reset();
        TestSettings().UseWebshopLogin = true;
        TestSettings().ShopUser = "kunde@example.org";
        TestSettings().ShopPass = c.storedPassword ? Halvorn::EncipherText(TestSettings().ShopUser, "geheim") : "";
        Answer({R"({"token":"T1","orders":[]})"});
        // Queued only when a login will be sent. Otherwise the reply would stay in the queue and
        // answer the first request of a later client.
        if (c.storedPassword)
            Answer({c.loginReply});
        Step();
        if (c.storedPassword)
            Step();
        NewCodes();
        Step();
        EXPECT_EQ(Client().GetState(), WebshopAccess::NewShopUser);
        EXPECT_TRUE(Client().StatusText().utf8_string().starts_with(c.status)) << Client().StatusText();
        EXPECT_EQ(NewCodes(), (std::vector<std::int32_t>{Halvorn::WebshopStatus}));
    }
}

// The token must be a string and the orders must be there. A reply with T9 but no orders leaves T9
// in the client and is still refused; the number 7 is not taken as a token.
TEST_F(WebshopTest, AShopUserReplyNeedsATokenAndOrders)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"orders":[]})", ""}, {R"({"token":"T9"})", "T9"}, {R"({"token":7,"orders":[]})", ""}, {"[1,2]", ""},
        {"<html>", ""},
    };
    for (const auto& [reply, token] : cases) {
        client_.reset();
        Answer({reply});
        Step();
        NewCodes();
        Step();
        EXPECT_EQ(Client().Token(), token) << reply;
        EXPECT_EQ(Client().GetState(), WebshopAccess::NewShopUser) << reply;
        EXPECT_EQ(Client().StatusText(), wxString::FromUTF8("Der Webshop ist derzeit nicht erreichbar oder es liegt "
                                                            "ein technisches Problem vor."));
        EXPECT_EQ(NewCodes(), (std::vector<std::int32_t>{Halvorn::WebshopStatus})) << reply;
    }
}

TEST_F(WebshopTest, ChecksTheTokenBeforeFilesAboveOneMebibyte)
{
    WithToken();
    // 1048576 is 1024 times 1024 and is still sent without a check; one byte more makes the client
    // ask checkToken first. The three replies below answer the first upload, the check and the
    // second upload.
    Client().AddFile(File("exact.plw", 1048576));
    Client().AddFile(File("larger.plw", 1048577));
    Answer({R"({"errorCode":"5100"})", R"({"isvalid":true})", "{}"});

    const RecordedRequest first = Step();
    EXPECT_EQ(Client().GetState(), WebshopAccess::UploadReply);
    EXPECT_EQ(first.PartNames(), (std::vector<std::string>{"fileBinary", "MAX_FILE_SIZE", "token", "cmd"}));
    EXPECT_EQ(first.Part("cmd").content, "plwUpload");
    EXPECT_EQ(first.Part("token").content, "T1");
    EXPECT_EQ(first.Part("MAX_FILE_SIZE").content, "2147483647");
    EXPECT_EQ(first.Part("fileBinary").fileName, "exact.plw");
    EXPECT_EQ(first.Part("fileBinary").content.size(), 1048576u);
    // The file is still Uploading although its transfer has ended, because the shop's reply is
    // read by the next Step.
    EXPECT_EQ(Client().Queue()[0].status, UploadEntry::Uploading);
    EXPECT_EQ(Client().Queue()[0].tries, 1);
    {
        const std::lock_guard<std::mutex> lock(recorded_.mutex);
        // More than the file's own size, as the form's other parts and headers are counted as
        // well.
        EXPECT_GT(recorded_.largestSent, 1048576.0);
        EXPECT_GT(recorded_.largestTotal, 1048576.0);
    }

    // One Advance marks the first file as uploaded, finds the larger one next in the queue and
    // sends its token check.
    const RecordedRequest check = Step();
    EXPECT_EQ(Client().Queue()[0].status, UploadEntry::Uploaded);
    EXPECT_EQ(Client().GetState(), WebshopAccess::TokenCheckReply);
    EXPECT_EQ(check.PartNames(), (std::vector<std::string>{"token", "cmd"}));
    EXPECT_EQ(check.Part("cmd").content, "checkToken");

    const RecordedRequest second = Step();
    EXPECT_EQ(second.Part("fileBinary").fileName, "larger.plw");
    EXPECT_EQ(second.Part("fileBinary").content.size(), 1048577u);

    NewCodes();
    Step();
    EXPECT_EQ(Client().Queue()[1].status, UploadEntry::Uploaded);
    EXPECT_EQ(Client().GetState(), WebshopAccess::UploadNext);
    EXPECT_EQ(NewCodes(), (std::vector<std::int32_t>{Halvorn::WebshopQueueDone}));
}

// Code 5100 or no code means accepted. 6001 puts the file back to Pending and has the token
// checked, hence the notification of another finished transfer. 5500 fails this file and goes on
// with the queue, while 7000 fails it and returns to NewShopUser.
TEST_F(WebshopTest, ReadsTheShopsUploadReplies)
{
    struct Case {
        const char* reply;
        std::int32_t status;
        std::uint32_t state;
        const char* statusText;
        std::vector<std::int32_t> codes;
    };
    const Case cases[] = {
        {"{}", UploadEntry::Uploaded, WebshopAccess::UploadNext, "", {Halvorn::WebshopQueueDone}},
        {R"({"errorCode":"5100","errorMessage":"ok"})",
         UploadEntry::Uploaded,
         WebshopAccess::UploadNext,
         "",
         {Halvorn::WebshopQueueDone}},
        {R"({"errorCode":"6001"})",
         UploadEntry::Pending,
         WebshopAccess::TokenCheckReply,
         "",
         {Halvorn::WebshopTransferDone}},
        {R"({"errorCode":"7000","errorMessage":"Kein Platz"})",
         UploadEntry::Failed,
         WebshopAccess::NewShopUser,
         "Der Webshop lieferte folgende Fehlermeldung zurück:\n\nKein Platz \nFehlercode: 7000",
         {}},
        {R"({"errorCode":"5500","errorMessage":"Defekt"})",
         UploadEntry::Failed,
         WebshopAccess::UploadNext,
         "Der Webshop lieferte folgende Fehlermeldung zurück:\n\nDefekt \nFehlercode: 5500\nDie Datei "
         "panel.plw konnte vom Webshop nicht verarbeitet werden.",
         {Halvorn::WebshopStatus, Halvorn::WebshopQueueDone}},
        {"Internal error", UploadEntry::Uploading, WebshopAccess::NewShopUser, "", {}},
    };
    for (const Case& c : cases) {
        client_.reset();
        WithToken();
        Client().AddFile(File("panel.plw", 10));
        Answer({c.reply});
        Step();
        // Drops the codes of the upload itself, so that the comparison below sees just what
        // reading the reply caused.
        NewCodes();
        Step();
        EXPECT_EQ(Client().Queue()[0].status, c.status) << c.reply;
        EXPECT_EQ(Client().GetState(), c.state) << c.reply;
        EXPECT_EQ(Client().StatusText(), wxString::FromUTF8(c.statusText)) << c.reply;
        EXPECT_EQ(NewCodes(), c.codes) << c.reply;
    }
}

// Only the JSON value true keeps the token; the number 1 and the string "true" are refused like
// false. The Step that reads the refusal clears the token and asks for a new shop user at once.
TEST_F(WebshopTest, ATokenThatIsNotValidMakesANewShopUser)
{
    for (const char* reply : {R"({"isvalid":false})", R"({"isvalid":1})", R"({"isvalid":"true"})"}) {
        client_.reset();
        WithToken();
        Client().AddFile(File("large.plw", 1048577));
        Answer({reply});
        EXPECT_EQ(Step().Part("cmd").content, "checkToken");
        const RecordedRequest next = Step();
        EXPECT_EQ(Client().Token(), "") << reply;
        EXPECT_EQ(next.Part("cmd").content, "createWebshopuser") << reply;
        EXPECT_EQ(Client().GetState(), WebshopAccess::ShopUserReply) << reply;
    }
    client_.reset();
    WithToken();
    Client().AddFile(File("large.plw", 1048577));
    Answer({"no json"});
    Step();
    Step();
    EXPECT_EQ(Client().GetState(), WebshopAccess::NewShopUser);
    EXPECT_EQ(Client().StatusText(), wxString::FromUTF8("Webshop Fehler. CheckTokenReq gab ungültiges JSON zurück: "
                                                        "no json"));
    // Nothing was discarded since WithToken, so the end of the check's own transfer comes before
    // the status.
    EXPECT_EQ(NewCodes(), (std::vector<std::int32_t>{Halvorn::WebshopTransferDone, Halvorn::WebshopStatus}));
}

TEST_F(WebshopTest, ATriedFileIsNotPickedAThirdTime)
{
    WithToken();
    Client().AddFile(File("panel.plw", 10));
    Answer({R"({"errorCode":"6001"})", R"({"isvalid":true})", R"({"errorCode":"6001"})", R"({"isvalid":true})",
            R"({"errorCode":"6001"})", R"({"isvalid":true})"});
    // Three uploads, each answered by a token check.
    for (int i = 0; i < 6; ++i)
        Step();
    // Each 6001 returned the file to Pending and each valid token allowed another upload, until
    // three tries were used. The next Step leaves the file in the queue, still Pending, and
    // reports the queue as done.
    EXPECT_EQ(Client().Queue()[0].tries, 3);
    EXPECT_EQ(Client().Queue()[0].status, UploadEntry::Pending);
    EXPECT_EQ(Client().GetState(), WebshopAccess::TokenCheckReply);
    NewCodes();
    Step();
    EXPECT_EQ(NewCodes(), (std::vector<std::int32_t>{Halvorn::WebshopQueueDone}));
    EXPECT_EQ(Client().GetState(), WebshopAccess::UploadNext);
    // One request for the shop user, three uploads and three token checks; the last Step added
    // none.
    EXPECT_EQ(server_->Requests().size(), 7u);
}

// A file that merely waits in the queue is enough to refuse the reset. The refused call keeps the
// token but has already moved the state to NewShopUser.
TEST_F(WebshopTest, ResettingTheTokenNeedsAnEmptyQueue)
{
    WithToken();
    Client().AddFile(File("panel.plw", 10));
    try {
        Client().ResetToken();
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::DomainError& error) {
        EXPECT_EQ(error.Message(), "Cannot reset token while uploading");
        EXPECT_EQ(error.CustomerMessage(), "");
    }
    EXPECT_EQ(Client().GetState(), WebshopAccess::NewShopUser);
    EXPECT_EQ(Client().Token(), "T1");
    Client().Queue().clear();
    Client().ResetToken();
    EXPECT_EQ(Client().Token(), "");
}

TEST_F(WebshopTest, ACancelledUploadIsNotRetried)
{
    WithToken();
    Client().AddFile(File("panel.plw", 1048576));
    // Holding the request keeps the transfer running, so that the cancel meets it under way.
    // Advance is called directly because Step would wait for an end that does not come by itself.
    server_->HoldRequests();
    Client().Advance();
    ASSERT_TRUE(server_->WaitForHeldRequest());
    Client().CancelTransfer();
    ASSERT_TRUE(WaitForTransfer());
    EXPECT_EQ(Client().GetTransferStatus(), WebshopAccess::TransferFailed);
    // A cancelled transfer counts as failed but leaves no error text, which tells it apart from a
    // real failure.
    EXPECT_EQ(Client().TransferError(), "");
    Client().Cleanup();
    server_->ReleaseRequests();
    EXPECT_EQ(Client().Queue()[0].status, UploadEntry::Cancelled);
    NewCodes();
    // Reads the cancellation instead of a reply: it reports the status, finds nothing more to send
    // and leaves the tries at 1.
    Client().Advance();
    EXPECT_EQ(Client().StatusText(), "Upload abgebrochen.");
    EXPECT_EQ(NewCodes(), (std::vector<std::int32_t>{Halvorn::WebshopStatus, Halvorn::WebshopQueueDone}));
    EXPECT_EQ(Client().Queue()[0].tries, 1);
}

TEST_F(WebshopTest, AFailedTransferKeepsItsErrorUntilCleanup)
{
    TestSupport::FullListener full;
    // Replaces the fake server's address before the client is made, so the connection attempt runs
    // into the time limit set below.
    TestSettings().WAF = wxString::Format("127.0.0.1:%d/api", full.Port());
    TestSettings().Services.ConnectTimeout = 1;
    Client().Advance();
    ASSERT_TRUE(WaitForTransfer());
    EXPECT_EQ(Client().GetTransferStatus(), WebshopAccess::TransferFailed);
    // The reason in the user's language, libcurl's words after it.
    EXPECT_TRUE(
        Client().TransferError().StartsWith("Der Server hat nicht rechtzeitig geantwortet. (Timeout was reached"))
        << Client().TransferError();
    EXPECT_TRUE(Client().TransferError().EndsWith(")")) << Client().TransferError();
    Client().Cleanup();
    EXPECT_EQ(Client().GetTransferStatus(), WebshopAccess::TransferIdle);
    EXPECT_EQ(Client().TransferError(), "");
    Client().Advance();
    EXPECT_EQ(Client().GetState(), WebshopAccess::NewShopUser);
}

TEST_F(WebshopTest, TheServersCertificateIsChecked)
{
    TestSettings().Services.CAFile = wxString();
    Client().Advance();
    ASSERT_TRUE(WaitForTransfer());
    EXPECT_EQ(Client().GetTransferStatus(), WebshopAccess::TransferFailed);
    EXPECT_NE(Client().TransferError(), "");
    // The handshake fails before any HTTP data is sent, so the server has no request on record.
    EXPECT_TRUE(server_->Requests().empty());
    Client().Cleanup();
}

TEST_F(WebshopTest, EndingTheClientStopsItsTransfer)
{
    server_->HoldRequests();
    const auto start = std::chrono::steady_clock::now();
    Client().Advance();
    ASSERT_TRUE(server_->WaitForHeldRequest());
    // The destructor has to end a transfer whose reply never comes. It must do so promptly, and
    // the transfer's end is still notified once.
    client_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(Transfers(), 1u);
}

TEST_F(WebshopTest, DecodesTheWholeReplyOnce)
{
    // Three-byte characters over several chunks of the transfer: some are
    // split between two chunks.
    std::string token;
    // 30000 characters of three bytes are 90000 bytes. libcurl passes on at most 16384 bytes at a
    // time, which is not a multiple of three, so decoding each chunk by itself would damage
    // characters at the borders.
    for (int i = 0; i < 30000; ++i)
        token += "€";
    Answer({R"({"token":")" + token + R"(","orders":[]})"});
    Step();
    Step();
    EXPECT_EQ(Client().Token().utf8_string(), token);
}
