/*
 * Turns one stat call into a stamp, joining seconds and nanoseconds into one count: 2 s and 5 ns
 * give 2000000005.
 */
#include "Support/FileStamp.h"

#include <sys/stat.h>

namespace Halvorn {

bool StampOf(const wxString& path, FileStamp& stamp)
{
    struct stat status {};
    if (::stat(path.fn_str(), &status) != 0)
        return false;
    stamp = {status.st_dev, status.st_ino, status.st_size,
             static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
    return true;
}

} // namespace Halvorn
