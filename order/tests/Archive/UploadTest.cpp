// The order upload: the form the order server receives over HTTPS, the
// reply in chunks, the outcome events of failed transfers, the proxy with
// its credentials, the abort, and the uploads that never start.
#include "Archive/Upload.h"

#include "Archive/Order.h"
#include "Basket/OrderSettings.h"
#include "Basket/UserProfile.h"

#include "Other/ServiceSettings.h"

#include "FakeServer.h"
#include "LogRecorder.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/event.h>
#include <wx/init.h>

namespace {

// The menu-command events a handler received, in order.
class EventRecorder : public wxEvtHandler {
public:
    EventRecorder()
    {
        // Bound without an id, so menu events of whatever id are recorded. Events queued from the
        // upload thread get here when the test calls ProcessPendingEvents, as no event loop runs.
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            ids.push_back(event.GetId());
            texts.push_back(event.GetString().utf8_string());
        });
    }
    // Filled together with texts, so the same index in both belongs to the same event.
    std::vector<int> ids;
    std::vector<std::string> texts;
};

// A plain HTTP proxy of one connection: keeps the request head it receives,
// reads the body and answers "ok".
class OneShotProxy {
public:
    OneShotProxy()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so the port is 0 and the system picks a free one at the bind.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 1);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        // The port the system chose, read back by getsockname and converted from network byte
        // order. The socket already listens at this point, so a client can connect even before the
        // thread reaches accept.
        port_ = ntohs(address.sin_port);
        // Started last, when the socket and the port are set, because Serve uses the socket at
        // once.
        thread_ = std::thread([this] { Serve(); });
    }
    // The shutdown wakes an accept that still waits because no client came; without it the join
    // would hang. The join itself can't be left out, as destroying a joinable thread ends the
    // program.
    ~OneShotProxy()
    {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    int Port() const { return port_; }
    // Set by Serve before it answers. Read it after the upload has ended, not while the request is
    // still under way, since no lock guards it.
    const std::string& Head() const { return head_; }

private:
    // Collects the request until head and body are complete, then answers and closes. The body is
    // read to its end first, because closing a socket with unread data can reset the connection
    // and cost the client the reply.
    void Serve()
    {
        // Negative when the destructor shut the socket down before a client connected.
        const int connection = ::accept(socket_, nullptr, nullptr);
        if (connection < 0)
            return;
        std::string received;
        char buffer[4096];
        std::size_t end = std::string::npos;
        std::size_t bodyLength = 0;
        while (true) {
            // The search stops once the empty line was found, so the head is parsed a single time.
            // Until then each pass searches the whole text, which also finds a separator split
            // over two receives.
            if (end == std::string::npos && (end = received.find("\r\n\r\n")) != std::string::npos) {
                head_ = received.substr(0, end);
                const std::size_t at = head_.find("Content-Length: ");
                // 16 is the length of "Content-Length: "; stoul stops at the line break after the
                // digits. Without that header the body counts as empty.
                bodyLength = at == std::string::npos ? 0 : std::stoul(head_.substr(at + 16));
            }
            // The 4 is the separator between head and body: with a head of 100 bytes and a body of
            // 20, the request is complete at 124.
            if (end != std::string::npos && received.size() >= end + 4 + bodyLength)
                break;
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            // 0 means the client closed, a negative value an error. Either way the loop ends with
            // what has arrived so far.
            if (n <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(n));
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    int socket_ = -1;
    int port_ = -1;
    std::string head_;
    std::thread thread_;
};

// Each test gets its own interpreter, settings, recorders and certificates. The upload runs on a
// second thread, while the recorders are filled on the test's thread after that one has ended.
class UploadTest : public ::testing::Test {
protected:
    UploadTest()
    {
        Expr::Context& c = in.Context();
        UserProfile* profile = NewUserProfile(c, "");
        // Two different addresses, so a mix-up of the form fields EMAIL and EMAIL2 is noticed.
        profile->shippingAddr.email = "ship@example.com";
        profile->billingAddr.email = "bill@example.com";
        c.DefineVariable(u"CURRENT-PROFILE", profile, 1);
        c.DefineVariable(u"LANGUAGEUSER", c.Intern(u"ESPANOLMX"), 1);
        // Not a real archive, just 28 bytes of magic with its NUL and 13 of text. The NUL shows
        // whether the file is sent as binary data or cut off at it.
        archive = folder.Write("o.plx2", std::string("PLX2 Front Panel Order File\0archive bytes", 41));
        // Makes the client accept servers certified by the fixture's own authority; a server of
        // another authority is then refused.
        services.CAFile = wxString::FromUTF8(certificates.Authority());
    }

    // The address goes into the order when MakeOrder runs, so it has to be set before that.
    // Calling it again affects later orders only.
    void SetUrl(const std::string& url)
    {
        in.Context().DefineVariable(u"UPLOAD-URL", Expr::NewString(Expr::FromUtf8(url)), 1);
    }

    // Runs an upload to its end and hands the queued events to the
    // recorders; false when it did not start.
    bool Upload(bool isOrder)
    {
        std::unique_ptr<UploadThread> thread(StartUpload(settings, services, wxString::FromUTF8(archive),
                                                         MakeOrder(in.Context(), OrderFormData()), &progress, reply,
                                                         state, isOrder, &outcome));
        // A null pointer means that the checks before the start failed; no events are delivered in
        // that case.
        if (!thread)
            return false;
        // The order matters: after Wait the thread queues nothing more, so the two calls below
        // deliver the complete set of events.
        thread->Wait();
        progress.ProcessPendingEvents();
        outcome.ProcessPendingEvents();
        return true;
    }

    // Declared first, so wx is initialised before the other members are built and shut down after
    // they are destroyed.
    wxInitializer wx;
    TestSupport::Interpreter in;
    TestSupport::TempFolder folder;
    TestSupport::TestCertificates certificates;
    std::string archive;
    EventRecorder progress;
    EventRecorder outcome;
    // Passed to StartUpload and filled during the transfer, so a test has to wait for the thread
    // before it reads or drops it.
    wxString reply;
    OrderSettingsRecord settings;
    ServiceSettingsRecord services;
    // Shared with the running upload: the test reads the progress from it and aborts through it.
    std::shared_ptr<UploadState> state = std::make_shared<UploadState>();
};

TEST_F(UploadTest, FormReachesTheServerAndTheReplyIsCollected)
{
    ASSERT_TRUE(certificates.Ok());
    TestSupport::FakeServer server(certificates.Certificate(), certificates.Key(), [](const auto&) {
        return TestSupport::CannedReply{200, "4711"};
    });
    // The reply 4711 arrives as 47 and 11, so it is complete only if the client appends the
    // pieces.
    server.SetChunkSize(2);
    SetUrl("https://" + server.HostAndPath("/upload"));
    ASSERT_TRUE(Upload(false));
    // The whole list is compared: exactly one outcome event, whose text is printed if it is not
    // the expected one.
    EXPECT_EQ(outcome.ids, std::vector<int>{kUploadDone}) << (outcome.texts.empty() ? "" : outcome.texts[0]);
    EXPECT_EQ(reply, "4711");
    ASSERT_FALSE(progress.ids.empty());
    EXPECT_EQ(progress.ids.back(), kUploadProgress);
    EXPECT_EQ(state->Progress().sent, state->Progress().total);

    ASSERT_EQ(server.Requests().size(), 1u);
    const TestSupport::RecordedRequest request = server.Requests()[0];
    // The names are compared in the order in which the parts were sent, so moving a form field
    // fails the test.
    EXPECT_EQ(request.PartNames(), (std::vector<std::string>{"MAX_FILE_SIZE", "EMAIL", "EMAIL2", "Language", "Version",
                                                             "file1", "quotation"}));
    EXPECT_EQ(request.Part("MAX_FILE_SIZE").content, "2147483647");
    EXPECT_EQ(request.Part("EMAIL").content, "ship@example.com");
    EXPECT_EQ(request.Part("EMAIL2").content, "bill@example.com");
    EXPECT_EQ(request.Part("Language").content, "ES_MX");
    EXPECT_EQ(request.Part("Version").content, "6.6.2");
    // The server sees a fixed name, not the local o.plx2.
    EXPECT_EQ(request.Part("file1").fileName, "file1.plx2");
    EXPECT_EQ(request.Part("file1").content, std::string("PLX2 Front Panel Order File\0archive bytes", 41));
    // The reverse of the isOrder argument: false is sent as 1 here, true as 0 in the second upload
    // below.
    EXPECT_EQ(request.Part("quotation").content, "1");
    // With an Expect header the client would ask for an interim answer before sending the body.
    EXPECT_EQ(request.headers.count("Expect"), 0u);

    // The second upload uses the same reply and recorder, so what the first one left has to go.
    reply.clear();
    outcome.ids.clear();
    ASSERT_TRUE(Upload(true));
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].Part("quotation").content, "0");
}

