/*
 * Gathers the facts of a PDF from its bytes, through poppler and the project's own readers, and
 * keeps page 1's placements with the sizes they take up. Placements and PlacedSizes are changed in
 * step, and CopyForKey counts on finding a page in both. Copies share the byte buffer, whose
 * address is also what Hash identifies the document by.
 */
#include "Drawing/PdfDocument.h"

#include "Drawing/PdfImageResolution.h"
#include "Drawing/PdfTransparency.h"
#include "Paths/PdfPageSizer.h"
#include "Support/Goof.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include <poppler-document.h>
#include <poppler-font.h>

namespace Halvorn {

namespace {

// The 14 fonts every PDF reader has.
bool IsStandardFont(const std::string& name)
{
    // Names are compared whole and by case, so a variant spelling such as "Helvetica,Bold" is not
    // taken for a standard font.
    static const char* const standard[] = {
        "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
        "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
        "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
        "Symbol",      "ZapfDingbats"};
    for (const char* font : standard)
        if (name == font)
            return true;
    return false;
}

} // namespace

PdfDocument PdfDocument::Load(Buffer bytes, std::uint64_t size)
{
    PdfDocument document;
    document.bytes_ = std::move(bytes);
    document.size_ = size;
    // Poppler takes the length as an int, hence the upper limit. The early return leaves every
    // fact at its default, though the bytes are already kept.
    if (!document.bytes_ || size == 0 || size > static_cast<std::uint64_t>(INT_MAX))
        return document;
    document.PageSize = PdfPageSizer::PageSize(document.bytes_.get(), size, 1, false);
    const std::unique_ptr<poppler::document> parsed(poppler::document::load_from_raw_data(
        reinterpret_cast<const char*>(document.bytes_.get()), static_cast<int>(size)));
    if (parsed)
        for (const poppler::font_info& font : parsed->fonts())
            document.Fonts.push_back(wxString::FromUTF8(font.name()));
    if (parsed && parsed->pages() > 0) {
        // The iterator starts at page index 0 and is advanced once, so only page 1 decides
        // FontsUsable, while Fonts above lists those of the whole document.
        const std::unique_ptr<poppler::font_iterator> fonts(parsed->create_font_iterator(0));
        if (fonts && fonts->has_next())
            for (const poppler::font_info& font : fonts->next())
                if (!font.is_embedded() && !IsStandardFont(font.name()))
                    document.FontsUsable = false;
    }
    // This and the transparency check read the raw bytes themselves, so they run even when poppler
    // could not parse the file.
    const Point<double, 0u> resolution = LowestImageResolution(document.bytes_.get(), size);
    document.MinResolutionX = resolution.x;
    document.MinResolutionY = resolution.y;
    document.FreeOfTransparency = !PdfUsesTransparency(document.bytes_.get(), size);
    return document;
}

PdfDocument PdfDocument::Unread(Buffer bytes, std::uint64_t size)
{
    PdfDocument document;
    document.bytes_ = std::move(bytes);
    document.size_ = document.bytes_ ? size : 0;
    return document;
}

PdfDocument PdfDocument::CopyForKey(const PdfDocument& source, std::int32_t page)
{
    const auto placement = source.Placements.find(page);
    const auto placed = source.PlacedSizes.find(page);
    if (placement == source.Placements.end() || placed == source.PlacedSizes.end())
        throw ValueError(wxString::Format("No placement for target page %d", page));
    // The copy keeps the source's other placements as well: for page 3 the result has the same
    // placement under 1 and under 3, and an earlier entry for 1 is replaced.
    PdfDocument copy = source;
    copy.Placements[1] = placement->second;
    copy.PlacedSizes[1] = placed->second;
    return copy;
}

void PdfDocument::ErasePlacement(std::int32_t page)
{
    Placements.erase(page);
    PlacedSizes.erase(page);
}

namespace {

// Unlike ==, this finds a NaN equal to itself when the bits match, so setting the same placement
// twice counts as no change.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Goes field by field because the padding after Mirror has no defined value. A field added to
// PdfPlacement has to be added here and in Hash.
bool SamePlacement(const PdfPlacement& a, const PdfPlacement& b)
{
    return SameBits(a.CropLeft, b.CropLeft) && SameBits(a.CropTop, b.CropTop) && SameBits(a.CropBottom, b.CropBottom) &&
           SameBits(a.CropRight, b.CropRight) && SameBits(a.ScaleX, b.ScaleX) && SameBits(a.ScaleY, b.ScaleY) &&
           a.Mirror == b.Mirror && SameBits(a.Rotation, b.Rotation);
}

} // namespace

bool PdfDocument::SetPlacement(std::int32_t page, const PdfPlacement& placement)
{
    const auto found = Placements.find(page);
    // An unchanged placement also leaves its placed size alone. That size comes from PageSize at
    // the time of the call, so PageSize has to be set beforehand.
    if (found != Placements.end() && SamePlacement(found->second, placement))
        return false;
    Placements[page] = placement;
    // PageSize is in millimetres and the crops in points, so the page is converted first: 210 mm
    // is about 595.3 points, and crops of 50 in all with scale 0.5 leave about 272.6.
    const double w = (PageSize.x / MillimetresPerPoint - placement.CropRight - placement.CropLeft) * placement.ScaleX;
    const double h = (PageSize.y / MillimetresPerPoint - placement.CropBottom - placement.CropTop) * placement.ScaleY;
    const double c = std::cos(placement.Rotation);
    const double s = std::sin(placement.Rotation);
    // The upright box around the turned rectangle: 200 by 100 points at a quarter turn gives 100
    // by 200. The absolute values keep the sides positive at any angle.
    PlacedSizes[page] = Point<double, 0u>((std::fabs(w * c) + std::fabs(h * s)) * MillimetresPerPoint,
                                          (std::fabs(w * s) + std::fabs(h * c)) * MillimetresPerPoint);
    return true;
}

std::uint64_t CombineHash(std::uint64_t seed, std::uint64_t value)
{
    // The added constant makes even a zero value change a zero seed, and since the seed is shifted
    // in, the order of the values matters.
    return seed ^ (value + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}

std::uint64_t HashOfDouble(double value)
{
    return value == 0.0 ? 0u : static_cast<std::uint64_t>(std::hash<double>()(value));
}

std::uint64_t PdfDocument::Hash() const
{
    // Equal bytes in two separate buffers hash differently, and the result means nothing once the
    // buffer is gone or in another process.
    std::uint64_t seed = CombineHash(0, reinterpret_cast<std::uintptr_t>(bytes_.get()));
    for (const auto& [page, p] : Placements) {
        // Each placement is hashed from 0 on its own and then folded into the seed as one value.
        std::uint64_t placement = 0;
        for (double value : {p.CropBottom, p.CropLeft, p.CropRight, p.CropTop, p.ScaleX, p.ScaleY})
            placement = CombineHash(placement, HashOfDouble(value));
        placement = CombineHash(placement, p.Mirror ? 1u : 0u);
        placement = CombineHash(placement, HashOfDouble(p.Rotation));
        seed = CombineHash(seed, placement);
    }
    return seed;
}

PdfDocument::Buffer MakePdfBuffer(const std::vector<std::uint8_t>& bytes)
{
    // Empty input still gets one byte of storage, left unset. The buffer does not know its length,
    // so callers carry the size separately.
    std::shared_ptr<std::uint8_t[]> buffer(new std::uint8_t[bytes.empty() ? 1 : bytes.size()]);
    if (!bytes.empty())
        std::memcpy(buffer.get(), bytes.data(), bytes.size());
    return buffer;
}

} // namespace Halvorn
