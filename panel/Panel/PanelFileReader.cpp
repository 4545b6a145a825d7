/*
 * Walks a single position forward through a caller-owned buffer: the constructor takes the header,
 * ReadPanelInfo the part behind it, and the remaining calls the records. ReadPanelInfo has to run
 * once before any record is read, as nothing else steps over the presence byte. A peeked record
 * header has already left the buffer and waits in held_, so both Read and ReadRecordHeader look
 * there first.
 */
#include "Panel/PanelFileReader.h"

#include "Panel/LoadError.h"

#include <algorithm>
#include <cstring>

namespace Halvorn::PWCore {

TCodeRead::TCodeRead(const std::uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0)
{
    // A null buffer counts as size 0 and ends here too.
    if (size_ < 8)
        throw TLoadError(LoadErrorBadData);
    // "PT70" gives 10 * 7 + 0 = 70.
    version_ = 10 * (data_[2] - '0') + (data_[3] - '0');
    count_ = GetLittleEndian<std::int32_t>(data_ + 4);
    bool compressed = count_ < 0;
    // INT32_MIN has no positive counterpart in 32 bits, so it becomes INT32_MAX instead of
    // overflowing.
    if (compressed)
        count_ = count_ == INT32_MIN ? INT32_MAX : -count_;
    // Only versions above 63 replace this with a byte of the header; for 63 and below it stays
    // true and the image is refused.
    bool scrambled = true;
    position_ = 8;
    if (version_ > 63) {
        if (size_ < 18)
            throw TLoadError(LoadErrorBadData);
        compressed = data_[8] != 0;
        scrambled = data_[9] != 0;
        position_ = 18;
    }
    if (compressed || scrambled)
        throw TLoadError(LoadErrorBadData);
}

void TCodeRead::ReadPanelInfo(PanelInfoBlock* block)
{
    PanelInfoBlock scratch{};
    PanelInfoBlock& target = block ? *block : scratch;
    if (position_ >= size_)
        throw TLoadError(LoadErrorBadData);
    // With a presence byte other than 1 no block is read, and the target keeps what the caller put
    // in it.
    const std::uint8_t presence = data_[position_++];
    if (presence == 1) {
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

std::size_t TCodeRead::ReadFromBuffer(std::uint8_t* destination, std::size_t count)
{
    // position_ never passes size_, so the unsigned difference cannot wrap.
    const std::size_t n = std::min(count, size_ - position_);
    if (n > 0)
        std::memcpy(destination, data_ + position_, n);
    position_ += n;
    return n;
}

std::size_t TCodeRead::Read(void* destination, std::size_t count)
{
    auto* out = static_cast<std::uint8_t*>(destination);
    std::size_t delivered = 0;
    if (holding_) {
        // Checked before anything is copied, so after the throw the header is still held.
        if (count < RecordHeaderSize)
            throw TLoadError(LoadErrorBadData);
        std::memcpy(out, held_, RecordHeaderSize);
        holding_ = false;
        delivered = RecordHeaderSize;
    }
    return delivered + ReadFromBuffer(out + delivered, count - delivered);
}

std::uint16_t TCodeRead::PeekRecordType()
{
    // Peeking again returns the same held type without moving on in the buffer.
    if (!holding_) {
        if (size_ - position_ < RecordHeaderSize)
            return 0;
        ReadFromBuffer(held_, RecordHeaderSize);
        holding_ = true;
    }
    return GetLittleEndian<std::uint16_t>(held_);
}

bool TCodeRead::ReadRecordHeader(RecordHeader* out)
{
    std::uint8_t bytes[RecordHeaderSize];
    if (holding_) {
        std::memcpy(bytes, held_, RecordHeaderSize);
        holding_ = false;
    } else {
        if (size_ - position_ < RecordHeaderSize)
            return false;
        ReadFromBuffer(bytes, RecordHeaderSize);
    }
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
