// The reader of the panel file's memory form: the header, the panel
// information part and the record stream with one record header of
// look-ahead. It reads images whose stream is neither compressed nor
// scrambled; an image that says otherwise is refused as bad data. It never
// reads past the end of the buffer it was given.
#pragma once

#include "Panel/PanelFileWriter.h"
#include "Panel/RecordFields.h"

#include <cstddef>
#include <cstdint>

namespace Halvorn::PWCore {

class TCodeRead {
public:
    // Reads the header of the image at data (size bytes, not copied: the
    // buffer must outlive the reader): the version from the two digits after
    // the magic (not checked), the element count (a negative count marks a
    // compressed stream) and, for versions above 63, the compress and
    // scramble bytes. Throws TLoadError 10 for a header that does not fit
    // the buffer and for a compressed or scrambled stream.
    TCodeRead(const std::uint8_t* data, std::size_t size);
    TCodeRead(const TCodeRead&) = delete;
    TCodeRead& operator=(const TCodeRead&) = delete;
    virtual ~TCodeRead() = default;

    // The file version of the data being read.
    std::int32_t GetVersion() const { return version_; }
    // The number of elements the header gives.
    std::int32_t GetCount() const { return count_; }

    // Steps over the panel information part: the presence byte and, when it
    // is 1, the block, read into the given block (or a scratch block). Then,
    // unless the block's bytes 49 and 50 are 0 and 23, its bytes 51-52 are
    // cleared. Throws TLoadError 10 when the buffer ends inside the part.
    void ReadPanelInfo(PanelInfoBlock* block);

    // Copies up to count bytes of the stream: first a held record header,
    // then the bytes that follow. Gives the number copied, smaller than
    // count when the stream ends. Throws TLoadError 10 when a header is held
    // and fewer than 6 bytes are asked for.
    std::size_t Read(void* destination, std::size_t count);

    // The type of the next record header, read ahead and held for the next
    // Read or ReadRecordHeader; 0 when fewer than 6 bytes remain.
    std::uint16_t PeekRecordType();
    // Consumes the held header, or reads the next one, and copies it to out
    // when given; false when no 6 bytes remain.
    bool ReadRecordHeader(RecordHeader* out);

private:
    // Copies up to count bytes from the buffer's remaining part.
    std::size_t ReadFromBuffer(std::uint8_t* destination, std::size_t count);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    std::int32_t version_ = 0;
    std::int32_t count_ = 0;
    std::uint8_t held_[RecordHeaderSize]{};
    bool holding_ = false;
};

// Reads exactly count bytes of the stream. Throws TLoadError 10 when the
// stream ends first.
void ReadExactly(TCodeRead& reader, void* destination, std::size_t count);

} // namespace Halvorn::PWCore
