// The writer of panel files and of their memory form: the 18-byte header,
// the panel information part and the record stream, collected in blocks of
// 51,200 bytes, each compressed and scrambled when asked. A file of version
// 64 on ends with the end block and an appended archive; the file replaces
// the target only once it is complete. The memory form ends with 8 zero
// bytes; undo snapshots, element copies and the clipboard use it.
#pragma once

#include "Panel/Model/RecordFields.h"
#include "Panel/Model/StreamScrambling.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class wxMemoryOutputStream;
class wxTextOutputStream;
class wxZipOutputStream;

namespace Halvorn::PWCore {

class Element;
class ElementPanel;

// The size of the panel information block.
inline constexpr std::size_t PanelInfoSize = 669;
using PanelInfoBlock = std::array<std::uint8_t, PanelInfoSize>;

// The raw bytes collected before they are passed on as one block.
inline constexpr std::size_t WriterBlockSize = 51200;

class TCodeWrite {
public:
    // A writer that is not open yet; OpenMemory opens it.
    TCodeWrite();
    // A memory image, growing as needed, for count elements, of version 70
    // or (version70 clear) 64: the header "PT70" or "PT64", the count, the
    // compress byte 0, the scramble byte 0 and eight zeros.
    explicit TCodeWrite(std::int32_t count, bool version70 = true);
    // A panel file at the path for count elements: the header "PT70" or
    // (version70 clear) "PT64", the count and the compress and scramble
    // bytes. The file is collected in memory and replaces the target at
    // Close. Throws PlwSaveError 1 when the target's folder cannot take the
    // file or the target cannot be replaced.
    TCodeWrite(const wxString& path, std::int32_t count, bool compress, bool scramble, bool version70);
    TCodeWrite(const TCodeWrite&) = delete;
    TCodeWrite& operator=(const TCodeWrite&) = delete;
    // Closes a memory writer that was not closed, never throwing. A file
    // writer that was not closed leaves its target as it was.
    ~TCodeWrite();

    // The memory form of version 70 into the caller's buffer of size bytes,
    // which is never grown: unless raw, the 18-byte header "PT70", the
    // count, the compress and scramble bytes and eight zeros. A write that
    // does not fit the buffer throws PlwSaveError 10 and writes nothing.
    void OpenMemory(std::uint8_t* buffer, std::size_t size, std::int32_t count, bool compress, bool raw, bool scramble);

    // The file version being written.
    std::int32_t GetVersion() const { return version_; }
    bool IsCompressed() const { return compress_; }
    bool IsScrambled() const { return scramble_; }

    // The presence byte 0 without a block; else 1 and the block with its
    // markers (byte 49 = 0, byte 50 = 23). Written directly, neither
    // compressed nor scrambled, before the record stream.
    void WritePanelInfo(const PanelInfoBlock* block);

    // Appends the bytes to the stream, passing on every full block; gives
    // the count, 0 once the writer is closed.
    std::size_t Write(const void* bytes, std::size_t count);
    // Passes the collected bytes on as one block: compressed, with the
    // header (stored size, raw size), when compressing makes it smaller,
    // else with the header (raw size, raw size) and the raw bytes; without
    // a header when the stream is not compressed. Nothing when no bytes are
    // collected. Throws Halvorn::Error "Compression Error" when zlib fails.
    void FlushBlock();
    // Emits the 8 bytes of a block header, or the bytes of a block,
    // scrambled when the stream is scrambled.
    void WriteBlockHeader(const std::uint8_t (&header)[8]);
    void WriteBlockData(const std::uint8_t* bytes, std::size_t count);

    // One element record: the header {type number, GetSaveSize (mode)},
    // then the element's Save (mode).
    void WriteElement(const Element& element, std::uint8_t mode);

    // Starts the entry of that name in the file's appended archive, stamped
    // with the current time, and gives a text stream on it writing UTF-8
    // with CR LF line ends; the stream lives until the next entry or Close.
    // Throws Halvorn::IOError for the memory form, when the archive is in
    // error or the entry cannot be started.
    wxTextOutputStream& PutTextEntry(const wxString& name);
    // The names of the archive entries written, in order.
    const std::vector<wxString>& GetEntryNames() const { return entryNames_; }

    // Passes on the last block. The memory form then stores the 8 closing
    // zero bytes. A file of version 64 on gets the entry "INFO"
    // ("Format=0"), the end block and the archive; then the file replaces
    // the target (PlwSaveError 10 when it cannot, the target left as it
    // was). The writer takes nothing more afterwards; a second Close does
    // nothing.
    void Close();
    bool IsClosed() const { return closed_; }
    // The bytes written, header included; the closing zero bytes of the
    // memory form are not counted.
    std::size_t GetBytesWritten() const { return written_; }
    // The whole image of a growing memory writer after Close, closing bytes
    // included.
    std::vector<std::uint8_t> TakeBuffer();

private:
    enum class Target {
        None,
        GrowingMemory,
        FixedMemory,
        File
    };

    void WriteHeader(const char* magic, std::int32_t count);
    // Emits the bytes to the target unchanged, counting them.
    void Emit(const std::uint8_t* bytes, std::size_t count);
    void FinishArchive();

    Target target_ = Target::None;
    std::int32_t version_ = 70;
    wxString path_;
    std::vector<std::uint8_t> image_;
    std::uint8_t* fixed_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t written_ = 0;
    std::vector<std::uint8_t> block_;
    std::size_t fill_ = 0;
    std::vector<std::uint8_t> packed_;
    bool compress_ = false;
    bool scramble_ = false;
    StreamScrambler scrambler_;
    std::unique_ptr<wxMemoryOutputStream> archiveBytes_;
    std::unique_ptr<wxZipOutputStream> archive_;
    std::unique_ptr<wxTextOutputStream> entryText_;
    std::vector<wxString> entryNames_;
    bool closed_ = false;
};

// A memory image of the elements in panel-file form for the panel: header,
// an absent information block, one record per element with the mode, and
// the closing zero bytes.
std::vector<std::uint8_t> WriteElementsToMemory(const std::vector<const Element*>& elements, ElementPanel& panel,
                                                std::uint8_t mode);

} // namespace Halvorn::PWCore
