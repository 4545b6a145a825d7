// The writer of the panel file's memory form: the 18-byte header, the panel
// information part and the record stream, collected in blocks of 51,200
// bytes and closed by 8 zero bytes. Undo snapshots, element copies and the
// clipboard use it. The stream is written neither compressed nor scrambled.
#pragma once

#include "Panel/RecordFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

class Element;
class Platte;

// The size of the panel information block.
inline constexpr std::size_t PanelInfoSize = 669;
using PanelInfoBlock = std::array<std::uint8_t, PanelInfoSize>;

// The raw bytes collected before they are passed on as one block.
inline constexpr std::size_t WriterBlockSize = 51200;

class TCodeWrite {
public:
    // A memory image for count elements, of version 70 or (version70 clear)
    // 64: the header "PT70" or "PT64", the count, the compress byte 0, the
    // scramble byte 0 and eight zeros.
    explicit TCodeWrite(std::int32_t count, bool version70 = true);
    TCodeWrite(const TCodeWrite&) = delete;
    TCodeWrite& operator=(const TCodeWrite&) = delete;

    // The file version being written.
    std::int32_t GetVersion() const { return version_; }

    // The presence byte 0 without a block; else 1 and the block with its
    // markers (byte 49 = 0, byte 50 = 23). Written directly, before the
    // record stream.
    void WritePanelInfo(const PanelInfoBlock* block);

    // Appends the bytes to the stream, passing on every full block; gives
    // the count.
    std::size_t Write(const void* bytes, std::size_t count);
    // Passes the collected bytes on as one block; nothing when none are.
    void FlushBlock();

    // One element record: the header {type number, GetSaveSize (mode)},
    // then the element's Save (mode).
    void WriteElement(const Element& element, std::uint8_t mode);

    // Passes on the last block and stores the 8 closing zero bytes; the
    // writer takes nothing more afterwards.
    void Close();
    // The bytes written, header included; the closing zero bytes are not
    // counted.
    std::size_t GetBytesWritten() const { return written_; }
    // The whole image after Close, closing bytes included.
    std::vector<std::uint8_t> TakeBuffer();

private:
    std::int32_t version_ = 70;
    std::vector<std::uint8_t> image_;
    std::size_t written_ = 0;
    std::array<std::uint8_t, WriterBlockSize> block_{};
    std::size_t fill_ = 0;
    bool closed_ = false;
};

// A memory image of the elements in panel-file form for the panel: header,
// an absent information block, one record per element with the mode, and
// the closing zero bytes.
std::vector<std::uint8_t> WriteElementsToMemory(const std::vector<const Element*>& elements, Platte& panel,
                                                std::uint8_t mode);

} // namespace Halvorn::PWCore
