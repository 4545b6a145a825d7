/*
 * Recognises PNG, JPEG, BMP and TIFF data by its leading bytes and gives the image count, the
 * announced size, the facts or the pixels. The public functions ask KindOf first and then take one
 * of two ways: TIFF goes through OpenTiff, where libtiff reads the caller's vector by callbacks,
 * and the other kinds go through HeaderSize and, where pixels are needed, LoadWxImage.
 * ReadImageFacts and DecodeImage hold the announced size against CheckBudget before a decoder
 * allocates its pixels. An oversized picture or exhausted memory during decoding ends in
 * ImageSizeError.
 */
#include "Panel/Objects/GraphicsImages.h"

#include "Support/Goof.h"
#include "Support/ImageHandlers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include <tiffio.h>

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace Halvorn::PWCore {

namespace {

enum class Kind {
    Unknown,
    Png,
    Jpeg,
    Bmp,
    Tiff
};

// Looks at the signature alone, so a match says nothing about the rest of the data. Each length
// test stands before its comparison to keep short or empty vectors from being read past their end.
Kind KindOf(const std::vector<std::uint8_t>& b)
{
    if (b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
        return Kind::Png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return Kind::Jpeg;
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M')
        return Kind::Bmp;
    // TIFF comes in two byte orders: II stores the number 42 ('*') low byte first, MM high byte
    // first. The count of 4 takes memcmp past the embedded zero.
    if (b.size() >= 4 && (std::memcmp(b.data(), "II*\0", 4) == 0 || std::memcmp(b.data(), "MM\0*", 4) == 0))
        return Kind::Tiff;
    return Kind::Unknown;
}

std::uint32_t Be32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Where the JPEG's first start-of-frame marker stands, with the nine bytes
// after it in the file; none when the markers before it run out first.
std::optional<std::size_t> JpegFrameAt(const std::vector<std::uint8_t>& b)
{
    std::size_t i = 2;
    // The bound keeps b[i + 9], the last byte HeaderBits reads from the result, inside the vector.
    while (i + 9 < b.size()) {
        if (b[i] != 0xFF) {
            ++i;
            continue;
        }
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions), which share the range.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return i;
        // These markers stand alone; the two bytes after them are not a length.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, hence the extra 2: FF E0 00 10
        // at index 2 leads to 2 + 2 + 16 = 20. Even a length of 0 moves on, so the loop ends.
        i += 2 + (static_cast<std::size_t>(b[i + 2]) << 8 | b[i + 3]);
    }
    return std::nullopt;
}

// The bits per pixel the header gives; 0 when it cannot be found.
std::int32_t HeaderBits(Kind kind, const std::vector<std::uint8_t>& b)
{
    switch (kind) {
    case Kind::Png: {
        // IHDR: bit depth at 24, colour type at 25.
        if (b.size() < 26)
            return 0;
        // Samples per pixel by colour type: grey, none, RGB, palette index, grey with alpha, none,
        // RGB with alpha. Depth 8 with type 6 gives 8 * 4 = 32; the undefined types 1 and 5 give
        // 0.
        static const std::int32_t channels[] = {1, 0, 3, 1, 2, 0, 4};
        const std::uint8_t type = b[25];
        return type < 7 ? b[24] * channels[type] : 0;
    }
    case Kind::Jpeg: {
        // The first start-of-frame marker: precision and components.
        const std::optional<std::size_t> i = JpegFrameAt(b);
        // Two marker bytes and two length bytes come first, then the precision at 4 and the
        // component count at 9. Precision 8 with three components gives 24.
        return i ? b[*i + 4] * b[*i + 9] : 0;
    }
    case Kind::Bmp:
        return b.size() >= 30 ? b[28] | b[29] << 8 : 0;
    default:
        return 0;
    }
}

std::uint32_t Le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

[[noreturn]] void TooLarge(std::uint64_t width, std::uint64_t height)
{
    throw ImageSizeError(wxString::Format(
        wxGetTranslation(wxString::FromUTF8("Das Bild ist zu groß: %llu × %llu Bildpunkte. Aufgenommen werden Bilder "
                                            "bis %d × %d Bildpunkte und %d MB entpackt.")),
        static_cast<unsigned long long>(width), static_cast<unsigned long long>(height), MaxImageSide, MaxImageSide,
        static_cast<int>(MaxImageBytes / 1000000)));
}

[[noreturn]] void OutOfMemory()
{
    throw ImageSizeError(wxGetTranslation(
        wxString::FromUTF8("Zum Verarbeiten der Grafikdatei steht nicht genügend Hauptspeicher zur Verfügung.")));
}

// Throws ImageSizeError when the size is over the budget.
void CheckBudget(std::uint64_t width, std::uint64_t height)
{
    // The sides are tested first, so the product is at most 20000 * 20000 * 4 and cannot wrap.
    // Both limits matter: 20000 by 5000 needs exactly 400000000 bytes and passes, 20000 by 5001 is
    // refused. A side of 0 passes.
    if (width > static_cast<std::uint64_t>(MaxImageSide) || height > static_cast<std::uint64_t>(MaxImageSide) ||
        width * height * 4u > MaxImageBytes)
        TooLarge(width, height);
}

// The width and height a PNG, JPEG or BMP header announces; none when it
// cannot be found. A BMP without compression whose rows need more bytes
// than the file holds counts as broken (none).
std::optional<std::pair<std::uint64_t, std::uint64_t>> HeaderSize(Kind kind, const std::vector<std::uint8_t>& b)
{
    switch (kind) {
    case Kind::Png:
        // IHDR: width at 16, height at 20.
        if (b.size() < 24)
            return std::nullopt;
        return std::pair<std::uint64_t, std::uint64_t>(Be32(b.data() + 16), Be32(b.data() + 20));
    case Kind::Jpeg: {
        // The first start-of-frame marker: height at 5, width at 7.
        const std::optional<std::size_t> i = JpegFrameAt(b);
        if (!i)
            return std::nullopt;
        return std::pair<std::uint64_t, std::uint64_t>(static_cast<std::uint64_t>(b[*i + 7]) << 8 | b[*i + 8],
                                                       static_cast<std::uint64_t>(b[*i + 5]) << 8 | b[*i + 6]);
    }
    case Kind::Bmp: {
        // The file header (14 bytes), then an info header of at least 12.
        if (b.size() < 26)
            return std::nullopt;
        // The info header's own size tells its layout: 12 is the old form with 16-bit sides,
        // anything else is read as the longer form with signed 32-bit sides.
        const std::uint32_t infoSize = Le32(b.data() + 14);
        std::uint64_t width = 0, height = 0, bits = 0, compression = 0;
        if (infoSize == 12) {
            width = static_cast<std::uint64_t>(b[18] | b[19] << 8);
            height = static_cast<std::uint64_t>(b[20] | b[21] << 8);
            bits = b.size() >= 26 ? static_cast<std::uint64_t>(b[24] | b[25] << 8) : 0;
        } else {
            if (b.size() < 34)
                return std::nullopt;
            const auto w = static_cast<std::int32_t>(Le32(b.data() + 18));
            const auto h = static_cast<std::int32_t>(Le32(b.data() + 22));
            // A negative height marks rows stored from the top down, so only the magnitude counts.
            // Widening before the negation gives 2147483648 for the lowest 32-bit value, which has
            // no positive 32-bit counterpart.
            width =
                w < 0 ? 0u - static_cast<std::uint64_t>(static_cast<std::int64_t>(w)) : static_cast<std::uint64_t>(w);
            height =
                h < 0 ? 0u - static_cast<std::uint64_t>(static_cast<std::int64_t>(h)) : static_cast<std::uint64_t>(h);
            bits = static_cast<std::uint64_t>(b[28] | b[29] << 8);
            compression = Le32(b.data() + 30);
        }
        // Comes before the row arithmetic: with a width of at most 20000 and at most 65535 bits,
        // the products below stay far inside 64 bits.
        CheckBudget(width, height);
        // Without compression (or with bit fields) every row is stored.
        if (compression == 0 || compression == 3) {
            const std::uint64_t offset = Le32(b.data() + 10);
            // Rows are padded to four bytes: 10 pixels of 24 bits make (240 + 31) / 32 * 4 = 32
            // bytes.
            const std::uint64_t row = (width * bits + 31u) / 32u * 4u;
            // The offset is tested first because the unsigned subtraction would wrap for an offset
            // past the end.
            if (offset > b.size() || row * height > b.size() - offset)
                return std::nullopt;
        }
        return std::pair<std::uint64_t, std::uint64_t>(width, height);
    }
    default:
        return std::nullopt;
    }
}

// libtiff over the bytes in memory.
struct TiffMemory {
    // Borrowed, not owned: the vector must outlive the TIFF opened over it.
    const std::vector<std::uint8_t>* bytes;
    toff_t position = 0;
};

tsize_t TiffRead(thandle_t handle, tdata_t data, tsize_t size)
{
    auto* m = static_cast<TiffMemory*>(handle);
    const toff_t available = m->position < m->bytes->size() ? m->bytes->size() - m->position : 0;
    const auto n = static_cast<toff_t>(std::min<toff_t>(static_cast<toff_t>(size), available));
    std::memcpy(data, m->bytes->data() + m->position, n);
    m->position += n;
    return static_cast<tsize_t>(n);
}
tsize_t TiffWrite(thandle_t, tdata_t, tsize_t)
{
    return 0;
}
// toff_t is unsigned, so a negative offset works by wrapping: -8 from the end of 100 bytes gives
// 92.
toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* m = static_cast<TiffMemory*>(handle);
    const toff_t base = whence == SEEK_CUR ? m->position : whence == SEEK_END ? m->bytes->size() : 0;
    m->position = base + offset;
    return m->position;
}
int TiffClose(thandle_t)
{
    return 0;
}
toff_t TiffSize(thandle_t handle)
{
    return static_cast<TiffMemory*>(handle)->bytes->size();
}
// Returning 0 tells libtiff that there is no mapping, so it reads through TiffRead.
int TiffMap(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}
void TiffUnmap(thandle_t, tdata_t, toff_t)
{
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using Tiff = std::unique_ptr<TIFF, TiffCloser>;

// The TIFF at directory index - 1; null when it cannot be opened or has no
// such directory. The library's messages are not shown.
Tiff OpenTiff(TiffMemory& memory, std::int32_t index)
{
    // The handlers are global to libtiff, so the silence outlasts this call and covers other uses
    // in the process.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    // In the mode, r is for reading and m turns memory mapping off. libtiff keeps the address of
    // memory for its callbacks, so memory must be declared before the returned Tiff and thus be
    // destroyed after it.
    Tiff tiff(TIFFClientOpen("graphics file", "rm", &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                             TiffMap, TiffUnmap));
    // Directories count from 0 in libtiff. The first is already current after opening, so an index
    // of 1 or less needs no move.
    if (tiff && index > 1 && !TIFFSetDirectory(tiff.get(), static_cast<tdir_t>(index - 1)))
        tiff.reset();
    return tiff;
}

void UseImageHandlers()
{
    for (const wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_BMP})
        UseImageHandler(type);
}

// The toolkit's reading of a PNG, JPEG or BMP, once its announced size is
// within the budget; false when the header cannot be read. Throws
// ImageSizeError for a size over the budget, or when the memory runs out.
bool LoadWxImage(const std::vector<std::uint8_t>& bytes, Kind kind, wxImage& image)
{
    const auto size = HeaderSize(kind, bytes);
    if (!size)
        return false;
    // Must come before LoadFile, which allocates the whole picture from the same header.
    CheckBudget(size->first, size->second);
    UseImageHandlers();
    const wxBitmapType type = kind == Kind::Png    ? wxBITMAP_TYPE_PNG
                              : kind == Kind::Jpeg ? wxBITMAP_TYPE_JPEG
                                                   : wxBITMAP_TYPE_BMP;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const wxLogNull quiet;
    try {
        return image.LoadFile(stream, type) && image.IsOk();
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}

// The width and height of the TIFF's current directory, checked against the
// budget; none when it gives none.
std::optional<std::pair<std::uint32_t, std::uint32_t>> TiffSize(TIFF* tiff)
{
    // libtiff writes through a variable argument list without type checks, so these must be the
    // 32-bit type that the two tags expect.
    std::uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height))
        return std::nullopt;
    CheckBudget(width, height);
    return std::pair<std::uint32_t, std::uint32_t>(width, height);
}

