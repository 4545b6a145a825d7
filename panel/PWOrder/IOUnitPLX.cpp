/*
 * Reads binary "PA20" order files into a list of lines, in either of two modes. Load and LoadPLX
 * set the mode flags and then share ReadRecords, which checks the magic and loops over the record
 * heads. ReadRecord decodes one body by its type, appending lines and text or setting header
 * values. The loop has no resynchronisation, so the source must stand exactly behind a body when
 * ReadRecord returns. Embedded panel files pass through ExtractFile, which consumes their bytes
 * even when nothing is written.
 */
#include "PWOrder/IOUnitPLX.h"

#include "PWOrder/OrderRecordSource.h"

#include "Panel/Model/RecordFields.h"
#include "Panel/Model/StreamScrambling.h"
#include "Support/Goof.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

using Halvorn::PWCore::GetLittleEndian;

void TAuftrag::RemoveLine(std::size_t index)
{
    if (index < Lines.size())
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(index));
}

void TAuftrag::RemoveLines(std::size_t first, std::size_t last)
{
    // An empty list also returns here, so Lines.size() - 1 below cannot wrap around.
    if (first > last || first >= Lines.size())
        return;
    last = std::min(last, Lines.size() - 1);
    // erase takes an exclusive end, hence the + 1. With five lines, RemoveLines(3, 9) clips last
    // to 4 and erases positions 3 and 4.
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(first),
                Lines.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

IOUnitPLX::IOUnitPLX(const wxString& path, bool keepOriginalNames)
    : TAuftrag(path), Path(path), KeepOriginalNames(keepOriginalNames)
{
    const wxFileName name(path);
    // The trailing separator is needed because ExtractFile appends the entry name directly. On
    // Windows "C:\jobs\a.plx" gives "C:\jobs\a\".
    Folder = name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) + name.GetName() + wxFileName::GetPathSeparator();
}

void IOUnitPLX::Load()
{
    // Both flags are set anew because an earlier LoadPLX on the same object may have changed them.
    // Lines and TextLines are not cleared: records read now are appended.
    SkipExtraction = false;
    EmbeddedFiles = false;
    ReadRecords();
}

void IOUnitPLX::LoadPLX(bool skipExtraction)
{
    SkipExtraction = skipExtraction;
    EmbeddedFiles = true;
    if (!wxFileName::FileExists(Path))
        return;
    try {
        ReadRecords();
    } catch (const Halvorn::Goof& error) {
        // Damage inside the record loop is already logged by ReadRecords; this catches what gets
        // past its handler.
        wxLogError("Reading the order file \"%s\" failed: %s", Path, error.Message());
    } catch (const std::exception& error) {
        wxLogError("Reading the order file \"%s\" failed: %s", Path, error.what());
    }
}

void IOUnitPLX::ReadRecords()
{
    wxFileInputStream file(FileName);
    if (!file.IsOk())
        return;
    OrderRecordSource source(file);
    std::array<std::uint8_t, 8> head;
    // Tested before reading because Read would throw on a shorter file, and the handler for
    // damaged files starts further down.
    if (source.Left() < head.size())
        return;
    source.Read(head.data(), head.size());
    if (std::memcmp(head.data(), "PA20", 4) != 0)
        return;
    // Reset once the magic fits: an order file without a type-2 record ends with 0 in both, while
    // a rejected file leaves the class defaults (ExtraValue2 is 7).
    ExtraValue1 = 0;
    ExtraValue2 = 0;
    // The count is signed; a zero or negative one leaves the loop without a pass.
    const std::int32_t count = GetLittleEndian<std::int32_t>(head.data() + 4);
    try {
        // A count larger than the file can hold ends with the data.
        for (std::int32_t i = 0; i < count && source.Left() > 0; ++i) {
            std::array<std::uint8_t, Halvorn::PWCore::RecordHeaderSize> record;
            source.Read(record.data(), record.size());
            // The type is the first two bytes of the head and the block length the next four. Of
            // the types, 4 alone uses that length; the others have fixed sizes or carry their own
            // counts.
            ReadRecord(source, GetLittleEndian<std::uint16_t>(record.data()),
                       GetLittleEndian<std::int32_t>(record.data() + 2));
        }
    } catch (const Halvorn::IOError& error) {
        // The handler stands outside the loop, since after a failed record the start of the next
        // one is unknown.
        wxLogError("The order file \"%s\" is damaged (%s); %zu lines were read.", FileName, error.Message(),
                   Lines.size());
    }
}

