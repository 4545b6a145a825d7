/*
 * Finds out whether a process still runs and deletes a lock file whose recorded process does not.
 * The file is read through one descriptor, its leading number is judged by ProcessHasEnded, and
 * the path is compared with the opened file just before the unlink. Every doubt on the way returns
 * false and leaves the file in place.
 */
#include "Messaging/StaleInstanceLock.h"

#include <cerrno>
#include <charconv>
#include <fstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

bool ProcessHasEnded(pid_t pid)
{
    // To kill, zero and negative ids mean process groups, not one process.
    if (pid <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // Signal 0 only probes. A refusal for lack of permission proves that the process exists, so
    // ESRCH alone counts as ended.
    if (!stat || !std::getline(stat, line))
        return kill(pid, 0) != 0 && errno == ESRCH;
    // The state follows the command name, which may hold any character.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size())
        return false;
    // In "7 (a) Z" the parenthesis is at index 4 and the state at 6.
    const char state = line[close + 2];
    return state == 'Z' || state == 'X' || state == 'x';
}

bool RemoveStaleInstanceLock(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat opened {};
    char text[64] = {};
    ssize_t length = -1;
    // Checked on the descriptor, so the answers concern the very file that is read; otherwise
    // length stays -1.
    if (fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid())
        length = read(file, text, sizeof text - 1);
    close(file);
    if (length <= 0)
        return false;
    const char* first = text;
    const char* last = text + length;
    while (first < last && (*first == ' ' || *first == '\t' || *first == '\n'))
        ++first;
    pid_t pid = 0;
    // from_chars skips no blanks itself, hence the loop above, and stops at the first non-digit:
    // "123\n" gives 123. A number too large for pid_t sets error.
    const auto [end, error] = std::from_chars(first, last, pid);
    if (error != std::errc() || end == first || pid <= 0 || pid == getpid() || !ProcessHasEnded(pid))
        return false;
    // Only the file read, not one a new instance has made in its place.
    struct stat now {};
    if (lstat(path.c_str(), &now) != 0 || now.st_dev != opened.st_dev || now.st_ino != opened.st_ino)
        return false;
    return unlink(path.c_str()) == 0;
}
