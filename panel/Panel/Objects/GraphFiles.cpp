// The graphics file's record 102, its external copy, its page numbers and
// the collection of graphics files.
#include "Panel/Objects/GraphFiles.h"

#include "Drawing/ImageToPdf.h"
#include "DynaPdfWrapper/PdfFileJobs.h"
#include "Other/DefaultSettings.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Paths/PdfDocumentBuffer.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/numdlg.h>
#include <wx/stream.h>

using Halvorn::PWCore::GetLittleEndian;
using Halvorn::PWCore::PutLittleEndian;
using Halvorn::PWCore::TLoadError;

// wxGetNumberFromUser answers -1 on cancel, below the minimum of 1 that ChoosePage asks with, so a
// cancelled dialog ends there as an aborted load.
PageChooser PageChooserHook = [](const wxString& message, const wxString& prompt, const wxString& caption, long value,
                                 long minimum, long maximum) {
    return wxGetNumberFromUser(message, prompt, caption, value, minimum, maximum, nullptr);
};

namespace {

constexpr std::uint16_t GraphicsRecordType = 102;

// The settings of the owner's program; the record of defaults (no
// administrator mode, no folders) for a file without owner.
const GlobalSettingsRecord& ProgramSettingsOf(const Halvorn::PWCore::ElementPanel* owner)
{
    return owner ? owner->GetProgramSettings() : DefaultSettings();
}
// The bytes from the record's offset 6 to 71.
constexpr std::size_t BlockSize = 66;
// Record length = name length + this + data size.
constexpr std::int32_t RecordOverhead = 73;
// The storage byte at block offset 18. With 0 the record does not say where its data is, and the
// flag given to Load decides; 1 and 2 override that flag.
constexpr std::uint8_t StorageByPanel = 0;
constexpr std::uint8_t StorageOutside = 1;
constexpr std::uint8_t StorageInside = 2;
// Data is read in chunks of this size, so that memory grows with the data
// that is really there.
constexpr std::size_t ReadChunk = 1 << 20;
constexpr double EmptyPagePoints = 300.0;

// One byte for each character, so that the name written is as long as the Name.length() that
// GetRecordSize counts. A character from 0x100 up becomes '?': "ü" (0xFC) is kept, "€" (0x20AC) is
// not.
std::string Latin1(const wxString& text)
{
    std::string bytes;
    for (const wxUniChar c : text)
        bytes += c.GetValue() < 0x100 ? static_cast<char>(c.GetValue()) : '?';
    return bytes;
}

// A one-page PDF without content.
std::vector<std::uint8_t> EmptyPage()
{
    // A single white pixel, stretched over a page of 300 x 300 points.
    Halvorn::RasterImage white;
    white.Width = white.Height = 1;
    white.Pixels = {0x00FFFFFFu};
    return Halvorn::ImageToPdf(white, EmptyPagePoints, EmptyPagePoints);
}

// The whole file; none when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return std::nullopt;
    // Keeps the toolkit's own messages back; the caller reports a missing copy itself.
    const wxLogNull quiet;
    wxFile file(path);
    if (!file.IsOpened())
        return std::nullopt;
    const wxFileOffset length = file.Length();
    // Checked before the vector is allocated, so that an oversized file costs no memory.
    if (length < 0 || static_cast<std::uint64_t>(length) > MaxGraphicsFileSize)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return std::nullopt;
    return bytes;
}

} // namespace

hvnGraphFile::hvnGraphFile(Halvorn::PWCore::ElementPanel* owner)
{
    Owner = owner;
    BoundsMin = {10000, 10000};
    BoundsMax = {90000, 90000};
}

// To be called after each change of ContentHash, or ExternalName still names the old copy. The
// digits are padded to sixteen: 0x1A gives "000000000000001A.pdf". GetCachePath formats the hash
// by itself, so both formats must stay alike.
void hvnGraphFile::NameExternalCopy()
{
    ExternalName = wxString::Format("%016llX.pdf", static_cast<unsigned long long>(ContentHash));
}

