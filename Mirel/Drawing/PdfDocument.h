// A PDF held in memory as the drawing output uses it: the bytes in a buffer
// that every copy shares (its reference count changes atomically, so a
// rendering worker may hold a copy), the size of page 1, the placements of
// page 1 as further pages, their placed sizes, the document's flags and
// the names of its fonts.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/string.h>

namespace Halvorn {

// How page 1 is shown as a further page: cropped on each side (points),
// scaled, mirrored in x and turned.
struct PdfPlacement {
    double CropLeft = 0.0;
    double CropTop = 0.0;
    double CropBottom = 0.0;
    double CropRight = 0.0;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    bool Mirror = false;
    // Radians, counter-clockwise.
    double Rotation = 0.0;
};

// Millimetres per point.
inline constexpr double MillimetresPerPoint = 0.35277777777;

class PdfDocument {
public:
    // The shared bytes.
    using Buffer = std::shared_ptr<const std::uint8_t[]>;

    // No bytes, size 0, empty tables.
    PdfDocument() = default;

    // The document of the bytes (kept by reference): the size of page 1 in
    // millimetres (its media box, the sides exchanged for a page turned by
    // a quarter or three quarters), the names of its fonts, whether page 1
    // uses only embedded or standard fonts, whether the file is free of
    // transparency, and the lowest resolution of its images. Throws
    // nothing: for bytes the PDF library cannot read (broken or cut short)
    // the page size is (0, 0), the font list empty, the fonts usable, the
    // file free of transparency and the resolutions 0.
    static PdfDocument Load(Buffer bytes, std::uint64_t size);
    // The document of the bytes (kept by reference) with nothing read: its
    // facts as for bytes the library cannot read, for the caller to set
    // from a reading elsewhere.
    static PdfDocument Unread(Buffer bytes, std::uint64_t size);

    // A copy of the source (the same bytes) whose page 1 has the placement
    // and placed size of the source's page. Throws Halvorn::ValueError "No
    // placement for target page N" when the source has no placement or no
    // placed size for the page.
    static PdfDocument CopyForKey(const PdfDocument& source, std::int32_t page);

    // Removes the placement (and its placed size) under the page number;
    // nothing when there is none.
    void ErasePlacement(std::int32_t page);
    // Keeps the placement under the page number with its placed size: page
    // 1 less the crops, scaled, as the box of it turned (millimetres; the
    // mirror changes no size). Whether the placement differs from the one
    // kept before, value for value and bit for bit (0.0 is not -0.0); true
    // for a page that had none.
    bool SetPlacement(std::int32_t page, const PdfPlacement& placement);
    // The placed size of the page; an entry (0, 0) is made for a page that
    // has none.
    Point<double, 0u> GetPlacedSize(std::int32_t page) { return PlacedSizes[page]; }

    // A hash of the buffer's address and every placement in ascending page
    // number (crops, scales, mirror and rotation; a zero of either sign
    // counts alike). Page numbers, page and placed sizes do not take part.
    std::uint64_t Hash() const;

    const Buffer& GetBuffer() const { return bytes_; }
    const std::uint8_t* GetBytes() const { return bytes_.get(); }
    std::uint64_t GetSize() const { return size_; }

    // Page 1 in millimetres.
    Point<double, 0u> PageSize;
    // The placements of page 1 by page number (2 and above).
    std::map<std::int32_t, PdfPlacement> Placements;
    // The placed sizes in millimetres, keyed the same way.
    std::map<std::int32_t, Point<double, 0u>> PlacedSizes;
    std::uint8_t Flags = 0;
    // False when the file draws anything partly transparent (opacity below
    // 1, a soft mask or a blend mode other than normal).
    bool FreeOfTransparency = true;
    std::vector<wxString> Fonts;
    // False when page 1 uses a font that is neither embedded nor one of the
    // 14 standard fonts.
    bool FontsUsable = true;
    // The lowest horizontal and vertical resolution (dots per inch) of the
    // images page 1 draws; 0 when it draws none.
    double MinResolutionX = 0.0;
    double MinResolutionY = 0.0;

private:
    Buffer bytes_;
    std::uint64_t size_ = 0;
};

// The hash step seed ^ (value + 0x9e3779b9 + (seed << 6) + (seed >> 2)).
std::uint64_t CombineHash(std::uint64_t seed, std::uint64_t value);
// What a double gives to a hash: 0 for 0.0 and -0.0, else the standard
// hash of its bytes.
std::uint64_t HashOfDouble(double value);

// Bytes copied into a new shared buffer.
PdfDocument::Buffer MakePdfBuffer(const std::vector<std::uint8_t>& bytes);

} // namespace Halvorn
