/*
 * Reads glyph outlines from a font file on demand and turns them into drawings or paths.
 * Construction loads just the index into glyphs_, ordered by code. DrawChar and GetCharPaths both
 * go through LoadGlyph, which finds the entry and has ReadOutline fetch its contours on first use;
 * success or failure is then kept in that entry. The file is opened anew for each read, so path_
 * must stay readable as long as new glyphs may be asked for. Sizes follow scale_, which
 * UpdateMetrics derives from Height, so a changed Height takes effect once that has run.
 */
#include "Font/SvgFont.h"

#include "Display/PenPartReplay.h"
#include "Font/PenPartConversion.h"
#include "Geometry/Deformation.h"
#include "Geometry/Transformation.h"
#include "Panel/Model/ContourRecords.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/RecordFields.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>

namespace {

// Code, advance and block offset take 4 bytes each and the offset in the block 2: 4 + 4 + 4 + 2 =
// 14.
constexpr std::size_t GlyphRecordSize = 14;
constexpr std::size_t FileHeadSize = 8;

// Up to count bytes of the file from the offset; fewer at its end, none when
// it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const wxString& path, std::uint64_t offset,
                                        std::size_t count = std::numeric_limits<std::size_t>::max())
{
    std::vector<std::uint8_t> bytes;
    if (!wxFileExists(path))
        return bytes;
    // wxWidgets would log a failed open or seek; here that is an ordinary result, which callers
    // recognise by too few bytes.
    const wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return bytes;
    const wxFileOffset length = file.Length();
    if (length < 0 || static_cast<std::uint64_t>(length) <= offset || !file.Seek(static_cast<wxFileOffset>(offset)))
        return bytes;
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, static_cast<std::uint64_t>(length) - offset)));
    // Read may deliver less than asked, so the second resize cuts the buffer to what arrived;
    // callers rely on its size.
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}

// |code|; -1 (no glyph) for the one code without an absolute value.
std::int32_t AbsoluteCode(std::int32_t code)
{
    // Negating the smallest value would overflow, as +2,147,483,648 has no 32-bit signed form.
    if (code == std::numeric_limits<std::int32_t>::min())
        return -1;
    return code < 0 ? -code : code;
}

} // namespace

TSVGFont::TSVGFont(const wxString& path, bool) : path_(path)
{
    LoadGlyphFile();
}

void TSVGFont::LoadGlyphFile()
{
    using namespace Halvorn::PWCore;
    glyphs_.clear();
    const std::vector<std::uint8_t> head = ReadFileBytes(path_, 0, FileHeadSize);
    if (head.size() < FileHeadSize || std::memcmp(head.data(), "PG10", 4) != 0)
        return;
    const auto indexOffset = GetLittleEndian<std::int32_t>(head.data() + 4);
    // The index section runs to the end of the file; an offset outside the
    // file leaves it empty.
    const std::vector<std::uint8_t> section =
        indexOffset < 0 ? std::vector<std::uint8_t>() : ReadFileBytes(path_, static_cast<std::uint64_t>(indexOffset));
    if (section.size() < 2 || section[0] != 'P' || section[1] != 'T')
        throw TLoadError(LoadErrorNotPanelFile);
    TCodeRead reader(section.data(), section.size());
    const auto count = static_cast<std::size_t>(reader.GetCount());
    // The count comes from the file: reserve no more than the section's
    // bytes could hold even when every record packed into one byte.
    glyphs_.reserve(std::min(count, section.size()));
    for (std::size_t k = 0; k < count; ++k) {
        std::uint8_t record[GlyphRecordSize];
        ReadExactly(reader, record, sizeof record);
        SvgGlyph& glyph = glyphs_.emplace_back();
        glyph.Code = GetLittleEndian<std::int32_t>(record);
        glyph.Advance = std::max(0, GetLittleEndian<std::int32_t>(record + 4));
        glyph.BlockOffset = GetLittleEndian<std::int32_t>(record + 8);
        glyph.OffsetInBlock = GetLittleEndian<std::uint16_t>(record + 12);
    }
    // Lookups are binary searches: a table out of code order is put in
    // order (equal codes keep their file order, the first is found).
    std::stable_sort(glyphs_.begin(), glyphs_.end(),
                     [](const SvgGlyph& a, const SvgGlyph& b) { return a.Code < b.Code; });
}

