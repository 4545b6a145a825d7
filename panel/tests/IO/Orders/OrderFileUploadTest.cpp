// The upload of order files against a fake order server on 127.0.0.1: the
// form and its order, the server's error status, a server that stays silent,
// one that cannot be reached, and a reply that must not reach the standard
// output.
#include "IO/Orders/OrderFileUpload.h"
#include "Other/ServiceSettings.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;

namespace {

// Gives each test a directory of its own for the files to upload, and time-outs of one second so
// that the failure cases end quickly.
class OrderUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services_.ConnectTimeout = 1;
        services_.LowSpeedTime = 1;
        // The process number and the test's name keep tests that run at the same time from writing
        // into, or removing, each other's directory.
        folder_ =
            std::filesystem::temp_directory_path() / ("pw-upload-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    wxString File(const std::string& name, const std::string& contents) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the file is complete before its path is returned. Binary mode keeps the bytes as given.
        std::ofstream(folder_ / name, std::ios::binary) << contents;
        return wxString::FromUTF8((folder_ / name).string());
    }

    ServiceSettingsRecord services_;

private:
    std::filesystem::path folder_;
};

// What the call writes to the standard output while it runs.
template <typename Call>
std::string CapturedOutput(Call&& call)
{
    // Empties the buffer first, so that text printed earlier goes to the real output and not into
    // the captured file.
    std::fflush(stdout);
    char path[] = "/tmp/pw-stdout-XXXXXX";
    // Replaces the X characters in the array by the name it has created, which is why the path is
    // a writable array and is used again below.
    const int file = mkstemp(path);
    const int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    call();
    // Has to come before the descriptor is restored: text still in the buffer would otherwise go
    // to the real output and be missing from the result.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(file);
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path);
    return text;
}

} // namespace

// Two uploads to the same server, without and with a graphics file. The parts are compared as a
// list, so their order counts as well as their names.
TEST_F(OrderUploadTest, PostsTheFormInItsOrder)
{
    FakeServer server([](const RecordedRequest&) { return CannedReply{200, "stored"}; });
    const wxString address = wxString::FromUTF8("http://" + server.HostAndPath("/upload"));
    // The length is given because the contents hold a zero byte; without it the string would end
    // after "PLW". The same six bytes have to arrive at the server.
    const wxString panel = File("Front panel.plw", std::string("PLW\0\x01\xff", 6));
    const wxString graphics = File("graphics.zip", "PK");

    // The empty last argument means no graphics file, and the form then ends with file1 instead of
    // sending an empty file2.
    EXPECT_EQ(UploadOrderFiles(address, services_, panel, "Auftrag 4711", wxString::FromUTF8("Bohrung größer"),
                               wxString::FromUTF8("jörg"), -2, wxString()),
              "OK");
    EXPECT_EQ(UploadOrderFiles(address, services_, panel, "A", "R", "U", 0, graphics), "OK");

    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/upload");
    EXPECT_EQ(requests[0].PartNames(),
              (std::vector<std::string>{"user_name", "reason", "plw_order_name", "test", "MAX_FILE_SIZE", "file1"}));
    EXPECT_EQ(requests[0].Part("user_name").content, "jörg");
    EXPECT_EQ(requests[0].Part("user_name").contentType, "text/plain;charset=UTF-8");
    EXPECT_EQ(requests[0].Part("reason").content, "Bohrung größer");
    EXPECT_EQ(requests[0].Part("plw_order_name").content, "Auftrag 4711");
    EXPECT_EQ(requests[0].Part("test").content, "-2");
    EXPECT_EQ(requests[0].Part("test").contentType, "text/plain");
    // This is 2^31 - 1, the largest 32-bit signed number. The part comes without a content type,
    // unlike the other text fields.
    EXPECT_EQ(requests[0].Part("MAX_FILE_SIZE").content, "2147483647");
    EXPECT_EQ(requests[0].Part("MAX_FILE_SIZE").contentType, "");
    EXPECT_EQ(requests[0].Part("file1").fileName, "Front panel.plw");
    EXPECT_EQ(requests[0].Part("file1").contentType, "application/octet-stream");
    EXPECT_EQ(requests[0].Part("file1").content, std::string("PLW\0\x01\xff", 6));

    EXPECT_EQ(requests[1].PartNames(), (std::vector<std::string>{"user_name", "reason", "plw_order_name", "test",
                                                                 "MAX_FILE_SIZE", "file1", "file2"}));
    EXPECT_EQ(requests[1].Part("test").content, "0");
    EXPECT_EQ(requests[1].Part("file2").fileName, "graphics.zip");
    EXPECT_EQ(requests[1].Part("file2").content, "PK");
}

// libcurl writes a reply to the standard output unless it is told where to put it, so the body
// carries a marker that is easy to find there.
TEST_F(OrderUploadTest, KeepsTheReplyOffTheStandardOutput)
{
    FakeServer server([](const RecordedRequest&) { return CannedReply{200, "REPLY-BODY-MARKER"}; });
    const wxString address = wxString::FromUTF8("http://" + server.HostAndPath("/upload"));
    const wxString panel = File("p.plw", "x");
    wxString result;
    // The result is assigned through the reference capture, as CapturedOutput returns only the
    // captured text.
    const std::string output =
        CapturedOutput([&] { result = UploadOrderFiles(address, services_, panel, "A", "R", "U", 1, wxString()); });
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(output.find("REPLY-BODY-MARKER"), std::string::npos) << output;
}

// UploadOrderFiles does not throw on these failures but returns the text for the user, so each
// case compares the beginning of that text. Only the beginning, since libcurl's wording goes on
// with details such as the port.
TEST_F(OrderUploadTest, ReportsEveryFailure)
{
    FakeServer failing([](const RecordedRequest&) { return CannedReply{500, "<html>error page</html>"}; });
    // Stands for a server on which the connection itself can't be completed, so the connect
    // time-out of one second ends the attempt.
    TestSupport::FullListener full;
    const wxString panel = File("p.plw", "x");
    struct Case {
        std::string address;
        wxString file;
        std::string result;
        std::string contains;
    };
    const Case cases[] = {
        // The reason in the user's language, libcurl's words after it.
        {"http://" + failing.HostAndPath("/upload"), panel,
         "Konnte die Datei nicht hochladen:\nDer Server hat die Anfrage abgelehnt. (HTTP response code said error: "
         "The requested URL returned error: 500)",
         ""},
        {"http://127.0.0.1:" + std::to_string(full.Port()) + "/upload", panel,
         "Konnte die Datei nicht hochladen:\nDer Server hat nicht rechtzeitig geantwortet. (Timeout was reached: "
         "Failed to connect to 127.0.0.1 port",
         ""},
        {"http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/upload", panel,
         "Konnte die Datei nicht hochladen:\nKeine Verbindung zum Server. (Couldn't connect to server: Failed to "
         "connect to 127.0.0.1 port",
         ""},
        {"http://" + failing.HostAndPath("/upload"), panel + ".missing", "Konnte die Datei nicht hochladen:\n", ""},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const std::string result =
            UploadOrderFiles(wxString::FromUTF8(c.address), services_, c.file, "A", "R", "U", 0, wxString())
                .utf8_string();
        EXPECT_EQ(result.substr(0, c.result.size()), c.result) << c.address;
        EXPECT_NE(result.find(c.contains), std::string::npos) << result;
        // For the missing file only the heading is compared above; this makes sure that a reason
        // follows it.
        EXPECT_GT(result.size(), std::string("Konnte die Datei nicht hochladen:\n").size());
        // Well above the time-outs of one second, yet low enough to notice when one of them is not
        // applied.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.address << result;
    }
}
