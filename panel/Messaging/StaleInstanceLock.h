// A single-instance lock left behind by an instance that has ended. The
// toolkit counts a lock as held while the process whose id it holds
// exists; a process that has exited but is not yet reaped by its parent (a
// zombie) still exists, although it holds no lock, serves nothing and will
// never answer, so a new start would wait for it in vain.
#pragma once

#include <sys/types.h>

#include <string>

// Whether the process has ended: it is gone, or it is a zombie (or dying)
// that only waits for its parent. False for a running or stopped process,
// and when that cannot be told.
bool ProcessHasEnded(pid_t pid);

// Removes the lock file at the path when it is this user's regular file and
// the process whose id it begins with has ended (ProcessHasEnded), so that
// the next lock of that name is taken anew; true when it removed it. A file
// that holds no process id, one of this process, or that was replaced
// meanwhile is left alone.
bool RemoveStaleInstanceLock(const std::string& path);