// The request is made of the order as it was made: what the interpreter
// holds afterwards changes nothing of it.
TEST_F(UploadTest, TheRequestCarriesTheOrderAsItWasMade)
{
    ASSERT_TRUE(certificates.Ok());
    TestSupport::FakeServer server(certificates.Certificate(), certificates.Key(), [](const auto&) {
        return TestSupport::CannedReply{200, "4711"};
    });
    SetUrl("https://" + server.HostAndPath("/upload"));
    Expr::Context& c = in.Context();
    const Order order = MakeOrder(c, OrderFormData());
    c.SetVariable(u"LANGUAGEUSER", c.Intern(u"DEUTSCH"));
    // Nobody listens on this port: an upload that read the address now would end with
    // kUploadNoConnection.
    SetUrl("https://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/upload");
    // First the profile object is changed, then the variable is emptied. That catches an order
    // that kept a pointer to the profile as well as an upload that looks the variable up again.
    AsUserProfile(c.FindValue(u"CURRENT-PROFILE"))->shippingAddr.email = "other@example.com";
    c.SetVariable(u"CURRENT-PROFILE", Expr::NIL);

    // Started directly, because the Upload helper would make a new order from the changed state.
    std::unique_ptr<UploadThread> thread(
        StartUpload(settings, services, wxString::FromUTF8(archive), order, &progress, reply, state, true, &outcome));
    ASSERT_TRUE(thread);
    thread->Wait();
    outcome.ProcessPendingEvents();
    EXPECT_EQ(outcome.ids, std::vector<int>{kUploadDone}) << (outcome.texts.empty() ? "" : outcome.texts[0]);
    ASSERT_EQ(server.Requests().size(), 1u);
    const TestSupport::RecordedRequest request = server.Requests()[0];
    EXPECT_EQ(request.Part("EMAIL").content, "ship@example.com");
    EXPECT_EQ(request.Part("EMAIL2").content, "bill@example.com");
    EXPECT_EQ(request.Part("Language").content, "ES_MX");
}