unsigned TSVGFont::GlyphIndex(std::int32_t code) const
{
    // This needs the ascending order that LoadGlyphFile leaves. With codes 65, 66, 66, 70 a search
    // for 66 gives index 1; one for 68 stops at 70, which differs, and throws.
    const auto found = std::lower_bound(glyphs_.begin(), glyphs_.end(), code,
                                        [](const SvgGlyph& glyph, std::int32_t wanted) { return glyph.Code < wanted; });
    if (found == glyphs_.end() || found->Code != code)
        throw Halvorn::KeyError(wxString(), wxString());
    return static_cast<unsigned>(found - glyphs_.begin());
}

bool TSVGFont::ReadOutline(SvgGlyph& glyph) const
{
    using namespace Halvorn::PWCore;
    if (glyph.BlockOffset < 0)
        return false;
    const std::vector<std::uint8_t> length = ReadFileBytes(path_, static_cast<std::uint64_t>(glyph.BlockOffset), 2);
    if (length.size() < 2)
        return false;
    // The two-byte length field limits a block to 65,535 bytes. The data follows it directly: with
    // BlockOffset 100 it starts at 102.
    const std::size_t blockSize = GetLittleEndian<std::uint16_t>(length.data());
    const std::vector<std::uint8_t> block =
        ReadFileBytes(path_, static_cast<std::uint64_t>(glyph.BlockOffset) + 2, blockSize);
    if (block.size() < blockSize)
        return false;
    try {
        TCodeRead reader(block.data(), block.size(), true);
        // The bytes before the outline are read into a throwaway buffer just to move the reader
        // forward to it.
        std::vector<std::uint8_t> skipped(static_cast<std::size_t>(glyph.OffsetInBlock));
        ReadExactly(reader, skipped.data(), skipped.size());
        // The contours go into a local list first, so a read that throws halfway leaves
        // glyph.Outline null and not half filled.
        auto outline = std::make_unique<Halvorn::PenPartList>();
        ReadContourData(reader, *outline);
        glyph.Outline = std::move(outline);
        return true;
    } catch (const Halvorn::Goof&) {
        return false;
    }
}

const SvgGlyph* TSVGFont::LoadGlyph(std::int32_t code)
{
    unsigned index = 0;
    try {
        index = GlyphIndex(code);
    } catch (const Halvorn::KeyError&) {
        return nullptr;
    }
    SvgGlyph& glyph = glyphs_[index];
    if (glyph.Outline)
        return &glyph;
    if (glyph.Unreadable)
        return nullptr;
    // Remembering the failure spares later calls the file access. Returned pointers aim into
    // glyphs_ and hold until LoadGlyphFile rebuilds the table.
    if (!ReadOutline(glyph)) {
        glyph.Unreadable = true;
        return nullptr;
    }
    return &glyph;
}

void TSVGFont::UpdateMetrics()
{
    // With Height 10,000 an advance of 3,565,200 units, half a text height, becomes 5,000.
    scale_ = Height / SvgFontUnitsPerHeight;
}

void TSVGFont::DrawChar(std::int32_t code)
{
    const SvgGlyph* glyph = LoadGlyph(AbsoluteCode(code));
    if (!glyph)
        return;
    // Without an area nothing is drawn, yet the pen still advances below.
    if (Area) {
        // The pen position is added to the offset the area already has. Putting the old offset
        // back keeps the shifts of successive glyphs from adding up.
        const TDrawArea::Point origin = Area->GetPreOffset();
        Area->SetPreOffset(TDrawArea::Point(origin.x + static_cast<long>(PenX), origin.y + static_cast<long>(PenY)));
        DrawPenPartListsScaled(*glyph->Outline, *Area, scale_);
        Area->SetPreOffset(origin);
    }
    PenX += glyph->Advance * scale_;
}

std::vector<Halvorn::Path> TSVGFont::GetCharPaths(std::int32_t code, const TDrawArea::Point& start,
                                                  TDrawArea::Point& end)
{
    std::vector<Halvorn::Path> paths;
    const SvgGlyph* glyph = LoadGlyph(AbsoluteCode(code));
    if (!glyph)
        return paths;
    const Halvorn::Transformation placing(Halvorn::DeformationInfo(1e-10, 0.0, scale_, scale_, 0.0),
                                          {start.x / 1000.0, start.y / 1000.0});
    for (const Halvorn::PenStroke& stroke : glyph->Outline->strokes)
        if (!stroke.parts.empty())
            paths.push_back(Halvorn::TransformPath(placing, Halvorn::PWCore::PenPartsToPath(stroke)));
    // The end is counted from start and PenX stays as it is. With start x 1,000 and a scaled
    // advance of 5,000.9 the end x is 6,000.
    end = TDrawArea::Point(start.x + static_cast<long>(glyph->Advance * scale_), start.y);
    return paths;
}