// Dots per inch of a resolution in the unit of the option.
double PerInch(double value, int unit)
{
    return unit == wxIMAGE_RESOLUTION_CM ? value * 2.54 : value;
}

} // namespace

// A TIFF's tags are read directly here rather than through TiffSize, which would apply the budget.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ImageSizeOf(const std::vector<std::uint8_t>& bytes,
                                                                   std::int32_t index)
{
    const Kind kind = KindOf(bytes);
    if (kind == Kind::Unknown || index < 1)
        return std::nullopt;
    if (kind != Kind::Tiff)
        return index == 1 ? HeaderSize(kind, bytes) : std::nullopt;
    TiffMemory memory{&bytes};
    const Tiff tiff = OpenTiff(memory, index);
    std::uint32_t width = 0, height = 0;
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height))
        return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(width, height);
}

std::int32_t CountImages(const std::vector<std::uint8_t>& bytes)
{
    const Kind kind = KindOf(bytes);
    if (kind == Kind::Unknown)
        return 0;
    if (kind != Kind::Tiff)
        return 1;
    TiffMemory memory{&bytes};
    const Tiff tiff = OpenTiff(memory, 1);
    // libtiff follows the chain of directories to count them. Data with a TIFF signature that
    // cannot be opened counts as 0 images.
    return tiff ? static_cast<std::int32_t>(TIFFNumberOfDirectories(tiff.get())) : 0;
}

