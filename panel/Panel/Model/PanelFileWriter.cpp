/*
 * Builds a panel image in memory and hands it over as a buffer or as a file. Record bytes go from
 * WriteElement through Write into block_; FlushBlock packs a full block, and WriteBlockData places
 * it by way of Emit and then scrambles it where it lies. The header and the panel information go
 * straight to Emit, so they stay plain and have to come before the first record. Close flushes the
 * rest and adds the ending that the target needs; for a file, that includes the archive, which has
 * grown in a stream of its own.
 */
#include "Panel/Model/PanelFileWriter.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/SaveError.h"
#include "Support/FileReplacement.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstring>

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/zipstrm.h>
#include <zlib.h>

namespace Halvorn::PWCore {

namespace {
// 4 bytes of magic, 4 of count, the compress and scramble bytes and 8 zeros: 4 + 4 + 2 + 8 = 18.
constexpr std::size_t MemoryHeaderSize = 18;
constexpr std::size_t ClosingBytes = 8;
// Room for the compressed form of a full block.
constexpr std::size_t PackedBlockSize = 52224;

// Whether the target's folder takes a new file and the target, when it
// exists, is a file that can be replaced.
bool CanCreate(const wxString& path)
{
    const wxFileName name(path);
    if (name.GetFullName().empty() || wxFileName::DirExists(path))
        return false;
    // A bare file name has no folder part; the folder to test is then the current one.
    const wxString folder = name.GetPath().empty() ? wxString(".") : name.GetPath();
    return wxFileName::DirExists(folder) && wxFileName::IsDirWritable(folder);
}
} // namespace

TCodeWrite::TCodeWrite() = default;

TCodeWrite::TCodeWrite(std::int32_t count, bool version70)
    : target_(Target::GrowingMemory), version_(version70 ? 70 : 64), block_(WriterBlockSize)
{
    WriteHeader(version70 ? "PT70" : "PT64", count);
}

TCodeWrite::TCodeWrite(const wxString& path, std::int32_t count, bool compress, bool scramble, bool version70)
    : target_(Target::File), version_(version70 ? 70 : 64), path_(path), block_(WriterBlockSize), compress_(compress),
      scramble_(scramble)
{
    if (!CanCreate(path))
        throw PlwSaveError(SaveErrorCannotCreate);
    if (compress_)
        packed_.resize(PackedBlockSize);
    archiveBytes_ = std::make_unique<wxMemoryOutputStream>();
    archive_ = std::make_unique<wxZipOutputStream>(*archiveBytes_, -1, wxConvUTF8);
    WriteHeader(version70 ? "PT70" : "PT64", count);
}

TCodeWrite::~TCodeWrite()
{
    if (closed_ || target_ == Target::File || target_ == Target::None)
        return;
    try {
        Close();
    } catch (...) {
        // A memory image that did not fit stays unfinished; the owner of
        // the writer learns of it by the missing Close.
    }
}

void TCodeWrite::OpenMemory(std::uint8_t* buffer, std::size_t size, std::int32_t count, bool compress, bool raw,
                            bool scramble)
{
    target_ = Target::FixedMemory;
    version_ = 70;
    fixed_ = buffer;
    // A null buffer gets capacity 0, so the first byte emitted throws instead of going through the
    // null pointer.
    capacity_ = buffer ? size : 0;
    written_ = 0;
    fill_ = 0;
    closed_ = false;
    compress_ = compress;
    scramble_ = scramble;
    scrambler_ = StreamScrambler();
    block_.assign(WriterBlockSize, 0);
    if (compress_)
        packed_.resize(PackedBlockSize);
    if (!raw)
        WriteHeader("PT70", count);
}

void TCodeWrite::WriteHeader(const char* magic, std::int32_t count)
{
    std::uint8_t header[MemoryHeaderSize]{};
    std::memcpy(header, magic, 4);
    PutLittleEndian<std::int32_t>(header + 4, count);
    header[8] = compress_ ? 1 : 0;
    header[9] = scramble_ ? 1 : 0;
    Emit(header, sizeof header);
}

void TCodeWrite::Emit(const std::uint8_t* bytes, std::size_t count)
{
    if (target_ == Target::None)
        throw PlwSaveError(SaveErrorShortWrite);
    if (target_ == Target::FixedMemory) {
        // written_ stays at or below capacity_, so this subtraction cannot wrap, as the sum
        // written_ + count could. With a capacity of 20 and 18 written, 3 more bytes throw before
        // one is copied.
        if (count > capacity_ - written_)
            throw PlwSaveError(SaveErrorShortWrite);
        std::memcpy(fixed_ + written_, bytes, count);
    } else {
        image_.insert(image_.end(), bytes, bytes + count);
    }
    written_ += count;
}

void TCodeWrite::WritePanelInfo(const PanelInfoBlock* block)
{
    if (closed_)
        return;
    if (!block) {
        const std::uint8_t absent = 0;
        Emit(&absent, 1);
        return;
    }
    std::uint8_t marked[1 + PanelInfoSize];
    marked[0] = 1;
    std::memcpy(marked + 1, block->data(), PanelInfoSize);
    // Without these markers TCodeRead::ReadPanelInfo clears bytes 51-52 of the block, the number
    // of special processings. They go into the copy, so the caller's block stays unchanged.
    marked[1 + 49] = 0;
    marked[1 + 50] = 23;
    Emit(marked, sizeof marked);
}

std::size_t TCodeWrite::Write(const void* bytes, std::size_t count)
{
    // A writer that was not opened has an empty block_, with which the loop below would copy 0
    // bytes a turn and not end.
    if (closed_ || target_ == Target::None)
        return 0;
    const auto* in = static_cast<const std::uint8_t*>(bytes);
    std::size_t left = count;
    while (left > 0) {
        // A full block waits until more bytes arrive. 60,000 bytes into an empty block fill it
        // with 51,200; the next turn flushes it and stores the other 8,800.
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

void TCodeWrite::WriteBlockData(const std::uint8_t* bytes, std::size_t count)
{
    const std::size_t start = written_;
    Emit(bytes, count);
    if (!scramble_)
        return;
    // The address is taken after Emit, since growing image_ can move it. Scrambling the placed
    // copy leaves the source bytes as they were.
    std::uint8_t* placed = target_ == Target::FixedMemory ? fixed_ + start : image_.data() + start;
    scrambler_.Apply(placed, count);
}

void TCodeWrite::WriteBlockHeader(const std::uint8_t (&header)[8])
{
    WriteBlockData(header, sizeof header);
}

void TCodeWrite::FlushBlock()
{
    // In a compressed stream an empty block would get the header (0, 0), which is the end block,
    // and the reader would stop there.
    if (fill_ == 0)
        return;
    if (!compress_) {
        WriteBlockData(block_.data(), fill_);
        fill_ = 0;
        return;
    }
    // compress takes the room as input and gives the packed size back. A full block needs at most
    // 51,228 bytes by zlib's bound, so packed_ is large enough.
    uLongf packedSize = static_cast<uLongf>(packed_.size());
    if (compress(packed_.data(), &packedSize, block_.data(), static_cast<uLong>(fill_)) != Z_OK)
        throw Halvorn::Error("Compression Error");
    // Strictly smaller, so that equal sizes in the header stand for raw bytes alone. 100 bytes
    // packed to 60 give the header (60, 100); packed to 108 they give (100, 100) and are stored
    // raw.
    const bool smaller = packedSize < fill_;
    std::uint8_t header[8];
    PutLittleEndian<std::int32_t>(header, static_cast<std::int32_t>(smaller ? packedSize : fill_));
    PutLittleEndian<std::int32_t>(header + 4, static_cast<std::int32_t>(fill_));
    WriteBlockHeader(header);
    if (smaller)
        WriteBlockData(packed_.data(), packedSize);
    else
        WriteBlockData(block_.data(), fill_);
    fill_ = 0;
}

void TCodeWrite::WriteElement(const Element& element, std::uint8_t mode)
{
    if (closed_)
        return;
    std::uint8_t header[RecordHeaderSize];
    PutLittleEndian<std::uint16_t>(header, static_cast<std::uint16_t>(element.GetType()));
    // The size goes out before the body, so GetSaveSize has to agree with what Save writes for the
    // same mode; it is not checked here.
    PutLittleEndian<std::uint32_t>(header + 2, element.GetSaveSize(mode));
    Write(header, sizeof header);
    element.Save(*this, mode);
}

wxTextOutputStream& TCodeWrite::PutTextEntry(const wxString& name)
{
    if (!archive_ || closed_)
        throw Halvorn::IOError("No archive to write the entry " + name + " to");
    // The previous text stream goes first, so that nothing it does on destruction can reach the
    // new entry. References to it given out earlier end here.
    entryText_.reset();
    if (!archive_->IsOk() || !archive_->PutNextEntry(name, wxDateTime::Now()))
        throw Halvorn::IOError("Cannot start the archive entry " + name);
    entryNames_.push_back(name);
    entryText_ = std::make_unique<wxTextOutputStream>(*archive_, wxEOL_DOS, wxConvUTF8);
    return *entryText_;
}

void TCodeWrite::FinishArchive()
{
    entryText_.reset();
    if (!archive_->Close() || !archiveBytes_->IsOk())
        throw PlwSaveError(SaveErrorShortWrite);
    // The size is final only after the archive's Close, which writes the zip directory.
    const std::size_t size = archiveBytes_->GetSize();
    const std::size_t start = image_.size();
    image_.resize(start + size);
    archiveBytes_->CopyTo(image_.data() + start, size);
}

void TCodeWrite::Close()
{
    if (closed_ || target_ == Target::None)
        return;
    FlushBlock();
    if (target_ != Target::File) {
        // Tested before closed_ is set: a buffer without 8 spare bytes throws and leaves the
        // writer open.
        if (target_ == Target::FixedMemory && ClosingBytes > capacity_ - written_)
            throw PlwSaveError(SaveErrorShortWrite);
        std::uint8_t* end =
            target_ == Target::FixedMemory ? fixed_ + written_ : &*image_.insert(image_.end(), ClosingBytes, 0);
        std::fill(end, end + ClosingBytes, 0);
        closed_ = true;
        return;
    }
    // The entry has to be put while closed_ is still clear, as PutTextEntry refuses a closed
    // writer. The end block follows the last records, even in an uncompressed stream, and the
    // archive comes after it.
    if (version_ >= 64) {
        PutTextEntry("INFO") << "Format=" << 0 << endl;
        const std::uint8_t endBlock[8]{};
        WriteBlockHeader(endBlock);
        FinishArchive();
    }
    // Set before the target is replaced: after a failure the image is released and a second Close
    // does not try again.
    closed_ = true;
    const FileReplacement result =
        ReplaceFileContents(path_, [&](wxOutputStream& out) { out.Write(image_.data(), image_.size()); });
    image_.clear();
    image_.shrink_to_fit();
    if (result != FileReplacement::Replaced)
        throw PlwSaveError(SaveErrorShortWrite);
}

std::vector<std::uint8_t> TCodeWrite::TakeBuffer()
{
    Close();
    return std::move(image_);
}

std::vector<std::uint8_t> WriteElementsToMemory(const std::vector<const Element*>& elements, ElementPanel& panel,
                                                std::uint8_t mode)
{
    // The pointers must not be null. For no elements the image has 27 bytes: 18 of header, the
    // presence byte 0 and 8 closing zeros.
    TCodeWrite writer(static_cast<std::int32_t>(elements.size()));
    writer.WritePanelInfo(nullptr);
    for (const Element* element : elements)
        writer.WriteElement(*element, mode);
    return writer.TakeBuffer();
}

} // namespace Halvorn::PWCore
