/*
 * Runs a PDF job in a separate process and turns each way that process can end into a status.
 * RunPdfJob first looks for a remembered refusal, then takes an idle worker or spawns one, and
 * Exchange sends the request and reads the reply over a socket while it samples memory, deadline
 * and cancellation. A worker that answered goes to Give; one that did not has already been killed
 * or reaped inside Exchange. The idle pool and the table of refusals are shared by the threads,
 * each behind its own mutex, and neither mutex is held while a job runs.
 */
#include "DynaPdfWrapper/PdfWorker.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#if defined(__SANITIZE_ADDRESS__)
#define PW_WORKER_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_WORKER_SANITIZED 1
#endif
#endif

namespace Halvorn {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> inProcess{false};
// The highest resident size sampled by an Exchange on any thread; a peak between two samples is
// not seen.
std::atomic<std::uint64_t> peakResident{0};

// How often a running job is looked at: its memory, its deadline and
// whether it is still wanted.
constexpr int WatchMilliseconds = 5;
// Idle workers kept for the next jobs.
constexpr std::size_t MostIdle = 4;
// The worker's end of the channel.
constexpr int ChannelFd = 3;

// A child process and this side's end of its socket. It has no destructor and copies share the
// same process, so whoever holds it must pass it on to Give, Stop or Ended. A pid of -1 means no
// worker, which is how a failed Spawn leaves it.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
};

// Resets the value at the end, so that a second call on the same variable does nothing.
void Stop(Worker& worker)
{
    if (worker.fd >= 0)
        ::close(worker.fd);
    if (worker.pid > 0) {
        ::kill(worker.pid, SIGKILL);
        // Reaps the killed child, which would otherwise stay as a zombie; a wait interrupted by a
        // signal is taken up again.
        while (::waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    worker = Worker{};
}

// Workers waiting for a job, taken from the back, so that the one used last goes out first. The
// destructor ends them when the program's statics are destroyed.
struct Idle {
    std::mutex mutex;
    std::vector<Worker> workers;
    ~Idle()
    {
        for (Worker& worker : workers)
            Stop(worker);
    }
};

Idle& IdleWorkers()
{
    static Idle idle;
    return idle;
}

bool Executable(const std::filesystem::path& path)
{
    // With the error code a missing path gives false instead of an exception.
    std::error_code failure;
    return std::filesystem::is_regular_file(path, failure) && ::access(path.c_str(), X_OK) == 0;
}

// This process's environment for the worker; in the sanitizers' build with
// a small quarantine of freed memory, so that the resident memory watched
// is the memory the job uses.
std::vector<char*>& WorkerEnvironment()
{
    static std::vector<std::string> texts;
    // Built once, at the first spawn: later changes to this process's environment do not reach the
    // workers.
    static std::vector<char*> pointers = [] {
        for (char** entry = environ; entry && *entry; ++entry)
            if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) != 0)
                texts.emplace_back(*entry);
#ifdef PW_WORKER_SANITIZED
        const char* given = std::getenv("ASAN_OPTIONS");
        texts.push_back(std::string("ASAN_OPTIONS=") + (given ? given : "") + ":quarantine_size_mb=16");
#else
        if (const char* given = std::getenv("ASAN_OPTIONS"))
            texts.push_back(std::string("ASAN_OPTIONS=") + given);
#endif
        // The addresses are taken once texts is complete, since a further entry could move the
        // strings and leave the pointers dangling.
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    }();
    return pointers;
}