TEST_F(UploadTest, FailedTransfersReportTheirKind)
{
    ASSERT_TRUE(certificates.Ok());
    TestSupport::TestCertificates otherAuthority;
    ASSERT_TRUE(otherAuthority.Ok());
    // Its certificate comes from an authority that the CAFile setting doesn't name.
    TestSupport::FakeServer stranger(otherAuthority.Certificate(), otherAuthority.Key(), [](const auto&) {
        return TestSupport::CannedReply{200, "1"};
    });
    struct Case {
        std::string url;
        int id;
    };
    // One case per stage of connecting: a name under the reserved domain .invalid, which doesn't
    // resolve, a port that refuses, and a TLS handshake that fails on the certificate.
    const std::vector<Case> cases = {
        {"https://order.invalid/upload", kUploadHostUnknown},
        {"https://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/upload", kUploadNoConnection},
        {"https://" + stranger.HostAndPath("/upload"), kUploadFailed},
    };
    for (const Case& c : cases) {
        outcome.ids.clear();
        outcome.texts.clear();
        SetUrl(c.url);
        ASSERT_TRUE(Upload(true)) << c.url;
        EXPECT_EQ(outcome.ids, std::vector<int>{c.id}) << c.url;
        EXPECT_FALSE(outcome.texts.empty() || outcome.texts[0].empty()) << c.url;
    }
    // The handshake fails before the form is sent, so the order data never reached this server.
    EXPECT_TRUE(stranger.Requests().empty());
}

TEST_F(UploadTest, ProxyGetsTheEscapedCredentials)
{
    OneShotProxy proxy;
    settings.UseHttpProxy = true;
    settings.HttpProxy = "127.0.0.1";
    settings.HttpProxyPort = wxString::Format("%d", proxy.Port());
    // The colon in the name and the at sign in the password are separators in a proxy URL; unless
    // they are escaped, the credentials would be split in the wrong place.
    settings.HttpProxyUser = "a:b";
    settings.HttpProxyPassword = "p@ss";
    // The host doesn't resolve, so the upload can end well only if the client leaves the name to
    // the proxy.
    SetUrl("http://order.invalid/upload");
    ASSERT_TRUE(Upload(true));
    EXPECT_EQ(outcome.ids, std::vector<int>{kUploadDone});
    EXPECT_EQ(reply, "ok");
    EXPECT_NE(proxy.Head().find("\r\nProxy-Authorization: Basic YTpiOnBAc3M=\r\n"), std::string::npos) << proxy.Head();
}

TEST_F(UploadTest, CancelledUploadFails)
{
    ASSERT_TRUE(certificates.Ok());
    TestSupport::FakeServer server(certificates.Certificate(), certificates.Key(), [](const auto&) {
        return TestSupport::CannedReply{200, "1"};
    });
    // Set before the start, so the reply can't arrive before the abort.
    server.HoldRequests();
    SetUrl("https://" + server.HostAndPath("/upload"));
    std::unique_ptr<UploadThread> thread(StartUpload(settings, services, wxString::FromUTF8(archive),
                                                     MakeOrder(in.Context(), OrderFormData()), &progress, reply, state,
                                                     true, &outcome));
    ASSERT_TRUE(thread);
    // Waits until the request is at the server; an abort before that would test a transfer that
    // hasn't begun.
    ASSERT_TRUE(server.WaitForHeldRequest());
    state->Abort();
    // Returns while the server still holds the request, so it is the abort that ends the transfer
    // and not a reply. The release comes after it for this reason.
    thread->Wait();
    server.ReleaseRequests();
    outcome.ProcessPendingEvents();
    EXPECT_EQ(outcome.ids, std::vector<int>{kUploadFailed});
    EXPECT_EQ(reply, "");
}

