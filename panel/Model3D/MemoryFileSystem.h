// An OpenCASCADE file system that keeps its files as streams in memory
// below a mount point, so that the glTF writer's output and the textures it
// embeds never touch the disk. A file's key is its URL without the mount
// point's characters but its final "/". Not synchronised: one thread uses
// it at a time.
#pragma once

#include <OSD_FileSystem.hxx>
#include <TCollection_AsciiString.hxx>

#include <map>
#include <memory>
#include <sstream>

namespace Halvorn::PWCore {

class MyMemoryFileSystem : public OSD_FileSystem {
public:
    // Throws Halvorn::Error "It is not possible to initialize
    // MyMemoryFileSystem with an empty string!" for an empty mount point.
    explicit MyMemoryFileSystem(const TCollection_AsciiString& mountPoint);

    // True when the URL's file exists. A URL shorter than the mount point
    // throws Standard_OutOfRange, as every operation on a URL does.
    bool HasFile(const TCollection_AsciiString& url) const;
    // Erases the URL's file, if any.
    void RemoveFile(const TCollection_AsciiString& url);

    // True when the URL starts with the mount point.
    Standard_Boolean IsSupportedPath(const TCollection_AsciiString& url) const override;
    // True for a stream that is set and in good state.
    Standard_Boolean IsOpenIStream(const std::shared_ptr<std::istream>& stream) const override;
    Standard_Boolean IsOpenOStream(const std::shared_ptr<std::ostream>& stream) const override;
    // A stream over a copy of the file's contents, positioned at the offset;
    // null for a missing file. Throws Halvorn::RuntimeError "seekg failed:
    // invalid offset or state" when the position cannot be reached.
    std::shared_ptr<std::istream> OpenIStream(const TCollection_AsciiString& url, const std::ios_base::openmode mode,
                                              const int64_t offset = 0,
                                              const std::shared_ptr<std::istream>& oldStream = {}) override;
    // A new, empty file under the URL, replacing (with the warning
    // "MyMemoryFileSystem:: overwriting existing file %s") one of the same
    // key; the stream shares the file.
    std::shared_ptr<std::ostream> OpenOStream(const TCollection_AsciiString& url,
                                              const std::ios_base::openmode mode) override;
    // The file's own buffer, positioned at the offset; null for a missing
    // file. Throws Halvorn::RuntimeError "seek failed: invalid offset or
    // state" when the position cannot be reached. The size is not written.
    std::shared_ptr<std::streambuf> OpenStreamBuffer(const TCollection_AsciiString& url,
                                                     const std::ios_base::openmode mode, const int64_t offset = 0,
                                                     int64_t* outBufferSize = nullptr) override;

private:
    TCollection_AsciiString KeyOf(const TCollection_AsciiString& url) const;

    struct KeyLess {
        bool operator()(const TCollection_AsciiString& a, const TCollection_AsciiString& b) const
        {
            return a.IsLess(b);
        }
    };
    std::map<TCollection_AsciiString, std::shared_ptr<std::stringstream>, KeyLess> files_;
    TCollection_AsciiString mountPoint_;
};

} // namespace Halvorn::PWCore