// On failure closes what it opened and leaves the worker as it was; on success the caller owns the
// process and a non-blocking socket.
bool Spawn(Worker& worker)
{
    const std::string& path = PdfWorkerPath();
    if (path.empty())
        return false;
    int ends[2];
    // Close-on-exec from the start, so that a process spawned by another thread at this moment
    // does not inherit an end and hold the channel open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    // Its end moved out of the way of the number it gets in the worker.
    const int theirs = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    ::close(ends[1]);
    if (theirs < 0) {
        ::close(ends[0]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made as descriptor 3 loses the close-on-exec flag and survives into the worker.
    // Were the source already 3, the flag could stay set and the channel would close at exec,
    // hence the duplicate numbered from 10 up.
    posix_spawn_file_actions_adddup2(&actions, theirs, ChannelFd);
    // Its standard output is no one's: a worker must not hold the program's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The worker takes the default signal actions, whatever this process
    // set (a SIGPIPE ignored, above all), and none of its blocked signals.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string program = path;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, WorkerEnvironment().data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(theirs);
    // posix_spawn returns its error number, 0 for success. The parent's copy of the worker's end
    // is closed by now, so the end of the worker shows as end of file on ends[0].
    if (failed != 0) {
        ::close(ends[0]);
        return false;
    }
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    worker.pid = pid;
    worker.fd = ends[0];
    return true;
}

// An idle worker is handed out without a check that it still runs; RunPdfJob's second attempt
// covers that. A new one is spawned after the lock is released, so that other threads need not
// wait for it.
Worker Take()
{
    {
        Idle& idle = IdleWorkers();
        const std::lock_guard lock(idle.mutex);
        if (!idle.workers.empty()) {
            Worker worker = idle.workers.back();
            idle.workers.pop_back();
            return worker;
        }
    }
    Worker worker;
    Spawn(worker);
    return worker;
}

// The worker's resident and mapped bytes (0 when it cannot be read).
void MemoryOf(pid_t pid, std::uint64_t& resident, std::uint64_t& mapped)
{
    resident = mapped = 0;
    char name[64];
    std::snprintf(name, sizeof name, "/proc/%d/statm", static_cast<int>(pid));
    if (FILE* file = std::fopen(name, "r")) {
        unsigned long long size = 0, pages = 0;
        // The first two fields are total and resident size in pages: with pages of 4096 bytes,
        // "5000 1200" gives 20480000 bytes mapped and 4915200 resident.
        if (std::fscanf(file, "%llu %llu", &size, &pages) == 2) {
            const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
            resident = pages * page;
            mapped = size * page;
        }
        std::fclose(file);
    }
}

// Back in the pool when it behaved and has not grown: a worker whose heap
// grew with a large job starts anew.
void Give(Worker worker, std::uint64_t memory)
{
    std::uint64_t resident = 0, mapped = 0;
    MemoryOf(worker.pid, resident, mapped);
    Idle& idle = IdleWorkers();
    {
        const std::lock_guard lock(idle.mutex);
        // With a bound of 512 MiB a worker at 255 MiB is kept while fewer than four are idle, and
        // one at 256 MiB is stopped. A size of 0 means that the process could not be measured, so
        // it is not kept either.
        if (resident > 0 && resident < memory / 2 && idle.workers.size() < MostIdle) {
            idle.workers.push_back(worker);
            return;
        }
    }
    // Outside the lock, because Stop waits for the process to end.
    Stop(worker);
}

// How a worker that ended without an answer ended: its own word on its
// memory (exit status 3), its processor time (SIGXCPU), else a crash on
// the file.
PdfJobStatus Ended(Worker& worker)
{
    // Waits without a kill: the exit status carries the answer, and a SIGKILL could hide the
    // cause.
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(worker.pid, &status, 0)) < 0 && errno == EINTR) {
    }
    ::close(worker.fd);
    worker = Worker{};
    if (got > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 3)
        return PdfJobStatus::overMemory;
    if (got > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
        return PdfJobStatus::overTime;
    // Any other exit status or signal, and a failed wait, counts as unreadable.
    return PdfJobStatus::unreadable;
}

// The request sent and the reply read, each as its length and its bytes,
// while the worker is watched.
PdfJobReply Exchange(Worker& worker, const std::vector<char>& request, const PdfWorkBounds& bounds,
                     Clock::time_point deadline, const std::function<bool()>& cancelled, bool& keep)
{
    // Becomes true just for a reply that could be parsed. On every other return the worker is
    // already stopped or reaped, and the caller must not give it back.
    keep = false;
    PdfJobReply stopped;
    // The length goes first as eight bytes in the machine's own order, as both ends run on the
    // same machine: a request of 1000 bytes is sent as 1008.
    std::vector<char> out(sizeof(std::uint64_t));
    const std::uint64_t length = request.size();
    std::memcpy(out.data(), &length, sizeof length);
    out.insert(out.end(), request.begin(), request.end());
    std::size_t sent = 0;
    std::vector<char> in;
    // The largest value stands for a length not yet received.
    std::uint64_t expected = UINT64_MAX;
    char buffer[1 << 16];
    for (;;) {
        const bool wanted = !cancelled || !cancelled();
        std::uint64_t resident = 0, mapped = 0;
        MemoryOf(worker.pid, resident, mapped);
        // A failed exchange reloads peak, so the loop ends once this sample is stored or another
        // thread has stored one at least as high.
        for (std::uint64_t peak = peakResident;
             resident > peak && !peakResident.compare_exchange_weak(peak, resident);) {
        }
        const Clock::time_point now = Clock::now();
        if (!wanted || resident > bounds.memory || now >= deadline) {
            Stop(worker);
            // When several reasons hold at once, cancellation goes before memory and memory before
            // time, so an unwanted job is not remembered as refused.
            stopped.status = !wanted                    ? PdfJobStatus::cancelled
                             : resident > bounds.memory ? PdfJobStatus::overMemory
                                                        : PdfJobStatus::overTime;
            return stopped;
        }
        // Room to write is asked for while something is left to send; afterwards a writable socket
        // would end each poll at once and the loop would spin.
        pollfd watched{worker.fd, static_cast<short>(POLLIN | (sent < out.size() ? POLLOUT : 0)), 0};
        // The cast rounds down, so one is added: 0.4 ms left waits 1 ms instead of 0. With 12 ms
        // left the wait is the smaller of 13 and 5.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min<long long>(left, WatchMilliseconds)));
        if (ready < 0 && errno != EINTR) {
            Stop(worker);
            stopped.status = PdfJobStatus::noWorker;
            return stopped;
        }
        // Nothing happened within the wait, or a signal cut it short: back to the checks above.
        if (ready <= 0)
            continue;
        if ((watched.revents & POLLOUT) && sent < out.size()) {
            // Without MSG_NOSIGNAL, writing to a worker that has ended could kill this program
            // with SIGPIPE; so it is an error handled below.
            const ssize_t n = ::send(worker.fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                stopped.status = Ended(worker);
                return stopped;
            }
        }
        // Hang-ups and errors are read too, so that bytes still waiting in the socket are taken
        // before the end of file is met.
        if (watched.revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::recv(worker.fd, buffer, sizeof buffer, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                stopped.status = Ended(worker);
                return stopped;
            }
            if (n > 0)
                in.insert(in.end(), buffer, buffer + n);
            // The length may arrive in pieces and is decoded once all eight bytes are there; what
            // follows them already belongs to the reply.
            if (expected == UINT64_MAX && in.size() >= sizeof expected) {
                std::memcpy(&expected, in.data(), sizeof expected);
                in.erase(in.begin(), in.begin() + sizeof expected);
                // Capped by the job's memory bound, so that a huge announced length does not
                // reserve that much here.
                in.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(expected, bounds.memory)));
            }
            if (expected != UINT64_MAX && in.size() >= expected) {
                PdfJobReply reply;
                in.resize(static_cast<std::size_t>(expected));
                // The process still runs but its answer makes no sense, so it is killed and not
                // reused.
                if (!ReadPdfJobReply(in, reply)) {
                    Stop(worker);
                    stopped.status = PdfJobStatus::noWorker;
                    return stopped;
                }
                keep = true;
                return reply;
            }
        }
    }
}

