// The raster export of the panel: a coverage drawing that finds the dark
// engraved lines and a colour drawing, both on PDF pages of the outline
// extents, rendered and composed into colour and white ink.
#include "Panel/Platte.h"

#include "Display/Display2D.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "Export/PDF/PdfDrawArea.h"
#include "Export/PDF/PdfPageRaster.h"
#include "Panel/Elements/Border.h"
#include "Panel/Objects/PrintRasterEdges.h"
#include "Surfaces/SurfaceReading.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace Halvorn::PWCore {

namespace {

const wchar_t* const OutOfMemory = L"Operation benötigt mehr Speicher als verfügbar ist";

std::size_t RasterSide(std::int32_t micrometres, std::int32_t dotsPerInch)
{
    const double pixels = micrometres / 25400.0 * dotsPerInch + 0.5;
    return pixels > 0.0 ? static_cast<std::size_t>(pixels) : 0;
}

// The area's fields and its page, opened on the outline.
void Prepare(hvnPDFDrawArea& area, const Halvorn::Box& page, std::uint8_t flags, std::int32_t lineOutput, bool clip,
             bool colour, std::uint32_t background, const std::vector<Halvorn::Path>& outline,
             const Halvorn::Transformation& placement)
{
    area.SetPageRect(page);
    area.SetFlags(flags);
    area.lineOutput = lineOutput;
    area.margin = true;
    area.clipToOutline = clip;
    area.colourOutput = colour;
    // The page is rendered: a graphic refused before is its placeholder.
    area.placeholdersForRefused = true;
    area.Open(background, outline, placement);
}

// The covered colour over white paper.
std::uint8_t OnWhite(const std::uint8_t* pixel, int channel)
{
    const int a = pixel[3];
    return static_cast<std::uint8_t>((pixel[channel] * a + 127) / 255 + 255 - a);
}

} // namespace