// The overhead of 73 is the 6 bytes of the head, the block of 66 and the zero that ends the name.
// A name of 8 characters with a document of 1000 bytes gives 8 + 73 + 1000 = 1081.
std::int32_t hvnGraphFile::GetRecordSize(bool withData, bool)
{
    // The record counts the bytes the document holds: DataSize keeps the
    // recorded size of an external copy that has since changed, and a head
    // announcing less than the data written would be refused when read.
    return static_cast<std::int32_t>(Name.length()) + RecordOverhead +
           (withData ? static_cast<std::int32_t>(Document.GetSize()) : 1);
}

// Writes head, block, name with its ending zero, then data or placeholder, the order in which Load
// reads them back. The length in the head counts the document even when just the placeholder
// follows.
void hvnGraphFile::Save(Halvorn::PWCore::TCodeWrite& writer, bool withData, bool markStorage)
{
    const std::string name = Latin1(Name);
    std::uint8_t head[Halvorn::PWCore::RecordHeaderSize];
    PutLittleEndian<std::uint16_t>(head, GraphicsRecordType);
    PutLittleEndian<std::uint32_t>(head + 2, static_cast<std::uint32_t>(GetRecordSize(true, true)));
    writer.Write(head, sizeof head);

    // Without markStorage the byte stays 0, and whoever reads the record must know from elsewhere
    // whether data follows. With it, an external file is always marked inside, since its data is
    // then written below even without withData. Data written for a panel that does not keep its
    // graphics in the file also leaves 0.
    std::uint8_t storage = StorageByPanel;
    if (markStorage) {
        if (External)
            storage = StorageInside;
        else if (!withData)
            storage = StorageOutside;
        else if (Owner && Owner->GetSettings().GraphicsInFile)
            storage = StorageInside;
    }
    // Hash at 0, name size with its zero at 8, document size at 10, storage at 18, validity of the
    // hash at 19; the bytes from 20 on stay zero. Load uses the same offsets.
    std::uint8_t block[BlockSize] = {};
    PutLittleEndian<std::uint64_t>(block, ContentHash);
    PutLittleEndian<std::uint16_t>(block + 8, static_cast<std::uint16_t>(name.size() + 1));
    PutLittleEndian<std::int64_t>(block + 10, static_cast<std::int32_t>(Document.GetSize()));
    block[18] = storage;
    block[19] = ContentHashValid ? 1 : 0;
    writer.Write(block, sizeof block);
    writer.Write(name.c_str(), name.size() + 1);
    // Must agree with the storage byte chosen above: a record marked inside without its data would
    // make Load read on into what follows.
    if (withData || (markStorage && External)) {
        const Halvorn::PdfDocument::Buffer hold = Document.GetBuffer();
        writer.Write(hold.get(), static_cast<std::size_t>(Document.GetSize()));
    } else {
        const std::uint8_t placeholder = 0;
        writer.Write(&placeholder, 1);
    }
}

