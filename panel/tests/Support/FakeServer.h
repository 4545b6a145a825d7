// A small stand-in for the makers' servers: a cpp-httplib server (HTTP, or
// HTTPS with a test certificate) on 127.0.0.1 and a free port, run on a
// thread of its own, which records every request it receives (with the parts
// of a multipart form in the order they came) and answers through the
// test's reply function. And a listener that accepts connections and never
// answers, for the time-outs.
#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

struct RecordedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string method;
    std::string target; // path and query as sent
    httplib::Headers headers;
    std::vector<RecordedPart> parts;

    // The names of the parts in their order.
    std::vector<std::string> PartNames() const
    {
        std::vector<std::string> names;
        for (const RecordedPart& part : parts)
            names.push_back(part.name);
        return names;
    }
    // The part of the name; an empty part when there is none.
    RecordedPart Part(const std::string& name) const
    {
        for (const RecordedPart& part : parts) {
            if (part.name == name)
                return part;
        }
        return RecordedPart();
    }
};

// Status and body of a reply.
struct CannedReply {
    int status = 200;
    std::string body;
    // Sends the body as one chunk, then breaks the connection off.
    bool cut = false;
};

class FakeServer {
public:
    using ReplyFunction = std::function<CannedReply(const RecordedRequest&)>;

    // Plain HTTP.
    explicit FakeServer(ReplyFunction reply) : server_(std::make_unique<httplib::Server>()), reply_(std::move(reply))
    {
        Start();
    }
    // HTTPS with the certificate and key files.
    FakeServer(const std::string& certificate, const std::string& key, ReplyFunction reply)
        : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), reply_(std::move(reply))
    {
        Start();
    }
    ~FakeServer()
    {
        ReleaseRequests();
        // A stop before the thread runs its loop would be lost.
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_->stop();
        if (thread_.joinable())
            thread_.join();
    }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Requests that arrive from now on wait, before their body is read,
    // until ReleaseRequests (or the end of the server).
    void HoldRequests()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        held_ = true;
    }
    void ReleaseRequests()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    // Whether a request waits (a few seconds at most) before it is read.
    bool WaitForHeldRequest() const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return released_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_ > 0; });
    }

    // How many requests have reached the server so far, the held ones and
    // those still being read among them: each counts from the moment its
    // head is read, before it is held or answered.
    std::size_t Arrived() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return arrivals_;
    }

    // Replies from now on are sent in chunks of that many bytes (chunked
    // encoding); 0 sends them whole.
    void SetChunkSize(std::size_t size) { chunkSize_ = size; }

    int Port() const { return port_; }
    // "127.0.0.1:<port>" and the path.
    std::string HostAndPath(const std::string& path) const { return "127.0.0.1:" + std::to_string(port_) + path; }

    std::vector<RecordedRequest> Requests() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    // Waits (a few seconds at most) until the server has received that
    // many requests; whether it has.
    bool WaitForRequests(std::size_t count) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= count; });
    }

private:
    void Start()
    {
        server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(Arrival(request), response);
        });
        server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& content) {
            RecordedRequest recorded = Arrival(request);
            WaitWhileHeld();
            if (request.is_multipart_form_data()) {
                content(
                    [&](const httplib::MultipartFormData& part) {
                        recorded.parts.push_back({part.name, part.filename, part.content_type, std::string()});
                        return true;
                    },
                    [&](const char* data, std::size_t length) {
                        recorded.parts.back().content.append(data, length);
                        return true;
                    });
            } else {
                content([](const char*, std::size_t) { return true; });
            }
            Answer(recorded, response);
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        // The socket listens from bind on: connections wait in its queue
        // until the thread takes them.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }

    // The request's method, target and headers, counted as arrived.
    RecordedRequest Arrival(const httplib::Request& request)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ++arrivals_;
        }
        RecordedRequest recorded;
        recorded.method = request.method;
        recorded.target = request.target;
        recorded.headers = request.headers;
        return recorded;
    }

    void WaitWhileHeld()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++waiting_;
        released_.notify_all();
        released_.wait(lock, [&] { return !held_; });
        --waiting_;
    }

    void Answer(const RecordedRequest& recorded, httplib::Response& response)
    {
        const CannedReply reply = reply_(recorded);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(recorded);
        }
        arrived_.notify_all();
        response.status = reply.status;
        if (reply.cut) {
            response.set_chunked_content_provider("text/plain",
                                                  [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
                                                      if (offset != 0)
                                                          return false;
                                                      sink.write(body.data(), body.size());
                                                      return true;
                                                  });
            return;
        }
        if (chunkSize_ == 0) {
            response.set_content(reply.body, "text/plain");
            return;
        }
        response.set_chunked_content_provider(
            "text/plain", [body = reply.body, size = chunkSize_.load()](std::size_t offset, httplib::DataSink& sink) {
                if (offset < body.size())
                    sink.write(body.data() + offset, std::min(size, body.size() - offset));
                else
                    sink.done();
                return true;
            });
    }

    std::unique_ptr<httplib::Server> server_;
    ReplyFunction reply_;
    int port_ = -1;
    std::atomic<std::size_t> chunkSize_{0};
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    mutable std::condition_variable released_;
    bool held_ = false;
    int waiting_ = 0;
    std::size_t arrivals_ = 0;
    std::vector<RecordedRequest> requests_;
};

// A socket on 127.0.0.1 that takes connections (the kernel completes them,
// up to the queue's length) and never reads or answers; with fillers, that
// many connections of its own fill its queue of length 0, so the kernel
// drops every further connection request and connecting never completes.
class SilentListener {
public:
    explicit SilentListener(int fillers = 0)
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket_, fillers > 0 ? 0 : 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        for (int i = 0; i < fillers; ++i) {
            fillers_.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            ::connect(fillers_.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        if (fillers > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~SilentListener()
    {
        for (int filler : fillers_) {
            if (filler >= 0)
                ::close(filler);
        }
        if (socket_ >= 0)
            ::close(socket_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = -1;
    std::vector<int> fillers_;
};

// A listener whose connections never complete.
class FullListener : public SilentListener {
public:
    FullListener() : SilentListener(2) {}
};

// A port on 127.0.0.1 that nothing listens on: bound once and released.
inline int ClosedPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// A certificate authority and a server certificate for the address
// 127.0.0.1 signed by it, made with the openssl command in a folder of their
// own; removed at the end.
class TestCertificates {
public:
    TestCertificates()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-certs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        const std::string f = folder_.string();
        const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        const std::string commands =
            "cd '" + f + "' && openssl req -x509" + key +
            "-keyout ca.key -out ca.crt -days 2 -subj /CN=Platewright-Test-CA "
            "-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign >/dev/null 2>&1 && "
            "openssl req" +
            key +
            "-keyout server.key -out server.csr -subj /CN=127.0.0.1 >/dev/null 2>&1 && "
            "printf 'subjectAltName=IP:127.0.0.1\\n' > server.ext && "
            "openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 "
            "-extfile server.ext -out server.crt >/dev/null 2>&1";
        ok_ = std::system(commands.c_str()) == 0;
    }
    ~TestCertificates()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    bool Ok() const { return ok_; }
    std::string Authority() const { return (folder_ / "ca.crt").string(); }
    std::string Certificate() const { return (folder_ / "server.crt").string(); }
    std::string Key() const { return (folder_ / "server.key").string(); }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

} // namespace TestSupport
