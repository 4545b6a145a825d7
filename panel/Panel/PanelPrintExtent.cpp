// The printed part of the panel: its print layer drawn onto a PDF page and
// rendered, and the span of the printed pixels.
#include "Panel/Platte.h"

#include "Display/Display2D.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "Export/PDF/PdfDrawArea.h"
#include "Export/PDF/PdfPageRaster.h"
#include "Panel/Elements/Border.h"
#include "Panel/PrintRaster.h"
#include "Surfaces/SurfaceReading.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// Millimetres per pixel at 75 dots per inch.
constexpr double PrintPixelSize = 0.33866666666666667;
constexpr std::int32_t PrintResolution = 75;

// The pixels for a length in micrometres at the resolution.
std::size_t RasterSide(std::int32_t micrometres, std::int32_t dotsPerInch)
{
    const double pixels = micrometres / 25400.0 * dotsPerInch + 0.5;
    return pixels > 0.0 ? static_cast<std::size_t>(pixels) : 0;
}

// Puts the two help-element settings back, also when drawing fails.
class HelpSettingsKept {
public:
    explicit HelpSettingsKept(Platte& panel)
        : panel_(panel), shown_(panel.GetShowHelpElements()), only_(panel.GetShowOnlyHelpElements())
    {
    }
    ~HelpSettingsKept()
    {
        panel_.SetShowHelpElements(shown_);
        panel_.SetShowOnlyHelpElements(only_);
    }
    HelpSettingsKept(const HelpSettingsKept&) = delete;
    HelpSettingsKept& operator=(const HelpSettingsKept&) = delete;

private:
    Platte& panel_;
    bool shown_;
    bool only_;
};

} // namespace

PrintRaster Platte::RasterizePrintLayer(bool printed, std::int32_t dotsPerInch)
{
    std::vector<Halvorn::Path> outline;
    Halvorn::Point<double, 0u> position;
    if (const Border* border = GetBorder()) {
        outline = Halvorn::SurfacesToPaths(border->GetShape().surfaces);
        position = Halvorn::Point<double, 0u>(border->GetPosition().x / 1000.0, border->GetPosition().y / 1000.0);
    }
    PrintRaster raster;
    std::size_t width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
    std::vector<const Halvorn::PdfDocument*> graphics;
    // The print layer on a page, rendered, and the graphics placed on it as
    // they are. False for a page of less than a pixel either way, which has
    // nothing to render (and nothing may be divided by its width).
    const auto render = [&] {
        hvnPDFDrawArea area;
        area.SetPageRect(GetOutlineExtents(GetFirstElement()));
        area.SetFlags(printed ? 1 : 0);
        area.lineOutput = 0;
        area.margin = false;
        area.clipToOutline = false;
        area.colourOutput = true;
        // The page is rendered: a graphic refused before is its placeholder.
        area.placeholdersForRefused = true;
        area.Open(0xFFFFFF, outline, Halvorn::Transformation(position));
        {
            Halvorn::Display2D display(area, GetProgramSettings(), nullptr, nullptr);
            display.SetDrawingType(3);
            DrawTo(display, false, true);
        }
        graphics = area.PlacedDocuments();
        width = RasterSide(area.GetPageWidth(), dotsPerInch);
        height = RasterSide(area.GetPageHeight(), dotsPerInch);
        if (width == 0 || height == 0) {
            area.DeletePDF();
            return false;
        }
        // The renderer takes int sizes: a raster beyond them cannot be had.
        if (width > std::numeric_limits<std::int32_t>::max() / 4 / height)
            throw std::bad_alloc();
        const std::vector<std::uint8_t> page = area.TakePageBytes();
        bytes.assign(width * height * 4, 0);
        Halvorn::RenderPdfPageInto(page, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), 4,
                                   bytes.data());
        area.DeletePDF();
        return true;
    };
    try {
        if (!render())
            return raster;
    } catch (const Halvorn::PdfWorkBoundError&) {
        // A graphic first passed a bound of the PDF renderer here: the layer
        // drawn again with those that pass it alone (their refusal told
        // once) as their placeholders.
        if (!Halvorn::FindRefusedGraphics(graphics, dotsPerInch))
            throw;
        if (!render())
            return raster;
    }
    raster.width = static_cast<std::uint32_t>(width);
    raster.pixels.resize(width * height);
    for (std::size_t i = 0; i < raster.pixels.size(); ++i) {
        const std::uint8_t* p = &bytes[4 * i];
        raster.pixels[i] = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
    return raster;
}

Halvorn::Point<long, 3u> Platte::GetPrintExtent()
{
    const Border* border = GetBorder();
    if (!border)
        return {};
    if (border->IsPrintFloodWhite())
        return border->GetSize();
    PrintRaster raster;
    {
        HelpSettingsKept kept(*this);
        SetShowHelpElements(false);
        SetShowOnlyHelpElements(false);
        raster = RasterizePrintLayer(GetEngravingColor() == 2, PrintResolution);
    }
    if (raster.width == 0)
        return {};
    const std::size_t width = raster.width;
    const std::size_t rows = raster.pixels.size() / width;
    bool any = false;
    std::size_t left = 0, right = 0, bottom = 0, top = 0;
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t column = 0; column < width; ++column) {
            const std::uint32_t word = raster.pixels[row * width + column];
            if ((word >> 24) == 0 || (!border->IsPrintWhite() && (word & 0xFFFFFFu) == 0xFFFFFFu))
                continue;
            left = any ? std::min(left, column) : column;
            right = any ? std::max(right, column) : column;
            top = any ? std::min(top, row) : row;
            bottom = any ? std::max(bottom, row) : row;
            any = true;
        }
    if (!any)
        return {};
    const Halvorn::Point<long, 3u> size = border->GetSize();
    const std::size_t columns = right + 1 - left;
    const std::size_t spanRows = bottom + 1 - top;
    long x = columns == width ? size.x : std::lround(columns * PrintPixelSize * 1000.0);
    long y = spanRows == rows ? size.y : std::lround(spanRows * PrintPixelSize * 1000.0);
    return Halvorn::Point<long, 3u>(std::max(0L, x), std::max(0L, y));
}

} // namespace Halvorn::PWCore
