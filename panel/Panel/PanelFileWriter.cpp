/*
 * Builds a panel image in memory by way of a staging block: Write fills block_, and FlushBlock
 * appends it to image_. The header and the panel information go straight into image_, so
 * WritePanelInfo must come before the first Write, or flushed records could end up ahead of it.
 * Once Close has run, later writes are ignored without an error.
 */
#include "Panel/PanelFileWriter.h"

#include "Panel/Element.h"

#include <algorithm>
#include <cstring>

namespace Halvorn::PWCore {

namespace {
constexpr std::size_t MemoryHeaderSize = 18;
constexpr std::size_t ClosingBytes = 8;
} // namespace

TCodeWrite::TCodeWrite(std::int32_t count, bool version70) : version_(version70 ? 70 : 64)
{
    image_.resize(MemoryHeaderSize, 0);
    std::memcpy(image_.data(), version70 ? "PT70" : "PT64", 4);
    PutLittleEndian<std::int32_t>(image_.data() + 4, count);
    written_ = image_.size();
}

void TCodeWrite::WritePanelInfo(const PanelInfoBlock* block)
{
    if (closed_)
        return;
    image_.push_back(block ? 1 : 0);
    if (block) {
        // Marks a copy, so the caller's block stays as it was.
        PanelInfoBlock marked = *block;
        marked[49] = 0;
        marked[50] = 23;
        image_.insert(image_.end(), marked.begin(), marked.end());
    }
    written_ = image_.size();
}

std::size_t TCodeWrite::Write(const void* bytes, std::size_t count)
{
    if (closed_)
        return 0;
    const auto* in = static_cast<const std::uint8_t*>(bytes);
    std::size_t left = count;
    while (left > 0) {
        // A full block is flushed only when more bytes follow. Starting empty, 51,201 bytes flush
        // one block of 51,200 and leave 1 byte waiting, while exactly 51,200 stay in block_ until
        // the next Write, FlushBlock or Close.
        if (fill_ == block_.size())
            FlushBlock();
        const std::size_t n = std::min(left, block_.size() - fill_);
        std::memcpy(block_.data() + fill_, in, n);
        fill_ += n;
        in += n;
        left -= n;
    }
    return count;
}

void TCodeWrite::FlushBlock()
{
    if (fill_ == 0)
        return;
    image_.insert(image_.end(), block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(fill_));
    written_ = image_.size();
    fill_ = 0;
}

void TCodeWrite::WriteElement(const Element& element, std::uint8_t mode)
{
    if (closed_)
        return;
    std::uint8_t header[RecordHeaderSize];
    PutLittleEndian<std::uint16_t>(header, static_cast<std::uint16_t>(element.GetType()));
    // The length is what GetSaveSize announces, not a count of the bytes Save writes, so the two
    // must agree for the same mode.
    PutLittleEndian<std::uint32_t>(header + 2, element.GetSaveSize(mode));
    Write(header, sizeof header);
    element.Save(*this, mode);
}

void TCodeWrite::Close()
{
    if (closed_)
        return;
    FlushBlock();
    image_.insert(image_.end(), ClosingBytes, 0);
    closed_ = true;
}

std::vector<std::uint8_t> TCodeWrite::TakeBuffer()
{
    Close();
    // The image is moved out and the writer stays closed, so a second call returns an empty
    // vector.
    return std::move(image_);
}

std::vector<std::uint8_t> WriteElementsToMemory(const std::vector<const Element*>& elements, Platte& panel,
                                                std::uint8_t mode)
{
    TCodeWrite writer(static_cast<std::int32_t>(elements.size()));
    writer.WritePanelInfo(nullptr);
    for (const Element* element : elements)
        writer.WriteElement(*element, mode);
    return writer.TakeBuffer();
}

} // namespace Halvorn::PWCore
