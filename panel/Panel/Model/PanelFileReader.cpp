#include "Panel/Model/PanelFileReader.h"

#include "Panel/Model/LoadError.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/zipstrm.h>
#include <zlib.h>

namespace Halvorn::PWCore {

namespace {

// The versions a panel file may have.
constexpr std::int32_t AcceptedVersions[] = {10, 20, 21, 23, 26, 31, 33, 40, 41, 42, 43, 44, 45, 50, 51, 61, 64, 70};

// No block of a sound file holds more raw bytes (the writer's blocks hold
// 51,200).
constexpr std::int32_t MaxBlockRawSize = 1 << 20;

constexpr std::size_t ShortHeaderSize = 8;
constexpr std::size_t LongHeaderSize = 18;

bool IsAcceptedVersion(std::int32_t version)
{
    return std::find(std::begin(AcceptedVersions), std::end(AcceptedVersions), version) != std::end(AcceptedVersions);
}

// The file's bytes from the offset on; false when it cannot be read.
bool ReadWholeFile(const wxString& path, std::size_t offset, std::vector<std::uint8_t>& out)
{
    wxFFile file;
    if (!wxFileExists(path) || !file.Open(path, "rb"))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    if (static_cast<std::uint64_t>(length) <= offset)
        return true;
    if (!file.Seek(static_cast<wxFileOffset>(offset)))
        return false;
    out.resize(static_cast<std::size_t>(length) - offset);
    return file.Read(out.data(), out.size()) == out.size() && !file.Error();
}

// No sound "INFO" entry is longer; more of a longer one is not read.
constexpr std::size_t InfoLimit = 64 * 1024;

// The value of "FailAt" in the text of key=value lines; 0 when no line
// gives it a number, the largest when several do. Keys compare without
// regard to case, blanks around keys and values do not count.
long FailAtOf(wxInputStream& info)
{
    std::vector<char> bytes(InfoLimit);
    info.Read(bytes.data(), bytes.size());
    long failAt = 0;
    wxStringTokenizer lines(wxString::FromUTF8(bytes.data(), info.LastRead()), "\r\n");
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        wxString value;
        long number = 0;
        if (line.BeforeFirst('=', &value).Strip(wxString::both).CmpNoCase("FailAt") == 0 &&
            value.Strip(wxString::both).ToLong(&number))
            failAt = std::max(failAt, number);
    }
    return failAt;
}

} // namespace

TCodeRead::TCodeRead(const wxString& path, std::size_t offset) : path_(path)
{
    if (!ReadWholeFile(path, offset, fileData_))
        throw TLoadError(LoadErrorNotReadable);
    data_ = fileData_.data();
    size_ = fileData_.size();
    ReadHeader(true);
    if (version_ > 63)
        CheckArchive();
}

TCodeRead::TCodeRead(const std::uint8_t* data, std::size_t size, bool raw) : data_(data), size_(data ? size : 0)
{
    if (raw) {
        compressed_ = true;
        scrambled_ = true;
        return;
    }
    ReadHeader(false);
}

TCodeRead::TCodeRead(const std::uint8_t* data, std::size_t size, std::int32_t version)
    : data_(data), size_(data ? size : 0), version_(version)
{
}

TCodeRead::~TCodeRead() = default;

void TCodeRead::ReadHeader(bool checkMagic)
{
    if (size_ < ShortHeaderSize) {
        if (checkMagic && (size_ < 2 || data_[0] != 'P' || data_[1] != 'T'))
            throw TLoadError(LoadErrorNotPanelFile);
        throw TLoadError(LoadErrorBadData);
    }
    const bool digits = std::isdigit(data_[2]) && std::isdigit(data_[3]);
    version_ = 10 * (data_[2] - '0') + (data_[3] - '0');
    if (checkMagic) {
        if (data_[0] != 'P' || data_[1] != 'T')
            throw TLoadError(LoadErrorNotPanelFile);
        if (!digits || !IsAcceptedVersion(version_))
            throw TLoadError(LoadErrorUnknownVersion);
    }
    count_ = GetLittleEndian<std::int32_t>(data_ + 4);
    compressed_ = count_ < 0;
    if (compressed_)
        count_ = count_ == INT32_MIN ? INT32_MAX : -count_;
    scrambled_ = true;
    position_ = ShortHeaderSize;
    if (version_ > 63) {
        if (size_ < LongHeaderSize)
            throw TLoadError(LoadErrorBadData);
        compressed_ = data_[8] != 0;
        scrambled_ = data_[9] != 0;
        position_ = LongHeaderSize;
    }
}

void TCodeRead::CheckArchive() const
{
    std::unique_ptr<wxInputStream> info = OpenArchiveEntry("INFO");
    if (!info)
        throw TLoadError(LoadErrorBadData);
    if (FailAtOf(*info) > 0)
        throw TLoadError(LoadErrorNeedsNewerReader);
}