// Starts behind the record's head. Fields are set as they are read, so a load that throws can
// leave the new hash and name beside the old Document.
void hvnGraphFile::Load(Halvorn::PWCore::TCodeRead& reader, bool flag)
{
    std::uint8_t block[BlockSize];
    Halvorn::PWCore::ReadExactly(reader, block, sizeof block);
    ContentHashValid = block[19] != 0;
    ContentHash = GetLittleEndian<std::uint64_t>(block);
    NameExternalCopy();
    const std::uint8_t storage = block[18];
    const bool inside = storage == StorageInside || (storage == StorageByPanel && flag);
    const std::int64_t size = GetLittleEndian<std::int64_t>(block + 10);
    const std::uint16_t nameSize = GetLittleEndian<std::uint16_t>(block + 8);
    // The head announces name + 73 + data: a data size beyond what the
    // record announces (or beyond any file taken in) is bad data, found
    // before anything is allocated for it.
    const std::optional<std::uint32_t> announced = reader.GetRecordLength();
    // 72 and not 73, because nameSize already counts the ending zero: a record of 1081 with
    // nameSize 9 leaves 1081 - 72 - 9 = 1000 bytes. A name longer than the record makes the room
    // negative, and then even a size of 0 inside is refused. Data outside is held just to the
    // general maximum, as the body has one byte for it.
    const std::int64_t room = announced ? static_cast<std::int64_t>(*announced) - 72 - nameSize
                                        : static_cast<std::int64_t>(MaxGraphicsFileSize);
    if (size < 0 || (inside && size > room) || static_cast<std::uint64_t>(size) > MaxGraphicsFileSize)
        throw TLoadError(Halvorn::PWCore::LoadErrorBadData, "A graphics file record announces more data than it holds");
    DataSize = static_cast<std::int32_t>(size);

    std::vector<char> name(nameSize);
    Halvorn::PWCore::ReadExactly(reader, name.data(), name.size());
    // Ends at the first zero, or at the end of the field when there is none; a nameSize of 0 gives
    // an empty name, replaced below.
    const std::size_t nameLength = std::find(name.begin(), name.end(), '\0') - name.begin();
    Name = wxString(name.data(), wxConvISO8859_1, nameLength);
    if (Name.empty())
        Name = MakeAutoFileName();

    std::vector<std::uint8_t> bytes;
    if (inside) {
        ExternalStored = false;
        while (bytes.size() < static_cast<std::size_t>(size)) {
            const std::size_t at = bytes.size();
            // 2.5 MiB are read as 1, 1 and 0.5 MiB. A record that breaks off fails in ReadExactly
            // with at most one chunk allocated beyond the data read.
            const std::size_t n = std::min(ReadChunk, static_cast<std::size_t>(size) - at);
            bytes.resize(at + n);
            Halvorn::PWCore::ReadExactly(reader, bytes.data() + at, n);
        }
    } else {
        ExternalStored = true;
        // The one byte Save writes in place of the data; it must be consumed, so that the reader
        // stands at the end of the record.
        std::uint8_t placeholder = 0;
        Halvorn::PWCore::ReadExactly(reader, &placeholder, 1);
        const wxString path = GetCachePath();
        std::optional<std::vector<std::uint8_t>> copy = ReadWholeFile(path);
        if (!copy) {
            const wxString text =
                wxString::Format(wxGetTranslation("Kein Zugriff auf externe referenzierte Datei: %s"), path);
            if (!IsAdminMode(ProgramSettingsOf(Owner).AdminFlags))
                throw TLoadError(Halvorn::PWCore::LoadErrorExternalMissing, text);
            // Just the document is replaced: hash, name and DataSize stay as recorded, so the file
            // still refers to the missing copy.
            const std::vector<std::uint8_t> empty = EmptyPage();
            Document = Halvorn::PdfDocument::Load(Halvorn::MakePdfBuffer(empty), empty.size());
            ClearPageList();
            wxLogError("%s", text);
            wxLogError("%s", wxString::FromUTF8("Die nicht ladbare externe Grafikdatei wurde durch eine (leere) "
                                                "Dummygrafik ersetzt wird nicht dargestellt bzw. gespeichert."));
            return;
        }
        // A changed size is no error: the copy is taken with its present bytes, while DataSize
        // keeps the recorded size.
        if (copy->size() != static_cast<std::size_t>(size))
            wxLogWarning("%s", wxString::FromUTF8("Externe Datei hat veränderte Dateigröße. ") + "\n" +
                                   wxString::Format(wxString::FromUTF8("Alte Größe: %zu Bytes, Neue Größe %zu "
                                                                       "Bytes - Datei: %s"),
                                                    static_cast<std::size_t>(size), copy->size(), path));
        bytes = std::move(*copy);
    }
    // Read in the renderer's worker within its bounds: a file over them is
    // kept as it is and refused where it is drawn.
    Document = Halvorn::LoadPdfDocumentWithin(Halvorn::MakePdfBuffer(bytes), bytes.size());
    ClearPageList();
}