// The files stopped at a bound: the bytes' hash, the kind of job and the
// page, with the bounds they passed and how they ended.
using RefusedKey = std::tuple<std::size_t, PdfJobKind, std::int32_t>;
struct Refused {
    std::mutex mutex;
    std::map<RefusedKey, std::tuple<PdfWorkBounds, PdfJobStatus>> files;
};

Refused& RefusedFiles()
{
    static Refused refused;
    return refused;
}

// The page counts for render and keepPage alone. Other kinds use 0, so that their refusal holds
// whatever page the request names.
RefusedKey KeyOf(const PdfJobRequest& request)
{
    return {std::hash<std::string_view>()(std::string_view(request.bytes.data(), request.bytes.size())), request.kind,
            request.kind == PdfJobKind::render || request.kind == PdfJobKind::keepPage ? request.page : 0};
}

} // namespace

void SetPdfWorkInProcess(bool value)
{
    inProcess = value;
}

bool PdfWorkInProcess()
{
    return inProcess;
}

const std::string& PdfWorkerPath()
{
    // Searched once per process; a worker program put in place later is not noticed.
    static const std::string path = [] {
        std::error_code failure;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
        std::vector<std::filesystem::path> candidates;
        if (!failure) {
            // For a program /b/App/main the candidates are /b/App/platewright-pdf-worker and then
            // /b/DynaPdfWrapper/platewright-pdf-worker.
            candidates.push_back(self.parent_path() / "platewright-pdf-worker");
            candidates.push_back(self.parent_path().parent_path() / "DynaPdfWrapper" / "platewright-pdf-worker");
        }
#ifdef PW_PDF_WORKER_BUILT
        candidates.emplace_back(PW_PDF_WORKER_BUILT);
#endif
        for (const std::filesystem::path& candidate : candidates)
            if (Executable(candidate))
                return candidate.string();
        return std::string();
    }();
    return path;
}

