#include "Support/FileReplacement.h"

#include <cstdint>
#include <random>
#include <vector>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <wx/dir.h>

#ifdef __UNIX__
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Halvorn {

namespace {

// A name beside the target for one try of a save: hidden, ending in ".tmp"
// so that folder listings by extension pass it over, with the process's id
// (for RemoveLeftoverTemporaries) and a part the system draws at random for
// each try. The file is always made exclusively under it, so that a name
// another save holds is never taken over: the try fails and the next one
// draws another name.
wxString TemporaryName(const wxFileName& target)
{
    std::random_device random;
    const std::uint64_t draw = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    wxFileName temp(target);
    temp.SetFullName(wxString::Format(".%s.%lu-%016llx.tmp", target.GetFullName(), wxGetProcessId(),
                                      static_cast<unsigned long long>(draw)));
    return temp.GetFullPath();
}

// The start of the temporary names of the target's saves, before the
// process id.
wxString TemporaryPrefix(const wxFileName& target)
{
    return "." + target.GetFullName() + ".";
}

#ifdef __linux__
// A temporary file without a name in the target's folder, where the system
// makes one: a process that is killed while it writes leaves nothing
// behind. Not open when the folder's file system cannot.
bool CreateUnnamed(const wxFileName& target, wxFile& file, int permissions)
{
    const wxString folder = target.GetPath().empty() ? wxString(".") : target.GetPath();
    const int fd = ::open(folder.fn_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (fd < 0)
        return false;
    file.Attach(fd);
    return true;
}

// Gives the unnamed file a temporary name beside the target, so that it can
// be renamed over the target.
bool NameUnnamed(const wxFileName& target, wxFile& file, wxString& path)
{
    const wxString self = wxString::Format("/proc/self/fd/%d", file.fd());
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        path = TemporaryName(target);
        if (::linkat(AT_FDCWD, self.fn_str(), AT_FDCWD, path.fn_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}
#endif

// Opens a new temporary file exclusively; an existing file of that name is
// never reused.
bool CreateTemporary(const wxFileName& target, wxFile& file, wxString& path, int permissions)
{
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        path = TemporaryName(target);
        if (file.Create(path, false, permissions))
            return true;
        if (!wxFileExists(path))
            return false; // the folder cannot take the file
    }
    return false;
}

// Gives the temporary file the permissions of the target it replaces.
void KeepPermissions(const wxString& target, wxFile& file)
{
#ifdef __UNIX__
    struct stat status;
    if (::stat(target.fn_str(), &status) == 0)
        (void)::fchmod(file.fd(), status.st_mode & 07777);
#else
    (void)target;
    (void)file;
#endif
}

// A file output stream that writes all it is given or fails for good: the
// plain one takes a short write (a full disk, a file size limit) for success
// and clears its error with the next write that succeeds, which would leave
// a file with bytes missing in the middle.
class CompleteFileOutputStream : public wxFileOutputStream {
public:
    explicit CompleteFileOutputStream(wxFile& file) : wxFileOutputStream(file) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        size_t written = 0;
        if (!failed_) {
            const char* bytes = static_cast<const char*>(buffer);
            while (written < size) {
                const size_t count = wxFileOutputStream::OnSysWrite(bytes + written, size - written);
                if (count == 0)
                    break;
                written += count;
            }
            failed_ = written != size;
        }
        if (failed_)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return written;
    }

private:
    bool failed_ = false;
};

void Discard(wxFile& file, const wxString& path)
{
    file.Close();
    if (!path.empty())
        wxRemoveFile(path);
}

FileReplacement Replace(const wxString& target, const std::function<void(wxOutputStream&)>& write, int permissions)
{
    if (target.empty())
        return FileReplacement::WriteFailed;
    // Failures are reported through the result, not through the toolkit's log.
    wxLogNull quiet;

    const wxFileName targetName(target);
    wxFile file;
    wxString tempPath;
    bool unnamed = false;
#ifdef __linux__
    unnamed = CreateUnnamed(targetName, file, permissions < 0 ? wxS_DEFAULT : permissions);
#endif
    if (!unnamed && !CreateTemporary(targetName, file, tempPath, permissions < 0 ? wxS_DEFAULT : permissions))
        return FileReplacement::WriteFailed;
    if (permissions < 0)
        KeepPermissions(target, file);

    bool written = false;
    try {
        CompleteFileOutputStream out(file);
        write(out);
        written = out.IsOk();
    } catch (...) {
        Discard(file, tempPath);
        throw;
    }
    if (!written || !file.Flush()) {
        Discard(file, tempPath);
        return FileReplacement::WriteFailed;
    }
#ifdef __linux__
    // Named only now that it is complete, for the rename that follows.
    if (unnamed && !NameUnnamed(targetName, file, tempPath)) {
        file.Close();
        return FileReplacement::WriteFailed;
    }
#endif
    if (!file.Close()) {
        wxRemoveFile(tempPath);
        return FileReplacement::WriteFailed;
    }
    // rename() puts the new file in the target's place in one step.
    if (wxRename(tempPath, target) != 0) {
        wxRemoveFile(tempPath);
        return FileReplacement::RenameFailed;
    }
    return FileReplacement::Replaced;
}

} // namespace

int RemoveLeftoverTemporaries(const wxString& target)
{
    wxLogNull quiet;
    const wxFileName targetName(target);
    const wxString folder = targetName.GetPath().empty() ? wxString(".") : targetName.GetPath();
    wxDir dir(folder);
    if (target.empty() || !dir.IsOpened())
        return 0;
    const wxString prefix = TemporaryPrefix(targetName);
    std::vector<wxString> leftovers;
    wxString name;
    for (bool more = dir.GetFirst(&name, prefix + "*.tmp", wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name)) {
        unsigned long process = 0;
        const wxString rest = name.Mid(prefix.length()).BeforeFirst('-');
        if (!rest.ToULong(&process) || process == 0 || process == wxGetProcessId())
            continue;
#ifdef __UNIX__
        // A save of a process that still runs may be on its way.
        if (::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH)
            continue;
#endif
        leftovers.push_back(wxFileName(folder, name).GetFullPath());
    }
    int removed = 0;
    for (const wxString& leftover : leftovers)
        removed += wxRemoveFile(leftover) ? 1 : 0;
    return removed;
}

FileReplacement ReplaceFileContents(const wxString& target, const std::function<void(wxOutputStream&)>& write)
{
    return Replace(target, write, -1);
}

FileReplacement ReplaceFileContents(const wxString& target, const std::function<void(wxOutputStream&)>& write,
                                    int permissions)
{
    return Replace(target, write, permissions);
}

} // namespace Halvorn
