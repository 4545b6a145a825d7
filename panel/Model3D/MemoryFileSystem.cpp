/*
 * Turns URLs into keys of one map and hands out streams over the string streams stored there.
 * OpenOStream puts a new stream into the map and gives the writer a share of it, so what is
 * written is in the file at once. OpenIStream reads from a snapshot, while OpenStreamBuffer works
 * on the stored stream itself.
 */
#include "Model3D/MemoryFileSystem.h"

#include "Support/Goof.h"

#include <wx/log.h>

namespace Halvorn::PWCore {

MyMemoryFileSystem::MyMemoryFileSystem(const TCollection_AsciiString& mountPoint) : mountPoint_(mountPoint)
{
    // KeyOf starts its substring at the mount point's length, and TCollection strings count from
    // 1, so a length of 0 would be out of range.
    if (mountPoint_.IsEmpty())
        throw Halvorn::Error("It is not possible to initialize MyMemoryFileSystem with an empty string!");
}

TCollection_AsciiString MyMemoryFileSystem::KeyOf(const TCollection_AsciiString& url) const
{
    // Both ends are inclusive: with the mount point "mem/" the URL "mem/a.bin" gives SubString(4,
    // 9), which is "/a.bin". The leading characters are skipped without being compared;
    // IsSupportedPath does the comparing.
    return url.SubString(mountPoint_.Length(), url.Length());
}

bool MyMemoryFileSystem::HasFile(const TCollection_AsciiString& url) const
{
    return files_.count(KeyOf(url)) != 0;
}

void MyMemoryFileSystem::RemoveFile(const TCollection_AsciiString& url)
{
    files_.erase(KeyOf(url));
}

Standard_Boolean MyMemoryFileSystem::IsSupportedPath(const TCollection_AsciiString& url) const
{
    return url.StartsWith(mountPoint_);
}

Standard_Boolean MyMemoryFileSystem::IsOpenIStream(const std::shared_ptr<std::istream>& stream) const
{
    return stream && stream->good();
}

Standard_Boolean MyMemoryFileSystem::IsOpenOStream(const std::shared_ptr<std::ostream>& stream) const
{
    return stream && stream->good();
}

std::shared_ptr<std::istream> MyMemoryFileSystem::OpenIStream(const TCollection_AsciiString& url,
                                                              const std::ios_base::openmode mode, const int64_t offset,
                                                              const std::shared_ptr<std::istream>&)
{
    const auto file = files_.find(KeyOf(url));
    if (file == files_.end())
        return {};
    auto stream = std::make_shared<std::istringstream>(file->second->str(), mode | std::ios_base::in);
    // Seeking to the very end is allowed: in a file of 100 bytes offset 100 passes and 101 fails.
    if (offset > 0)
        stream->seekg(offset);
    if (!stream->good())
        throw Halvorn::RuntimeError("seekg failed: invalid offset or state");
    return stream;
}

std::shared_ptr<std::ostream> MyMemoryFileSystem::OpenOStream(const TCollection_AsciiString& url,
                                                              const std::ios_base::openmode mode)
{
    auto stream = std::make_shared<std::stringstream>(mode);
    const TCollection_AsciiString key = KeyOf(url);
    if (files_.count(key))
        wxLogger(wxLOG_Warning, __FILE__, __LINE__, "OpenOStream", wxLOG_COMPONENT)
            .Log("MyMemoryFileSystem:: overwriting existing file %s", key.ToCString());
    // Whoever still holds a replaced stream keeps it alive, but it no longer belongs to the key.
    files_[key] = stream;
    return stream;
}

std::shared_ptr<std::streambuf> MyMemoryFileSystem::OpenStreamBuffer(const TCollection_AsciiString& url,
                                                                     const std::ios_base::openmode mode,
                                                                     const int64_t offset, int64_t*)
{
    const auto file = files_.find(KeyOf(url));
    if (file == files_.end())
        return {};
    const std::shared_ptr<std::stringstream>& stream = file->second;
    if (offset > 0) {
        if (mode & std::ios_base::in) {
            stream->seekg(offset);
            if (mode & std::ios_base::out)
                stream->seekp(offset);
        } else if (mode & std::ios_base::out) {
            stream->seekp(offset);
        }
    }
    if (!stream->good())
        throw Halvorn::RuntimeError("seek failed: invalid offset or state");
    // The pointer leads to the buffer but shares ownership of the whole stream, so the buffer
    // outlives a RemoveFile.
    return std::shared_ptr<std::streambuf>(stream, stream->rdbuf());
}

} // namespace Halvorn::PWCore