void hvnGraphFile::WriteRawData(wxOutputStream& stream)
{
    const Halvorn::PdfDocument::Buffer hold = Document.GetBuffer();
    stream.Write(hold.get(), static_cast<std::size_t>(Document.GetSize()));
}

void hvnGraphFile::WriteDataTo(wxOutputStream* stream)
{
    if (stream)
        WriteRawData(*stream);
}

wxString hvnGraphFile::GetCachePath() const
{
    const wxString hex = wxString::Format("%016llX", static_cast<unsigned long long>(ContentHash));
    const wxString folder = Owner ? Owner->GetExternalFilesFolder() : wxString();
    // Joined without a separator, so the folder has to end with its own; without an owner the path
    // is the bare file name.
    const wxString plain = folder + hex + ".pdf";
    const GlobalSettingsRecord& program = ProgramSettingsOf(Owner);
    if (!IsAdminMode(program.AdminFlags))
        return plain;
    // The hash 0123456789ABCDEF gives "012/0123456789ABCDEF.pdf".
    const wxString tail = hex.Left(3) + "/" + hex + ".pdf";
    for (const wxString& base : {folder, program.ExternalDataPath, program.ExternalDataTestPath})
        if (wxFileName::FileExists(base + tail))
            return base + tail;
    // Also reached when no copy exists at all, so a path returned is no proof of a file; Load
    // finds that out when it reads it.
    return plain;
}

// With placements 2, 3 and 5 and 4 given back, the answer is 4, then 6. A number above the largest
// is not reserved: until a placement is entered under it, the next call returns the same one.
std::int32_t hvnGraphFile::PopPage()
{
    if (!FreePages.empty()) {
        const std::int32_t page = FreePages.front();
        FreePages.pop_front();
        return page;
    }
    if (!Document.Placements.empty())
        return Document.Placements.rbegin()->first + 1;
    return 2;
}

// Each number is to be given back once; the list is not searched for it, and a second entry would
// hand the same page to two placements.
void hvnGraphFile::PushPage(std::int32_t page)
{
    Document.ErasePlacement(page);
    FreePages.push_back(page);
}

// Loading from a path sets ContentHashValid for an image and leaves it alone for a PDF. An image
// therefore keeps the hash of its source file, while a PDF whose hash is not yet valid gets that
// of the bytes really kept, which differs once a page was picked from several.
void hvnGraphFile::ComputeContentHash()
{
    if (ContentHashValid || !Owner || !Owner->GetSettings().GraphicsInFile)
        return;
    const Halvorn::PdfDocument::Buffer hold = Document.GetBuffer();
    ContentHash = Halvorn::PdfBuffers::Crc64Of(hold.get(), Document.GetSize());
    // The name follows the hash and has to be renewed with it.
    NameExternalCopy();
    ContentHashValid = true;
}

std::unique_ptr<hvnFreeFormFile> hvnGraphFiles::NewFile(Halvorn::PWCore::ElementPanel* owner)
{
    return std::make_unique<hvnGraphFile>(owner);
}

wxString hvnGraphFiles::GetDialogTitle() const
{
    return wxGetTranslation(wxString::FromUTF8("PDF-/Grafik-Datei auswählen"));
}

// The patterns match the image extensions Load looks for, and PDF. A file of another extension,
// picked under the second entry, is read as a PDF.
wxString hvnGraphFiles::GetFileFilter() const
{
    return wxGetTranslation("PDF- und Grafik-Dateien (*.pdf, *.jpg, *.jpeg, *.png, *.bmp, *.tif, *.tiff)|*.pdf;*.jpg;"
                            "*.jpeg;*.png;*.bmp;*.tif;*.tiff|Alle Dateien (*.*)|*");
}