// A TIFF is answered from its tags alone, while the other kinds are decoded in full by
// LoadWxImage. For those, a readable header with undecodable pixels therefore gives none.
std::optional<ImageFacts> ReadImageFacts(const std::vector<std::uint8_t>& bytes, std::int32_t index)
{
    const Kind kind = KindOf(bytes);
    ImageFacts facts;
    if (kind == Kind::Tiff) {
        TiffMemory memory{&bytes};
        const Tiff tiff = OpenTiff(memory, index);
        if (!tiff)
            return std::nullopt;
        const auto size = TiffSize(tiff.get());
        if (!size)
            return std::nullopt;
        const auto [width, height] = *size;
        std::uint16_t bits = 1, samples = 1, unit = RESUNIT_INCH;
        float x = 0.0f, y = 0.0f;
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
        const bool hasX = TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &x) != 0;
        const bool hasY = TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &y) != 0;
        facts.Width = static_cast<std::int32_t>(width);
        facts.Height = static_cast<std::int32_t>(height);
        facts.BitsPerPixel = bits * samples;
        // Without a unit the two values give only the shape of a pixel, so the resolution stays 0.
        if (unit != RESUNIT_NONE) {
            const double perInch = unit == RESUNIT_CENTIMETER ? 2.54 : 1.0;
            facts.ResolutionX = hasX ? x * perInch : 0.0;
            facts.ResolutionY = hasY ? y * perInch : 0.0;
        }
        return facts;
    }
    if (kind == Kind::Unknown || index != 1)
        return std::nullopt;
    wxImage image;
    if (!LoadWxImage(bytes, kind, image))
        return std::nullopt;
    facts.Width = image.GetWidth();
    facts.Height = image.GetHeight();
    // Comes from the header because wxImage holds 8-bit RGB whatever the file stored; a palette
    // PNG of depth 4 gives 4 * 1 = 4.
    facts.BitsPerPixel = HeaderBits(kind, bytes);
    // GetOptionInt gives 0 for an option that is not set, which PerInch passes on as an unknown
    // resolution.
    const int unit = image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONUNIT);
    facts.ResolutionX = PerInch(image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONX), unit);
    facts.ResolutionY = PerInch(image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONY), unit);
    return facts;
}