// Two uploads at once, each with its own state: aborting one leaves the
// other to end well.
TEST_F(UploadTest, AbortingOneUploadLeavesAnotherRunning)
{
    ASSERT_TRUE(certificates.Ok());
    const auto answer = [](const auto&) { return TestSupport::CannedReply{200, "4711"}; };
    TestSupport::FakeServer first(certificates.Certificate(), certificates.Key(), answer);
    TestSupport::FakeServer second(certificates.Certificate(), certificates.Key(), answer);
    first.HoldRequests();
    second.HoldRequests();
    // The address is changed between the two MakeOrder calls, and each order keeps the one valid
    // when it was made.
    SetUrl("https://" + first.HostAndPath("/upload"));
    const Order toFirst = MakeOrder(in.Context(), OrderFormData());
    SetUrl("https://" + second.HostAndPath("/upload"));
    const Order toSecond = MakeOrder(in.Context(), OrderFormData());
    const auto otherState = std::make_shared<UploadState>();
    EventRecorder otherOutcome;
    wxString otherReply;
    // No progress handler is given here. The progress is still counted in the state, as the last
    // check of the test shows for the other upload.
    std::unique_ptr<UploadThread> aborted(
        StartUpload(settings, services, wxString::FromUTF8(archive), toFirst, nullptr, reply, state, true, &outcome));
    std::unique_ptr<UploadThread> kept(StartUpload(settings, services, wxString::FromUTF8(archive), toSecond, nullptr,
                                                   otherReply, otherState, true, &otherOutcome));
    ASSERT_TRUE(aborted && kept);
    // Both requests are held before the abort, so the two transfers really overlap.
    ASSERT_TRUE(first.WaitForHeldRequest());
    ASSERT_TRUE(second.WaitForHeldRequest());
    state->Abort();
    aborted->Wait();
    first.ReleaseRequests();
    second.ReleaseRequests();
    // Needs the release above, as the second server would otherwise keep its reply back.
    kept->Wait();
    outcome.ProcessPendingEvents();
    otherOutcome.ProcessPendingEvents();
    EXPECT_EQ(outcome.ids, std::vector<int>{kUploadFailed});
    EXPECT_EQ(otherOutcome.ids, std::vector<int>{kUploadDone})
        << (otherOutcome.texts.empty() ? "" : otherOutcome.texts[0]);
    EXPECT_EQ(otherReply, "4711");
    EXPECT_GT(otherState->Progress().total, 0.0);
}

TEST_F(UploadTest, UploadsThatNeverStart)
{
    // Made without a certificate, so it speaks plain HTTP and no TLS failure can be the reason
    // that nothing arrives.
    TestSupport::FakeServer server([](const auto&) { return TestSupport::CannedReply{200, "1"}; });
    SetUrl("http://" + server.HostAndPath("/upload"));
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string logged;
    };
    // The cases build on each other and must keep their order: the second restores a valid
    // language and switches the proxy on, the third changes just the port and relies on the rest.
    const std::vector<Case> cases = {
        {"unknown language", [&] { in.Context().SetVariable(u"LANGUAGEUSER", in.Context().Intern(u"KLINGON")); },
         "In UploadOrderFile(): Invalid language setting \"KLINGON\""},
        {"proxy port too large",
         [&] {
             in.Context().SetVariable(u"LANGUAGEUSER", in.Context().Intern(u"ESPANOLMX"));
             settings.UseHttpProxy = true;
             settings.HttpProxy = "127.0.0.1";
             // One above 65535, the highest port number.
             settings.HttpProxyPort = "65536";
         },
         "Ungültige Portnummer für HTTP-Proxy"},
        {"proxy port no number", [&] { settings.HttpProxyPort = "80a"; }, "Ungültige Portnummer für HTTP-Proxy"},
    };
    for (const Case& c : cases) {
        c.set();
        // Created after the change of settings, so it holds the messages of this start alone, and
        // exactly one is expected.
        PanelTest::LogRecorder log;
        EXPECT_FALSE(Upload(true)) << c.name;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.logged}) << c.name;
    }
    EXPECT_TRUE(server.Requests().empty());
    // A refused start shows in the null pointer and the log, not as an outcome event, so a caller
    // must not wait for one.
    EXPECT_TRUE(outcome.ids.empty());
}

} // namespace
