// The ordering program's messaging service as the order functions' tests
// meet it: a child process of the test program serving "Platewright.Order"
// from a folder of the test's own with a test hvnPLWServer whose
// conversations write every execute request they get (its format and its
// bytes, in hexadecimal) to the standard output, until one holds "(end)".
#pragma once

#include "SelfProcess.h"

#include "Messaging/InstanceIPC.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <wx/evtloop.h>

namespace OrderTest {

inline constexpr const char* kServeVariable = "PW_ORDER_SERVICE_FOLDER";

// One execute request as the service got it.
struct Payload {
    int format = 0;
    std::string bytes;
    bool operator==(const Payload&) const = default;
};

class RecordingConnection : public wxTCPConnection {
public:
    bool OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat format) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::string hex;
        for (size_t i = 0; i < size; ++i)
            hex += wxString::Format("%02x", bytes[i]).utf8_string();
        std::printf("PAYLOAD %d %s\n", static_cast<int>(format), hex.c_str());
        std::fflush(stdout);
        if (std::string(static_cast<const char*>(data), size).find("(end)") != std::string::npos &&
            wxEventLoopBase::GetActive() != nullptr)
            wxEventLoopBase::GetActive()->Exit();
        return true;
    }
    bool OnDisconnect() override
    {
        delete this;
        return true;
    }
};

class RecordingServer : public hvnPLWServer {
public:
    RecordingServer() : hvnPLWServer(nullptr) {}
    wxConnectionBase* OnAcceptConnection(const wxString&) override { return new RecordingConnection; }
};

// The child's body (a test that runs only in the child).
inline void ServeAsOrderProgram()
{
    const char* folder = std::getenv(kServeVariable);
    if (folder == nullptr)
        GTEST_SKIP() << "runs only as the serving child";
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        std::_Exit(3);
    }).detach();
    PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(folder) + "/";
    RecordingServer server;
    const wxString path = GetIpcServicePath(PanelTest::TestSettings().UserDataPath, OrderServiceName);
    ASSERT_TRUE(server.Create(path));
    chmod(path.fn_str(), 0600);
    wxGUIEventLoop loop;
    loop.Run();
}

// The parent's side: starts the child in a folder of its own, points this
// process's service path there for its life; Finish ends the child with
// "(end)" and gives the requests before it.
class OrderService {
public:
    explicit OrderService(const std::filesystem::path& folder) : previous_(PanelTest::TestSettings().UserDataPath)
    {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(folder.string()) + "/";
        child_ = TestSupport::StartProgram(TestSupport::SelfPath(), {"--gtest_filter=OrderService.ServeAsOrderProgram"},
                                           {std::string(kServeVariable) + "=" + folder.string()});
        const std::filesystem::path socket = folder / "Platewright.Order.ipc";
        for (int i = 0; i < 1500 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~OrderService()
    {
        if (child_.pid != -1) {
            kill(child_.pid, SIGKILL);
            TestSupport::FinishProgram(child_);
        }
        PanelTest::TestSettings().UserDataPath = previous_;
    }
    OrderService(const OrderService&) = delete;
    OrderService& operator=(const OrderService&) = delete;

    // Sends "(end)" through the given sender, waits for the child and gives
    // the requests it got before that one.
    template <class Sender>
    std::vector<Payload> Finish(Sender&& send)
    {
        send("(end)");
        return Finish();
    }

private:
    std::vector<Payload> Finish()
    {
        const TestSupport::ChildResult result = TestSupport::FinishProgram(child_);
        std::vector<Payload> payloads;
        std::size_t at = 0;
        while ((at = result.output.find("PAYLOAD ", at)) != std::string::npos) {
            at += 8;
            const std::size_t space = result.output.find(' ', at);
            const std::size_t end = result.output.find('\n', space);
            Payload payload{std::stoi(result.output.substr(at, space - at)), std::string()};
            for (std::size_t i = space + 1; i + 1 < end; i += 2)
                payload.bytes += static_cast<char>(std::stoi(result.output.substr(i, 2), nullptr, 16));
            if (payload.bytes.find("(end)") == std::string::npos)
                payloads.push_back(payload);
            at = end;
        }
        return payloads;
    }

    wxString previous_;
    TestSupport::StartedProgram child_;
};

} // namespace OrderTest