std::optional<std::vector<std::uint8_t>> Platte::ExportToTIFF(bool view, bool printed, std::int32_t dotsPerInch,
                                                              std::size_t& byteCount, std::int32_t& width,
                                                              std::int32_t& height)
{
    byteCount = 0;
    width = height = 0;
    const Border* border = GetBorder();
    const bool printWhite = border && border->IsPrintWhite();
    const bool underprintWhite = border && border->IsPrintUPWhite();
    const bool floodWhite = border && border->IsPrintFloodWhite();

    // The coverage drawing A (mask output) and the colour drawing B.
    const Halvorn::Box page = GetOutlineExtents(GetFirstElement());
    std::vector<Halvorn::Path> outline;
    Halvorn::Point<double, 0u> position;
    if (border) {
        outline = Halvorn::SurfacesToPaths(border->GetShape().surfaces);
        position = Halvorn::Point<double, 0u>(border->GetPosition().x / 1000.0, border->GetPosition().y / 1000.0);
    }
    const Halvorn::Transformation placement(position);
    const std::uint8_t flags = printed ? 1 : 0;
    // The two pages (their size in micrometres) and the graphics placed on
    // them as they are.
    std::int32_t pageWidth = 0, pageHeight = 0;
    std::vector<std::uint8_t> pageA, pageB;
    std::vector<const Halvorn::PdfDocument*> graphics;
    const auto draw = [&] {
        hvnPDFDrawArea areaA;
        hvnPDFDrawArea areaB;
        Prepare(areaA, page, flags, 1, view, false, 0, outline, placement);
        Prepare(areaB, page, flags, view ? 1 : 0, false, true, 0xFFFFFF, outline, placement);
        {
            Halvorn::Display2D displayA(areaA, GetProgramSettings(), nullptr, nullptr);
            Halvorn::Display2D displayB(areaB, GetProgramSettings(), nullptr, nullptr);
            if (!view) {
                displayA.SetDrawingType(4);
                displayB.SetDrawingType(3);
            }
            DrawTo(displayA, false, true);
            DrawTo(displayB, false, true);
        }
        pageWidth = areaA.GetPageWidth();
        pageHeight = areaA.GetPageHeight();
        graphics = areaB.PlacedDocuments();
        pageA = areaA.TakePageBytes();
        pageB = areaB.TakePageBytes();
    };
    draw();

    const std::size_t w = RasterSide(pageWidth, dotsPerInch);
    const std::size_t h = RasterSide(pageHeight, dotsPerInch);
    if (w == 0 || h == 0)
        return std::vector<std::uint8_t>();
    // The renderer takes int sizes, and a raster beyond them is no raster
    // this export can hold.
    if (w > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) / 4 / h) {
        wxLogError("%s", wxGetTranslation(OutOfMemory));
        return std::nullopt;
    }
    const std::size_t count = w * h;
    const auto iw = static_cast<std::int32_t>(w);
    const auto ih = static_cast<std::int32_t>(h);

    std::vector<std::uint8_t> result, edgeMask, coverage, rasterB;
    const auto render = [&] {
        std::vector<std::uint8_t> rasterA(count * 4);
        edgeMask.assign(count, 0);
        coverage.assign(count, 0);
        Halvorn::RenderPdfPageInto(pageA, iw, ih, 4, rasterA.data());
        result.assign(count * 4, 255);

        // Dark covered pixels inside the border are engraved lines: 32
        // inside a line, 128 on its edge.
        const auto dark = [&](std::size_t i, int limit) { return rasterA[4 * i + 3] != 0 && rasterA[4 * i] <= limit; };
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x) {
                const std::size_t i = y * w + x;
                if (!floodWhite)
                    result[4 * i + 3] = 0;
                if (x == 0 || y == 0 || x + 1 == w || y + 1 == h || !dark(i, 10))
                    continue;
                const bool inside = dark(i - 1, 150) && dark(i + 1, 150) && dark(i - w, 150) && dark(i + w, 150);
                edgeMask[i] = inside ? 32 : 128;
            }
        rasterA = std::vector<std::uint8_t>();
        rasterB.assign(count * 4, 0);
        Halvorn::RenderPdfPageInto(pageB, iw, ih, 4, rasterB.data());
    };
    try {
        try {
            render();
        } catch (const Halvorn::PdfWorkBoundError&) {
            // A graphic first passed a bound of the PDF renderer here: the
            // pages drawn again with those that pass it alone (their
            // refusal told once) as their placeholders.
            if (!Halvorn::FindRefusedGraphics(graphics, dotsPerInch))
                throw;
            draw();
            render();
        }
    } catch (const std::bad_alloc&) {
        wxLogError("%s", wxGetTranslation(OutOfMemory));
        return std::nullopt;
    }

    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t n = rasterB[4 * i + 3];
        if (n == 0)
            continue;
        coverage[i] = n;
        if (n > 50)
            edgeMask[i] += 1;
    }
    const auto at = [&](std::size_t i) {
        return std::make_pair(static_cast<std::int32_t>(i % w), static_cast<std::int32_t>(i / w));
    };
    if (underprintWhite) {
        // Weakly covered pixels standing alone print no white.
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::size_t> lone;
            for (std::size_t i = 0; i < count; ++i) {
                const auto [x, y] = at(i);
                if (coverage[i] >= 1 && coverage[i] <= 50 && CountNeighboursAbove(coverage.data(), 0, x, y, iw, ih) < 6)
                    lone.push_back(i);
            }
            for (std::size_t i : lone)
                coverage[i] = 0;
        }
    }

    // The colours on white paper come from the same render: the covered
    // colour over white.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t m = coverage[i];
        if (m == 0)
            continue;
        const std::uint8_t* b = &rasterB[4 * i];
        const std::uint8_t c[3] = {OnWhite(b, 0), OnWhite(b, 1), OnWhite(b, 2)};
        std::uint8_t* out = &result[4 * i];
        std::memcpy(out, c, 3);
        if (floodWhite)
            continue;
        const bool white = c[0] == 255 && c[1] == 255 && c[2] == 255;
        const bool black = c[0] == 0 && c[1] == 0 && c[2] == 0;
        if (!underprintWhite) {
            if (white && printWhite)
                out[3] = m;
            continue;
        }
        if ((white && !printWhite) || black)
            continue;
        const auto [x, y] = at(i);
        if (CountNeighboursAbove(coverage.data(), 0, x, y, iw, ih) > 6) {
            out[3] = 255;
        } else if (x == 0 || y == 0) {
            out[3] = m;
        } else {
            std::int32_t nx = x, ny = y;
            StepToBrightestNeighbour(coverage.data(), x, y, iw, ih, nx, ny);
            const std::uint8_t* nb = &rasterB[4 * (static_cast<std::size_t>(ny) * w + nx)];
            int sum = 0;
            for (int k = 0; k < 3; ++k) {
                const std::uint8_t neighbour = OnWhite(nb, k);
                sum += neighbour;
                out[k] = static_cast<std::uint8_t>((c[k] + neighbour) >> 1);
            }
            out[3] = static_cast<std::uint8_t>(std::min<double>(m, 0.5 * (sum / 3) + 0.5 * m));
        }
    }
    if (underprintWhite)
        FillSemiTransparentWhite(result.data(), iw, ih);

    // The engraved lines' edges take the colours across them.
    PixelPoints edges;
    TraceEdgePixels(edgeMask.data(), iw, ih, edges);
    BleedCoverage bleed;
    bleed.keepWhiteCoverage = printWhite;
    bleed.maxCoverage = underprintWhite;
    bleed.keepCoverage = floodWhite;
    BleedAcrossEdges(edgeMask.data(), iw, ih, edges, dotsPerInch * 0.2 / 25.4, dotsPerInch * 0.05 / 25.4, result.data(),
                     rasterB.data(), bleed);
    if (view)
        for (const PixelPoint& p : edges) {
            std::uint8_t* out = &result[4 * (static_cast<std::size_t>(p.y) * w + p.x)];
            out[0] = out[1] = out[2] = 0;
            out[3] = 255;
        }

    byteCount = count * 4;
    width = iw;
    height = ih;
    return result;
}

} // namespace Halvorn::PWCore
