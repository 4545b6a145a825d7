// Points a file descriptor of the process (0, 1 or 2) at a temporary file for
// the life of the object, so that tests can feed standard input and read what
// was written to standard output or standard error.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

class FdRedirect {
public:
    // The descriptor reads the given text (for standard input) or writes
    // into the empty file.
    explicit FdRedirect(int fd, const std::string& content = std::string()) : fd_(fd)
    {
        std::fflush(nullptr);
        char name[] = "/tmp/pw-fd-XXXXXX";
        file_ = mkstemp(name);
        unlink(name);
        if (!content.empty() && write(file_, content.data(), content.size()) < 0)
            std::abort();
        lseek(file_, 0, SEEK_SET);
        saved_ = dup(fd_);
        dup2(file_, fd_);
    }

    ~FdRedirect()
    {
        std::fflush(nullptr);
        dup2(saved_, fd_);
        close(saved_);
        close(file_);
    }

    FdRedirect(const FdRedirect&) = delete;
    FdRedirect& operator=(const FdRedirect&) = delete;

    // Everything the file holds so far.
    std::string Text() const
    {
        std::fflush(nullptr);
        std::string text;
        char buffer[4096];
        off_t offset = 0;
        for (;;) {
            const ssize_t n = pread(file_, buffer, sizeof buffer, offset);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
            offset += n;
        }
        return text;
    }

private:
    int fd_;
    int file_ = -1;
    int saved_ = -1;
};

// Whether the descriptor is open.
inline bool IsOpenDescriptor(int fd)
{
    return fcntl(fd, F_GETFD) != -1;
}

} // namespace TestSupport