PdfJobReply RunPdfJob(const PdfJobRequest& request, const PdfWorkBounds& bounds, const std::function<bool()>& cancelled)
{
    // On this path cancelled is not asked and refusals are neither looked up nor noted.
    if (inProcess)
        return DoPdfJob(request);
    // Jobs of the kinds stall and hoard are run each time, even after one was stopped at a bound.
    const bool remembered = request.kind != PdfJobKind::stall && request.kind != PdfJobKind::hoard;
    const auto key = KeyOf(request);
    if (remembered) {
        Refused& refused = RefusedFiles();
        const std::lock_guard lock(refused.mutex);
        const auto found = refused.files.find(key);
        if (found != refused.files.end()) {
            const auto& [passed, status] = found->second;
            // Both bounds must be no larger. After a stop at 10 s and 512 MiB, a job with 5 s and
            // 512 MiB is refused at once, while one with 20 s and 256 MiB runs again.
            if (bounds.deadline <= passed.deadline && bounds.memory <= passed.memory) {
                PdfJobReply reply;
                reply.status = status;
                return reply;
            }
        }
    }
    PdfJobRequest bounded = request;
    bounded.memory = bounds.memory;
    // A limit set by the caller is kept. Otherwise it is the deadline's whole seconds plus one, so
    // 2.5 s gives 3.
    if (bounded.cpuSeconds == 0)
        bounded.cpuSeconds = static_cast<std::uint32_t>(std::min<long long>(
            std::chrono::duration_cast<std::chrono::seconds>(bounds.deadline).count() + 1, INT_MAX));
    const std::vector<char> bytes = WritePdfJobRequest(bounded);
    // The deadline holds from here, a worker's start and a second one
    // included.
    const Clock::time_point deadline = Clock::now() + bounds.deadline;
    // An idle worker that ended meanwhile is replaced once.
    for (int attempt = 0;; ++attempt) {
        Worker worker = Take();
        if (worker.pid <= 0) {
            PdfJobReply reply;
            reply.status = PdfJobStatus::noWorker;
            return reply;
        }
        bool keep = false;
        const Clock::time_point start = Clock::now();
        PdfJobReply reply = Exchange(worker, bytes, bounds, deadline, cancelled, keep);
        if (keep)
            Give(worker, bounds.memory);
        // A pooled worker that had already ended looks like a crash on the file, so an early loss
        // is tried once more: with a deadline of 8 s, one within the first second. A worker that
        // itself replied unreadable has keep set and is believed.
        if (reply.status == PdfJobStatus::unreadable && !keep && attempt == 0 &&
            Clock::now() - start < bounds.deadline / 8)
            continue;
        // Just these two ends tell what the file costs; a cancelled job or a lost worker says
        // nothing about it.
        if (remembered && (reply.status == PdfJobStatus::overTime || reply.status == PdfJobStatus::overMemory)) {
            Refused& refused = RefusedFiles();
            const std::lock_guard lock(refused.mutex);
            // Keeps the table small by emptying it whole; a forgotten refusal costs one more run
            // up to the bound.
            if (refused.files.size() > 256)
                refused.files.clear();
            refused.files[key] = {bounds, reply.status};
        }
        return reply;
    }
}

std::uint64_t PdfWorkerPeak()
{
    return peakResident;
}

void ResetPdfWorkerPeak()
{
    peakResident = 0;
}

// Workers busy with a job are not in the pool and go on; they may return to it afterwards through
// Give.
void StopPdfWorkers()
{
    Idle& idle = IdleWorkers();
    const std::lock_guard lock(idle.mutex);
    for (Worker& worker : idle.workers)
        Stop(worker);
    idle.workers.clear();
}

} // namespace Halvorn
