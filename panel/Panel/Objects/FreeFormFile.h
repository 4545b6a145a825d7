// The base of the files imported for panel elements (HPGL drawings, DXF
// contours, graphics): what the elements and the panel's collections read
// of every file kind. A file lives in one collection of its panel, which
// owns it; elements only refer to it.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <string>

#include <wx/string.h>

class wxOutputStream;

namespace Halvorn::PWCore {
class ElementPanel;
class TCodeRead;
class TCodeWrite;
} // namespace Halvorn::PWCore

class hvnFreeFormFile {
public:
    virtual ~hvnFreeFormFile() = default;

    // Reads the external file at the path into the object. Throws
    // TLoadError: 1 when it cannot be opened or read, 99 when the user
    // aborted the reading, further codes of the kind.
    virtual void Load(const wxString& path) = 0;
    // Reads the body of the file's panel-file record (its head has been
    // consumed); the flag is the panel's and means what the kind defines.
    virtual void Load(Halvorn::PWCore::TCodeRead& reader, bool flag) = 0;
    // Writes the whole record, its 6-byte head (the kind's record type and
    // GetRecordSize) and the body.
    virtual void Save(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2) = 0;
    // Writes the bytes of the imported file itself (for the external-files
    // archive); kinds without such bytes write nothing.
    virtual void WriteRawData(wxOutputStream& stream) = 0;
    // The record length Save writes for the same flags, head included.
    virtual std::int32_t GetRecordSize(bool flag1, bool flag2) = 0;

    // The identity of this file object, unique in the process: a file made
    // later never has the identity of one destroyed before, even at the
    // same address. Caches that outlive a file key by it. A copy gets an
    // identity of its own.
    std::uint64_t GetInstanceId() const { return instanceId_; }

    // The path the file was read from, or the name stored in the panel file.
    wxString Name;
    // The name of the file's copy in the external-files archive; empty
    // unless the kind sets it.
    wxString ExternalName;
    // The bounding box of the file's geometry in micrometres.
    Halvorn::Point<long, 3u> BoundsMin;
    Halvorn::Point<long, 3u> BoundsMax;
    // The number under which the file was last written to a panel file (1,
    // 2, ... among the files in use); 0 before.
    std::int32_t SaveNumber = 0;
    // The number the file got while a panel file was read; elements being
    // read find their file by it. 0 when not assigned.
    std::int32_t LoadNumber = 0;
    // The LoadNumber the file had before a duplicate record took it over;
    // 0 otherwise.
    std::int32_t PreviousLoadNumber = 0;
    // An element that is being saved refers to the file.
    bool InUse = false;
    // The file's data goes into the external-files archive.
    bool External = false;
    // The file's data is known to be in the external-files archive.
    bool ExternalStored = false;
    // The identity of the file's content, chosen by the kind.
    std::uint32_t FileId = 0;
    // A second identity of the content; 0 unless the kind sets one.
    std::uint64_t ContentHash = 0;
    // ContentHash has been computed.
    bool ContentHashValid = false;
    // The panel that holds the file, for the kinds that use it; not owned.
    Halvorn::PWCore::ElementPanel* Owner = nullptr;

    // Whether the candidate is the same file as this one: by content hash
    // when the candidate has one, else by file id.
    bool IsSameFile(const hvnFreeFormFile& candidate) const
    {
        return candidate.ContentHash != 0 ? candidate.ContentHash == ContentHash : candidate.FileId == FileId;
    }

protected:
    hvnFreeFormFile() : instanceId_(NextInstanceId()) {}
    hvnFreeFormFile(const hvnFreeFormFile& other);
    hvnFreeFormFile& operator=(const hvnFreeFormFile& other);

private:
    static std::uint64_t NextInstanceId();

    std::uint64_t instanceId_;
};

// The file's instance identity; 0 for no file.
inline std::uint64_t FileIdentity(const hvnFreeFormFile* file)
{
    return file ? file->GetInstanceId() : 0;
}

// A file name as it is stored in file records: its ISO-8859-1 bytes; as
// many zero bytes as it has characters when one lies outside ISO-8859-1.
std::string FileNameBytes(const wxString& name);
