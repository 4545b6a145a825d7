// An HPGL engraving of a million points placed through the tool server of
// the design program itself (a process of the run's own on the run's
// display), over loopback: the seconds of add_hpgl_engraving, of the next
// call after its reply (it waits for the canvas's first drawing of the
// engraving, if for anything) and the wait of another connection's call
// sent 100 ms into the add; then move_element of the engraving and the next
// call after it (the canvas draws the engraving from its kept picture);
// and, while 200 connections trickle a byte a second of a message that
// never ends and connect anew whenever the program ends them, the wait of
// a new connection's call. Goals: the next call within 2 s of the add's
// reply, another client's call within 1 s during any of these. Needs a
// display.
#include "DesignProgramProcess.h"
#include "McpBenchClient.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Call(int id, const std::string& name, const std::string& arguments)
{
    return "{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) + ",\"method\":\"tools/call\",\"params\":{\"name\":\"" +
           name + "\",\"arguments\":" + arguments + "}}";
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// 1,000 strokes of 1,000 points, 100 mm wide, 0.08 mm apart (9.6 MB).
fs::path MillionPoints()
{
    const fs::path path = fs::temp_directory_path() / ("pw-bench-million-" + std::to_string(getpid()) + ".plt");
    std::ofstream out(path);
    out << "IN;SP1;";
    for (int s = 0; s < 1000; ++s) {
        const int y = 400 + s * 3 + (s % 3);
        out << "PU400," << y << ";PD";
        for (int i = 1; i < 1000; ++i)
            out << (i > 1 ? "," : "") << 400 + 4 * i << "," << y + (i * 7 + s) % 5;
        out << ";";
    }
    out << "PU;\n";
    return path;
}

// Connections that trickle a byte a second of a header line that never
// ends and connect anew as soon as the program ends them.
class Tricklers {
public:
    Tricklers(std::uint16_t port, int count)
    {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this, port] {
                while (!stop_) {
                    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
                    sockaddr_in address{};
                    address.sin_family = AF_INET;
                    address.sin_port = htons(port);
                    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
                    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                        ++connections_;
                        send(socket, "X-Slow: ", 8, MSG_NOSIGNAL);
                        for (int tick = 0; !stop_; ++tick) {
                            pollfd ready{socket, POLLIN, 0};
                            if (poll(&ready, 1, 50) != 0)
                                break;
                            if (tick % 20 == 19 && send(socket, "s", 1, MSG_NOSIGNAL) != 1)
                                break;
                        }
                    }
                    close(socket);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
    }
    ~Tricklers()
    {
        stop_ = true;
        for (std::thread& thread : threads_)
            thread.join();
    }
    int Connections() const { return connections_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::vector<std::thread> threads_;
};

void MillionPointEngraving(benchmark::State& state)
{
    const McpBench::DesignProgram program("pw-bench-engraving-");
    if (program.Port() == 0) {
        state.SkipWithError("the design program did not start its tool server");
        return;
    }
    const fs::path drawing = MillionPoints();
    McpBench::Connection client(program.Port());
    McpBench::Connection other(program.Port());
    std::vector<double> addSeconds, nextSeconds, otherSeconds, moveSeconds, afterMoveSeconds, movedOtherSeconds;
    int panel = 0;
    for (auto _ : state) {
        const std::string created = client.RoundTrip(
            Call(1, "new_frontpanel",
                 "{\"name\":\"p" + std::to_string(++panel) + "\",\"thickness\":2,\"width\":200,\"height\":150}"));
        if (!McpBench::Succeeded(created)) {
            state.SkipWithError("no panel");
            return;
        }
        auto start = std::chrono::steady_clock::now();
        auto add = std::async(std::launch::async, [&] {
            return client.RoundTrip(
                Call(2, "add_hpgl_engraving", "{\"x\":100,\"y\":75,\"hpglPath\":\"" + drawing.string() + "\"}"));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto sent = std::chrono::steady_clock::now();
        const std::string answered = other.RoundTrip(Call(3, "has_frontpanel", "{}"));
        otherSeconds.push_back(Seconds(sent));
        const std::string added = add.get();
        addSeconds.push_back(Seconds(start));
        std::smatch name;
        if (!McpBench::Succeeded(added) || !McpBench::Succeeded(answered) ||
            !std::regex_search(added, name,
                               std::regex("\"created\":\\{\"type\":\"HpglEngraving\",\"name\":\"([^\"]+)\""))) {
            state.SkipWithError("the engraving was not added");
            return;
        }
        start = std::chrono::steady_clock::now();
        client.RoundTrip(Call(4, "has_frontpanel", "{}"));
        nextSeconds.push_back(Seconds(start));
        for (int i = 0; i < 3; ++i) {
            start = std::chrono::steady_clock::now();
            const std::string moved = client.RoundTrip(
                Call(5, "move_element",
                     "{\"element\":\"" + name[1].str() + "\",\"x\":" + std::to_string(90 + 5 * i) + ",\"y\":70}"));
            moveSeconds.push_back(Seconds(start));
            start = std::chrono::steady_clock::now();
            const std::string next = other.RoundTrip(Call(6, "has_frontpanel", "{}"));
            afterMoveSeconds.push_back(Seconds(start));
            if (!McpBench::Succeeded(moved) || !McpBench::Succeeded(next)) {
                state.SkipWithError("a move or the call after it failed");
                return;
            }
        }
        state.SetIterationTime(addSeconds.back());
    }
    std::vector<double> slowSeconds;
    int slowConnections = 0;
    {
        const Tricklers slow(program.Port(), 200);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        for (int i = 0; i < 20; ++i) {
            // As the stdio entry does: after a closing notice the request
            // goes again on a new connection.
            const auto start = std::chrono::steady_clock::now();
            bool answered = false;
            for (int attempt = 0; attempt < 50 && !answered; ++attempt) {
                McpBench::Connection fresh(program.Port());
                answered = McpBench::Succeeded(fresh.RoundTrip(Call(7, "has_frontpanel", "{}")));
            }
            slowSeconds.push_back(answered ? Seconds(start) : 1e9);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        slowConnections = slow.Connections();
    }
    fs::remove(drawing);
    state.counters["add_s"] = Median(addSeconds);
    state.counters["next_call_s"] = Median(nextSeconds);
    state.counters["other_call_during_add_s"] = Median(otherSeconds);
    state.counters["move_s"] = Median(moveSeconds);
    state.counters["call_after_move_s"] = Median(afterMoveSeconds);
    state.counters["call_among_slow_s"] = Median(slowSeconds);
    state.counters["call_among_slow_max_s"] = *std::max_element(slowSeconds.begin(), slowSeconds.end());
    state.counters["slow_connections"] = slowConnections;
}

} // namespace

BENCHMARK(MillionPointEngraving)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