void IOUnitPLX::ReadRecord(OrderRecordSource& source, std::uint16_t type, std::int32_t blockLength)
{
    switch (type) {
    case 0: {
        std::array<std::uint8_t, 112> r;
        source.Read(r.data(), r.size());
        const std::int32_t length1 = GetLittleEndian<std::int32_t>(r.data() + 16);
        const std::int32_t length2 = GetLittleEndian<std::int32_t>(r.data() + 20);
        // The texts follow the 112 bytes in this order. Both are read before any member is
        // assigned, so a record that breaks off here leaves the header values as they were.
        const wxString text1 = source.ReadText(length1);
        const wxString text2 = source.ReadText(length2);
        HeaderValue1 = GetLittleEndian<std::int16_t>(r.data());
        HeaderValue2 = GetLittleEndian<std::int16_t>(r.data() + 4);
        HeaderValue3 = GetLittleEndian<std::int16_t>(r.data() + 6);
        HeaderValue4 = GetLittleEndian<std::int32_t>(r.data() + 8);
        HeaderValue5 = GetLittleEndian<std::int32_t>(r.data() + 12);
        HeaderValue6 = GetLittleEndian<std::int32_t>(r.data() + 24);
        HeaderValue7 = GetLittleEndian<std::int32_t>(r.data() + 28);
        HeaderText1 = text1;
        HeaderText2 = text2;
        break;
    }
    case 1: {
        auto line = std::make_unique<TFile>(source);
        std::int32_t length = 0;
        // The byte count is present in the embedded form alone. Reading it in the other mode would
        // swallow the start of the next record's head.
        if (EmbeddedFiles) {
            std::array<std::uint8_t, 4> count;
            source.Read(count.data(), count.size());
            length = GetLittleEndian<std::int32_t>(count.data());
            // Thrown before the line is added, so a line with a bad count does not appear in
            // Lines.
            if (length < 0)
                throw Halvorn::IOError("a panel file of negative length");
        }
        // The object stays where it is when the pointer moves into Lines, so this reference
        // remains valid while line itself becomes null.
        const TFile& added = *line;
        // Must come before EntryName, which numbers by Lines.size(): the first line then gives
        // "001.plw". Lines of type 3 count too, so a panel file after one of them is "002.plw".
        Lines.push_back(std::move(line));
        if (EmbeddedFiles)
            ExtractFile(source, length, EntryName(added));
        break;
    }
    case 2: {
        std::array<std::uint8_t, 50> r;
        source.Read(r.data(), r.size());
        const wxString text = source.ReadText(GetLittleEndian<std::int16_t>(r.data() + 8));
        ExtraValue1 = GetLittleEndian<std::int32_t>(r.data());
        ExtraValue2 = GetLittleEndian<std::int32_t>(r.data() + 4);
        ExtraText = text;
        break;
    }
    case 3:
        Lines.push_back(std::make_unique<TOtherItem>(source));
        break;
    case 4: {
        // Checked before the vector is allocated, so a damaged length cannot request more memory
        // than the file has bytes left.
        if (blockLength < 0 || static_cast<std::uint64_t>(blockLength) > source.Left())
            throw Halvorn::IOError("a text block beyond the end of the file");
        std::vector<std::uint8_t> block(static_cast<std::size_t>(blockLength));
        source.Read(block.data(), block.size());
        // Every block is scrambled from the tables' first bytes.
        Halvorn::PWCore::StreamScrambler().Apply(block.data(), block.size());
        // The text ends at the first NUL of the unscrambled block. BlockText keeps the last block,
        // while TextLines collects the lines of successive blocks.
        BlockText = Latin1Text(block.data(), block.size());
        std::size_t start = 0;
        // Text after the last newline is added even when empty: "a\nb\n" gives "a", "b" and "",
        // and an empty block gives one empty line.
        for (;;) {
            const std::size_t end = BlockText.find('\n', start);
            if (end == wxString::npos) {
                TextLines.push_back(BlockText.substr(start));
                break;
            }
            TextLines.push_back(BlockText.substr(start, end - start));
            start = end + 1;
        }
        break;
    }
    default:
        break; // only its head
    }
}

wxString IOUnitPLX::EntryName(const TFile& line) const
{
    if (KeepOriginalNames) {
        // A stored name that is no file name would write onto the folder
        // or beside it.
        const wxString name = line.GetFileName();
        // GetFileName has already cut the folders, so "D:\x\front.plw" arrives as "front.plw"; the
        // rejected names fall through to the number.
        if (!name.empty() && name != "." && name != "..")
            return name;
    }
    // Three digits are the minimum width; position 1000 gives "1000.plw".
    return wxString::Format("%03d.plw", static_cast<int>(Lines.size()));
}

void IOUnitPLX::ExtractFile(OrderRecordSource& source, std::int64_t length, const wxString& name)
{
    const std::uint64_t count = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    // Bytes that are not written must still be read, because the next record's head follows them.
    // Copy is used rather than Skip because it ends quietly at the end of the data instead of
    // throwing.
    const auto drop = [](const std::uint8_t*, std::size_t) {};
    if (SkipExtraction) {
        source.Copy(count, drop);
        return;
    }
    // Mkdir without the full-path flag makes the last folder level alone; the folder above it must
    // exist.
    if (!wxFileName::DirExists(Folder) && !wxFileName::Mkdir(Folder, 0777)) {
        wxLogError("##Error: Couldn't create directory: %s!", Folder);
        source.Copy(count, drop);
        return;
    }
    wxFileOutputStream out(Folder + name);
    // Copy goes on feeding pieces after a failed open or write, which keeps the source in step. A
    // length of 0 leaves an empty file.
    source.Copy(count, [&out](const std::uint8_t* bytes, std::size_t size) {
        if (out.IsOk())
            out.Write(bytes, size);
    });
    out.Close();
}
