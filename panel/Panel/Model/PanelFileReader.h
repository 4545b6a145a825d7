// The reader of panel files and of their memory form: the header, the panel
// information part, the record stream (in blocks, compressed or not,
// scrambled or not) with one record header of look-ahead, and, for files of
// version 64 on, the archive appended after the stream. It never reads past
// the end of its file or buffer.
#pragma once

#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Model/StreamScrambling.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wx/string.h>

class wxInputStream;

namespace Halvorn::PWCore {

class TCodeRead {
public:
    // Opens the panel file and checks its header, starting at the offset
    // (0 for panel files; files that embed a panel-file stream give where it
    // begins). Throws TLoadError 1 when the file cannot be read, 2 when it
    // does not begin with "PT", 5 for a version this reader does not know,
    // 10 for a header cut short or a file of version 64 on without its
    // archive or the archive's entry "INFO", 200 when "INFO" gives "FailAt"
    // above 0 (its first 64 KiB are read).
    TCodeRead(const wxString& path, std::size_t offset = 0);
    // Reads the memory form at data (size bytes, not copied: the buffer must
    // outlive the reader). Without raw, from its header: the version from
    // the two digits after the magic (not checked), the element count (a
    // negative count marks a compressed stream) and, for versions above 63,
    // the compress and scramble bytes; throws TLoadError 10 for a header
    // that does not fit the buffer. With raw there is no header: version 0,
    // a compressed and scrambled stream from the first byte.
    TCodeRead(const std::uint8_t* data, std::size_t size, bool raw = false);
    // A reader over a bare record stream of the file version (no header, no
    // panel information, neither compressed nor scrambled): the records of a
    // stream that has already been decoded, read with that version's
    // layouts.
    TCodeRead(const std::uint8_t* data, std::size_t size, std::int32_t version);
    TCodeRead(const TCodeRead&) = delete;
    TCodeRead& operator=(const TCodeRead&) = delete;
    virtual ~TCodeRead();

    // The file version of the data being read; 0 for a raw memory reader.
    std::int32_t GetVersion() const { return version_; }
    // The number of elements the header gives, made positive.
    std::int32_t GetCount() const { return count_; }
    // Whether the reader works on memory rather than on a file.
    bool IsMemory() const { return path_.empty(); }
    bool IsCompressed() const { return compressed_; }
    bool IsScrambled() const { return scrambled_; }

    // Steps over the panel information part, which is neither compressed
    // nor scrambled: the presence byte (a file takes a value above 0 as
    // signed byte, memory any nonzero byte) and, when present, the block,
    // read into the given block (or a scratch block). Then, whether a block
    // was read or not, unless the block's bytes 49 and 50 are 0 and 23, its
    // bytes 51-52 are cleared. Throws TLoadError 10 when the data end inside
    // the part.
    void ReadPanelInfo(PanelInfoBlock* block);

    // Copies up to count bytes of the decoded stream: first a held record
    // header, then the bytes that follow. Gives the number copied, smaller
    // than count when the stream ends (at the end block of a compressed
    // stream, or the memory form's closing zeros, at the end of the data
    // otherwise). Throws TLoadError 10 when a
    // header is held and fewer than 6 bytes are asked for, and for a block
    // that is bad data: a stored size below 0 or above what compressing its
    // raw size can give, a raw size above 1 MiB, data cut short or a block
    // that does not inflate to its raw size.
    std::size_t Read(void* destination, std::size_t count);
    // Copies up to count bytes of the undecoded stream, descrambled when the
    // stream is scrambled; fewer at the end of the data.
    std::size_t ReadRaw(void* destination, std::size_t count);

    // The type of the next record header, read ahead and held for the next
    // Read or ReadRecordHeader; 0 when no 6 bytes can be had.
    std::uint16_t PeekRecordType();
    // Consumes the held header, or reads the next one, and copies it to out
    // when given; false when no 6 bytes can be had.
    bool ReadRecordHeader(RecordHeader* out);
    // The length the last record header consumed announced; none before
    // the first.
    std::optional<std::uint32_t> GetRecordLength() const { return recordLength_; }

    // The entry of the archive appended to a file of version 64 on, as a
    // stream the caller owns that reads the reader's copy of the file (it
    // must not outlive the reader); null for memory, for older versions and
    // when the archive or the entry is missing or cannot be read.
    std::unique_ptr<wxInputStream> OpenArchiveEntry(const wxString& name) const;

private:
    void ReadHeader(bool checkMagic);
    void CheckArchive() const;
    // Takes the next block of a compressed stream into block_; false at the
    // end block or the end of the data.
    bool NextBlock();

    std::vector<std::uint8_t> fileData_;
    wxString path_;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    std::int32_t version_ = 0;
    std::int32_t count_ = 0;
    bool compressed_ = false;
    bool scrambled_ = false;
    bool ended_ = false;
    std::vector<std::uint8_t> block_;
    std::size_t blockPosition_ = 0;
    StreamScrambler scrambler_;
    std::uint8_t held_[RecordHeaderSize]{};
    bool holding_ = false;
    std::optional<std::uint32_t> recordLength_;
};

// Reads exactly count bytes of the stream. Throws TLoadError 10 when the
// stream ends first.
void ReadExactly(TCodeRead& reader, void* destination, std::size_t count);

} // namespace Halvorn::PWCore