std::unique_ptr<wxInputStream> TCodeRead::OpenArchiveEntry(const wxString& name) const
{
    if (IsMemory() || version_ < 64)
        return nullptr;
    // The archive is read from the bytes in memory: the zip reader finds it
    // from its end record and allows for the stream in front of it. A
    // damaged archive is the reader's own load error: the zip reader's
    // complaints stay out of the user's log.
    const wxLogNull quiet;
    auto zip =
        std::make_unique<wxZipInputStream>(new wxMemoryInputStream(fileData_.data(), fileData_.size()), wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip->GetNextEntry()); entry; entry.reset(zip->GetNextEntry()))
        if (entry->GetName(wxPATH_UNIX) == name)
            return zip->OpenEntry(*entry) ? std::move(zip) : nullptr;
    return nullptr;
}

void TCodeRead::ReadPanelInfo(PanelInfoBlock* block)
{
    PanelInfoBlock scratch{};
    PanelInfoBlock& target = block ? *block : scratch;
    if (position_ >= size_)
        throw TLoadError(LoadErrorBadData);
    const std::uint8_t presenceByte = data_[position_++];
    const bool present = IsMemory() ? presenceByte != 0 : static_cast<std::int8_t>(presenceByte) > 0;
    if (present) {
        if (size_ - position_ < PanelInfoSize)
            throw TLoadError(LoadErrorBadData);
        std::memcpy(target.data(), data_ + position_, PanelInfoSize);
        position_ += PanelInfoSize;
    }
    if (!(target[49] == 0 && target[50] == 23)) {
        target[51] = 0;
        target[52] = 0;
    }
}

std::size_t TCodeRead::ReadRaw(void* destination, std::size_t count)
{
    const std::size_t n = std::min(count, size_ - position_);
    if (n == 0)
        return 0;
    auto* out = static_cast<std::uint8_t*>(destination);
    std::memcpy(out, data_ + position_, n);
    position_ += n;
    if (scrambled_)
        scrambler_.Apply(out, n);
    return n;
}

bool TCodeRead::NextBlock()
{
    if (ended_)
        return false;
    // The memory form closes with 8 zero bytes that are not scrambled: read
    // as a scrambled header they would be noise.
    if (IsMemory() && size_ - position_ >= 8 &&
        std::all_of(data_ + position_, data_ + position_ + 8, [](std::uint8_t b) { return b == 0; })) {
        ended_ = true;
        return false;
    }
    std::uint8_t header[8];
    if (ReadRaw(header, sizeof header) < sizeof header) {
        ended_ = true;
        return false;
    }
    const std::int32_t stored = GetLittleEndian<std::int32_t>(header);
    const std::int32_t raw = GetLittleEndian<std::int32_t>(header + 4);
    if (raw <= 0) {
        ended_ = true;
        return false;
    }
    if (raw > MaxBlockRawSize || stored < 0 || static_cast<uLong>(stored) > compressBound(static_cast<uLong>(raw)))
        throw TLoadError(LoadErrorBadData);
    if (static_cast<std::size_t>(stored) > size_ - position_)
        throw TLoadError(LoadErrorBadData);
    block_.resize(static_cast<std::size_t>(raw));
    blockPosition_ = 0;
    if (stored == raw) {
        ReadRaw(block_.data(), block_.size());
        return true;
    }
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(stored));
    ReadRaw(packed.data(), packed.size());
    uLongf length = static_cast<uLongf>(raw);
    if (uncompress(block_.data(), &length, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        length != static_cast<uLongf>(raw))
        throw TLoadError(LoadErrorBadData);
    return true;
}

std::size_t TCodeRead::Read(void* destination, std::size_t count)
{
    auto* out = static_cast<std::uint8_t*>(destination);
    std::size_t delivered = 0;
    if (holding_) {
        if (count < RecordHeaderSize)
            throw TLoadError(LoadErrorBadData);
        std::memcpy(out, held_, RecordHeaderSize);
        holding_ = false;
        delivered = RecordHeaderSize;
    }
    if (!compressed_)
        return delivered + ReadRaw(out + delivered, count - delivered);
    while (delivered < count) {
        if (blockPosition_ == block_.size() && !NextBlock())
            break;
        const std::size_t n = std::min(count - delivered, block_.size() - blockPosition_);
        std::memcpy(out + delivered, block_.data() + blockPosition_, n);
        blockPosition_ += n;
        delivered += n;
    }
    return delivered;
}

std::uint16_t TCodeRead::PeekRecordType()
{
    if (!holding_) {
        if (Read(held_, RecordHeaderSize) < RecordHeaderSize)
            return 0;
        holding_ = true;
    }
    return GetLittleEndian<std::uint16_t>(held_);
}

bool TCodeRead::ReadRecordHeader(RecordHeader* out)
{
    std::uint8_t bytes[RecordHeaderSize];
    if (Read(bytes, RecordHeaderSize) < RecordHeaderSize)
        return false;
    recordLength_ = GetLittleEndian<std::uint32_t>(bytes + 2);
    if (out) {
        out->type = GetLittleEndian<std::uint16_t>(bytes);
        out->length = GetLittleEndian<std::uint32_t>(bytes + 2);
    }
    return true;
}

void ReadExactly(TCodeRead& reader, void* destination, std::size_t count)
{
    if (reader.Read(destination, count) != count)
        throw TLoadError(LoadErrorBadData);
}

} // namespace Halvorn::PWCore
