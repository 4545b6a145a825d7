// The worker program of the PDF renderer (platewright-pdf-worker): reads
// jobs from the channel its parent gave it as file descriptor 3, each as
// its length and its bytes, does each in turn within the bounds it sets
// itself (its address space where the build has no AddressSanitizer, its
// processor time), and writes each reply the same way. Ends when the
// channel closes, or at once when the thread that started it ends. A job
// whose memory runs out ends the worker with status 3; its parent watches
// the rest.
#include "DynaPdfWrapper/PdfJob.h"
#include "DynaPdfWrapper/PdfWorker.h"
#include "Support/AddressSanitizer.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int Channel = 3;
constexpr int OutOfMemory = 3;

// The address space allowed to the job under way (0: none set).
volatile std::uint64_t addressLimit = 0;

[[noreturn]] void MemoryRanOut()
{
    ::_exit(OutOfMemory);
}

// The libraries abort when an allocation fails (their own allocator's
// check); near the limit of its address space that is the memory running
// out, else a fault of the libraries on the file.
void Aborted(int)
{
    std::uint64_t mapped = 0;
    const int file = ::open("/proc/self/statm", O_RDONLY);
    if (file >= 0) {
        char text[32] = {};
        if (::read(file, text, sizeof text - 1) > 0)
            for (const char* p = text; *p >= '0' && *p <= '9'; ++p)
                mapped = mapped * 10 + static_cast<std::uint64_t>(*p - '0');
        ::close(file);
    }
    mapped *= static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    ::_exit(addressLimit != 0 && mapped > addressLimit / 4 * 3 ? OutOfMemory : 4);
}

// Moves all the bytes through the channel with the call (::read or
// ::write), again after an interruption; false at its end or an error.
template <class Bytes, class Call>
bool WholeTransfer(Bytes* bytes, std::size_t size, Call call)
{
    while (size > 0) {
        const ssize_t n = call(Channel, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadExactly(void* into, std::size_t size)
{
    return WholeTransfer(static_cast<char*>(into), size, ::read);
}

bool WriteExactly(const void* from, std::size_t size)
{
    return WholeTransfer(static_cast<const char*>(from), size, ::write);
}

// The bounds of the job: its processor time from now on, and (without
// AddressSanitizer) its whole address space.
void Limit(const Halvorn::PdfJobRequest& request)
{
    rusage used{};
    ::getrusage(RUSAGE_SELF, &used);
    const rlim_t seconds = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + 1 +
                           (request.cpuSeconds > 0 ? request.cpuSeconds : 3600);
    const rlimit cpu{seconds, RLIM_INFINITY};
    ::setrlimit(RLIMIT_CPU, &cpu);
#ifndef PW_ADDRESS_SANITIZER
    if (request.memory > 0) {
        const rlimit space{static_cast<rlim_t>(request.memory), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &space);
        addressLimit = request.memory;
    }
#endif
}

} // namespace

int main()
{
    // Ends with the thread of the program that started it, whatever it is
    // doing then; and with the program, if that ended before this line.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1)
        ::_exit(0);
    Halvorn::SetPdfWorkInProcess(true);
    std::set_new_handler(&MemoryRanOut);
    ::signal(SIGABRT, &Aborted);
    ::signal(SIGPIPE, SIG_DFL);
    for (;;) {
        std::uint64_t length = 0;
        if (!ReadExactly(&length, sizeof length))
            break;
        std::vector<char> bytes;
        try {
            bytes.resize(static_cast<std::size_t>(length));
        } catch (const std::bad_alloc&) {
            MemoryRanOut();
        }
        if (!ReadExactly(bytes.data(), bytes.size()))
            break;
        Halvorn::PdfJobRequest request;
        if (!Halvorn::ReadPdfJobRequest(bytes, request))
            break;
        bytes = std::vector<char>();
        Limit(request);
        const std::vector<char> reply = Halvorn::WritePdfJobReply(Halvorn::DoPdfJob(request));
        const std::uint64_t size = reply.size();
        if (!WriteExactly(&size, sizeof size) || !WriteExactly(reply.data(), reply.size()))
            break;
    }
    // Without the statics' destructors and the leak check of the sanitizer
    // build: the libraries keep what they keep for the process.
    ::_exit(0);
}