namespace {

Halvorn::RasterImage Decode(const std::vector<std::uint8_t>& bytes, std::int32_t index)
{
    const Kind kind = KindOf(bytes);
    Halvorn::RasterImage raster;
    if (kind == Kind::Tiff) {
        TiffMemory memory{&bytes};
        const Tiff tiff = OpenTiff(memory, index);
        const auto size = tiff ? TiffSize(tiff.get()) : std::nullopt;
        // A side of 0 passes the budget, so it is refused here before libtiff gets an empty
        // buffer.
        if (!size || size->first == 0 || size->second == 0)
            throw Halvorn::FormatError("The TIFF image cannot be read");
        const auto [width, height] = *size;
        // Together with Pixels this holds the picture twice during the conversion, at the limit 2
        // * 400000000 bytes.
        std::vector<std::uint32_t> abgr(static_cast<std::size_t>(width) * height);
        // The orientation puts the top row first, as in the wxImage branch. The final 0 lets
        // libtiff carry on after damaged data.
        if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, abgr.data(), ORIENTATION_TOPLEFT, 0))
            throw Halvorn::FormatError("The TIFF image cannot be decoded");
        raster.Width = static_cast<std::int32_t>(width);
        raster.Height = static_cast<std::int32_t>(height);
        raster.Pixels.reserve(abgr.size());
        // libtiff packs red into the lowest byte, the raster blue: 0xFF332211 becomes 0xFF112233.
        for (const std::uint32_t p : abgr)
            raster.Pixels.push_back(TIFFGetA(p) << 24 | TIFFGetR(p) << 16 | TIFFGetG(p) << 8 | TIFFGetB(p));
        return raster;
    }
    wxImage image;
    if (kind == Kind::Unknown || index != 1 || !LoadWxImage(bytes, kind, image))
        throw Halvorn::FormatError("The image cannot be read");
    raster.Width = image.GetWidth();
    raster.Height = image.GetHeight();
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const std::size_t n = static_cast<std::size_t>(raster.Width) * raster.Height;
    raster.Pixels.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        raster.Pixels[i] = static_cast<std::uint32_t>(alpha ? alpha[i] : 0xFF) << 24 |
                           static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
                           static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    if (kind == Kind::Jpeg)
        raster.Jpeg = bytes;
    return raster;
}

} // namespace

Halvorn::RasterImage DecodeImage(const std::vector<std::uint8_t>& bytes, std::int32_t index)
{
    // Covers the allocations outside LoadWxImage: the TIFF buffer, the pixel vectors and the JPEG
    // copy. Other exceptions pass through unchanged.
    try {
        return Decode(bytes, index);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}

} // namespace Halvorn::PWCore
