/*
 * Decodes the two kinds of order line from their records. Each constructor reads a fixed block,
 * picks numbers from it by byte offset, then reads the texts that follow, whose lengths stand in
 * the block. The order of the ReadText calls is therefore the file layout and must not change. A
 * read error leaves the constructor as an exception, so no half-read line reaches the order.
 */
#include "PWOrder/OrderLines.h"

#include "PWOrder/OrderRecordSource.h"

#include "Panel/Model/RecordFields.h"
#include "Support/Goof.h"

#include <array>

#include <wx/filename.h>

using Halvorn::PWCore::GetLittleEndian;

namespace {

std::int32_t Int32At(const std::uint8_t* record, std::size_t offset)
{
    return GetLittleEndian<std::int32_t>(record + offset);
}

std::int16_t Int16At(const std::uint8_t* record, std::size_t offset)
{
    return GetLittleEndian<std::int16_t>(record + offset);
}

// A stored 0 means the default.
std::int32_t ValueD(std::int32_t stored)
{
    return stored == 0 ? 100000 : stored;
}

} // namespace

TFile::TFile(OrderRecordSource& source) : TFile()
{
    std::array<std::uint8_t, 612> record;
    source.Read(record.data(), record.size());
    const std::uint8_t* r = record.data();
    FileValue1 = Int32At(r, 2);
    FileValue2 = Int32At(r, 6);
    FileValue3 = Int32At(r, 10);
    FileValue4 = Int32At(r, 14);
    FileValue5 = Int32At(r, 18);
    Quantity = Int32At(r, 24);
    ValueA = Int32At(r, 28);
    ValueC = Int32At(r, 32);
    Status = Int32At(r, 36);
    FileWideValue = GetLittleEndian<std::int64_t>(r + 40);
    FileValue7 = Int32At(r, 48);
    Options = Int32At(r, 56);
    ValueB = Int32At(r, 60);
    // The leading :: selects the helper function; inside the class the bare name means the field.
    ValueD = ::ValueD(Int32At(r, 64));
    FileValue6 = Int32At(r, 68);
    // The lengths of Path and ReportText are 16-bit numbers, that of Text a 32-bit one.
    Path = source.ReadText(Int16At(r, 0));
    ReportText = source.ReadText(Int16At(r, 22));
    Text = source.ReadText(Int32At(r, 52));
    // Options 3 sets both flags; the default 8 would set neither.
    FlagB = (Options & 1) != 0;
    FlagA = (Options & 2) != 0;
    // The last 512 bytes of the block, cut at the first NUL.
    FixedText = Latin1Text(r + 100, 512);
}

wxString TFile::GetFileName() const
{
    return wxFileName(Path, wxPATH_DOS).GetFullName();
}

std::int32_t TFile::Masked(std::int32_t value) const
{
    // Bit value 2 is tested first and wins: Status 3 gives -10000, not -20000. GetReportText keeps
    // the same order, so numbers and text are masked alike.
    if (Status & 2)
        return -10000;
    if (Status & 1)
        return -20000;
    return value;
}

wxString TFile::GetReportText() const
{
    if (Status & 2)
        return wxString('x', 14);
    if (Status & 1)
        return wxString('?', 14);
    return ReportText;
}

TOtherItem::TOtherItem(OrderRecordSource& source) : TOtherItem()
{
    std::array<std::uint8_t, 94> record;
    source.Read(record.data(), record.size());
    const std::uint8_t* r = record.data();
    Quantity = Int32At(r, 20);
    ValueA = Int32At(r, 24);
    ValueC = Int32At(r, 28);
    Status = Int32At(r, 32);
    Options = Int32At(r, 36);
    ValueB = Int32At(r, 46);
    ValueD = ::ValueD(Int32At(r, 50));
    Text = source.ReadText(Int16At(r, 40));
    SecondText = source.ReadText(Int16At(r, 42));
    const std::int16_t entries = Int16At(r, 44);
    // Zero entries are valid and leave Parameters empty.
    if (entries < 0)
        throw Halvorn::IOError("a negative number of parameter entries");
    for (std::int16_t i = 0; i < entries; ++i) {
        std::array<std::uint8_t, 14> entry;
        source.Read(entry.data(), entry.size());
        // Values are stored in thousandths: 2500 becomes 2.5. Six of the entry's 14 bytes are
        // used, but the whole entry is read to reach the next one.
        Parameters[Int16At(entry.data(), 0)] = Int32At(entry.data(), 2) / 1000.0;
    }
    // Replaced numbers are exchanged while loading, so ArticleNo holds "KNB-10A" for a stored
    // "KNB-10".
    ArticleNo = MapArticleNo(Latin1Text(r, 20));
}

wxString MapArticleNo(const wxString& articleNo)
{
    // Catalogue numbers that were replaced by newer articles.
    static const struct {
        const char* old;
        const char* successor;
    } replaced[] = {
        {"KNB-10", "KNB-10A"},
        {"KNB-14", "KNB-14A"},
        {"BSH-M3", "BSH-M3-2"},
        {"FSC-40", "FSC-40N"},
    };
    // One pass without repetition: a successor is not looked up again.
    for (const auto& r : replaced)
        if (articleNo == r.old)
            return r.successor;
    return articleNo;
}
