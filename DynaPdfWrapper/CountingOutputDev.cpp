#include "DynaPdfWrapper/CountingOutputDev.h"

#include "Support/SaturatedArithmetic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <Function.h>
#include <GfxState.h>

namespace Halvorn {

namespace {

// A step is about the work of reading a byte of content or of half a path
// segment. Every drawing operation takes these beside what it draws, a
// state saved (a q, a form, a glyph procedure) these, a form drawn (looked
// up, its resources and state set up) these, a group or soft mask (a
// raster of its own, composed) these.
constexpr std::uint64_t operationSteps = 16;
constexpr std::uint64_t stateSteps = 16;
constexpr std::uint64_t formSteps = 128;
constexpr std::uint64_t groupSteps = 64;
// Pixels covered per step: filling a pixel (smoothed) costs about a
// sixteenth of a step, composing a group's pixel about a quarter.
constexpr std::uint64_t pixelsPerStep = 16;
constexpr std::uint64_t groupPixelsPerStep = 4;
// The most segments the raster output makes of one curve.
constexpr double curvePieces = 1024;

// Straight RGB with the paper left out: the bitmap keeps its coverage.
SplashColorPtr NoPaper()
{
    return nullptr;
}

// The work of one evaluation of the function (a calculator function by
// its text, a sampled one by the corners it interpolates, a stitching one
// by its costliest piece), at least 1. The kinds of function are told by
// their type and read through their inline accessors.
std::uint64_t FunctionWork(const Function* function, int depth = 0)
{
    if (!function || depth > 16)
        return 1;
    switch (function->getType()) {
    case 0:
        return 1 + (std::uint64_t{1} << std::clamp(function->getInputSize(), 0, 40)) *
                       static_cast<std::uint64_t>(std::max(function->getOutputSize(), 1));
    case 3: {
        const auto* stitched = static_cast<const StitchingFunction*>(function);
        std::uint64_t most = 1;
        for (int i = 0; i < stitched->getNumFuncs(); ++i)
            most = std::max(most, FunctionWork(stitched->getFunc(i), depth + 1));
        return 1 + most;
    }
    case 4: {
        const GooString* code = static_cast<const PostScriptFunction*>(function)->getCodeString();
        return 1 + (code ? static_cast<std::uint64_t>(code->getLength()) / 4 : 0);
    }
    default:
        return 1;
    }
}

template <class Shading>
std::uint64_t FunctionsWork(const Shading* shading)
{
    std::uint64_t work = 1;
    for (int i = 0; i < shading->getNFuncs(); ++i)
        work += FunctionWork(shading->getFunc(i));
    return work;
}

// The device-space box of the points added to it; empty (infinitely
// inverted) before the first.
struct DeviceBox {
    double xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    void Add(double x, double y)
    {
        xMin = std::min(xMin, x);
        yMin = std::min(yMin, y);
        xMax = std::max(xMax, x);
        yMax = std::max(yMax, y);
    }
};

// The steps of covering the pixels.
std::uint64_t PixelSteps(std::uint64_t pixels)
{
    return pixels / pixelsPerStep;
}

// How many pieces the library's subdivision of a mesh triangle or patch
// makes: halving the colour difference until it is at most the threshold,
// at most `depth` times, each time into four.
std::uint64_t SubdivisionPieces(double difference, double threshold, int depth)
{
    int levels = 0;
    for (double d = difference; levels < depth && d > threshold && std::isfinite(d); d /= 2)
        ++levels;
    if (!std::isfinite(difference))
        levels = depth;
    return std::uint64_t{1} << (2 * std::max(levels, 0));
}

} // namespace

CountingOutputDev::CountingOutputDev(PdfWorkBudget& budget, std::uint64_t costliestFunction, bool smooth)
    : SplashOutputDev(splashModeXBGR8, 4, false, NoPaper(), true), budget_(budget),
      costliestFunction_(std::max<std::uint64_t>(costliestFunction, 1))
{
    setFontAntialias(smooth);
    setVectorAntialias(smooth);
    setFreeTypeHinting(false, false);
}

bool CountingOutputDev::StopCheck(void* device)
{
    return static_cast<CountingOutputDev*>(device)->budget_.Exhausted();
}

bool CountingOutputDev::DrawAnnotation(Annot*, void* device)
{
    return static_cast<CountingOutputDev*>(device)->Spend(formSteps);
}

std::uint64_t CountingOutputDev::PixelsWithin(double xMin, double yMin, double xMax, double yMax, GfxState* state)
{
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    state->getClipBBox(&cx0, &cy0, &cx1, &cy1);
    const double width = std::max(getBitmapWidth(), 1);
    const double height = std::max(getBitmapHeight(), 1);
    const double x0 = std::max({xMin, cx0, 0.0}), x1 = std::min({xMax, cx1, width});
    const double y0 = std::max({yMin, cy0, 0.0}), y1 = std::min({yMax, cy1, height});
    // Not a number fails both comparisons: nothing is covered.
    if (!(x1 > x0) || !(y1 > y0))
        return 0;
    return static_cast<std::uint64_t>((std::ceil(x1) - std::floor(x0)) * (std::ceil(y1) - std::floor(y0)));
}

std::uint64_t CountingOutputDev::ClipPixels(GfxState* state)
{
    return PixelsWithin(0, 0, getBitmapWidth(), getBitmapHeight(), state);
}

std::uint64_t CountingOutputDev::UserBoxPixels(GfxState* state, double x0, double y0, double x1, double y1)
{
    DeviceBox box;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        double dx = 0, dy = 0;
        state->transform(x, y, &dx, &dy);
        box.Add(dx, dy);
    }
    return PixelsWithin(box.xMin, box.yMin, box.xMax, box.yMax, state);
}

std::uint64_t CountingOutputDev::PathSteps(GfxState* state, bool stroked)
{
    const GfxPath* path = state->getPath();
    if (!path)
        return operationSteps;
    double segments = 0;
    double userLength = 0;
    DeviceBox box;
    for (int s = 0; s < path->getNumSubpaths(); ++s) {
        const GfxSubpath* subpath = path->getSubpath(s);
        double px = 0, py = 0, pdx = 0, pdy = 0;
        // The device length of the control polygon of the curve under way.
        double curveLength = 0;
        for (int i = 0; i < subpath->getNumPoints(); ++i) {
            const double x = subpath->getX(i), y = subpath->getY(i);
            double dx = 0, dy = 0;
            state->transform(x, y, &dx, &dy);
            box.Add(dx, dy);
            if (i > 0) {
                userLength += std::hypot(x - px, y - py);
                curveLength += std::hypot(dx - pdx, dy - pdy);
                // A curve ends at the point after its two control points.
                if (!subpath->getCurve(i)) {
                    const bool curve = i >= 3 && subpath->getCurve(i - 1);
                    segments += curve ? 1 + std::min(curvePieces, std::isfinite(curveLength) ? curveLength / 4 : 0) : 1;
                    curveLength = 0;
                }
            }
            px = x;
            py = y;
            pdx = dx;
            pdy = dy;
        }
        segments += 1; // the closing segment
    }
    if (stroked) {
        // A dashed stroke draws each dash of its length.
        double phase = 0;
        const std::vector<double>& dash = state->getLineDash(&phase);
        double period = 0;
        for (const double d : dash)
            period += std::fabs(d);
        if (!dash.empty())
            segments += period > 0 ? userLength / period * static_cast<double>(dash.size()) : 0;
        const double half = std::fabs(state->getTransformedLineWidth()) / 2 + 1;
        box.xMin -= half;
        box.yMin -= half;
        box.xMax += half;
        box.yMax += half;
    }
    const double steps = operationSteps + 2 * segments;
    const std::uint64_t drawn = std::isfinite(steps) && steps < 1e18 ? static_cast<std::uint64_t>(steps) : UINT64_MAX;
    return SaturatedSum(drawn, PixelSteps(PixelsWithin(box.xMin, box.yMin, box.xMax, box.yMax, state)));
}

void CountingOutputDev::saveState(GfxState* state)
{
    Spend(stateSteps);
    SplashOutputDev::saveState(state);
}

void CountingOutputDev::beginForm(Ref id)
{
    Spend(formSteps);
    SplashOutputDev::beginForm(id);
}

void CountingOutputDev::stroke(GfxState* state)
{
    if (Spend(PathSteps(state, true)))
        SplashOutputDev::stroke(state);
}

void CountingOutputDev::fill(GfxState* state)
{
    if (Spend(PathSteps(state, false)))
        SplashOutputDev::fill(state);
}

void CountingOutputDev::eoFill(GfxState* state)
{
    if (Spend(PathSteps(state, false)))
        SplashOutputDev::eoFill(state);
}

// A clip costs about what a fill does, once more for the clip it is
// intersected with.
void CountingOutputDev::clip(GfxState* state)
{
    if (Spend(SaturatedSum(operationSteps, PathSteps(state, false))))
        SplashOutputDev::clip(state);
}

void CountingOutputDev::eoClip(GfxState* state)
{
    if (Spend(SaturatedSum(operationSteps, PathSteps(state, false))))
        SplashOutputDev::eoClip(state);
}

void CountingOutputDev::clipToStrokePath(GfxState* state)
{
    if (Spend(SaturatedSum(operationSteps, PathSteps(state, true))))
        SplashOutputDev::clipToStrokePath(state);
}

bool CountingOutputDev::tilingPatternFill(GfxState* state, Gfx* gfx, Catalog* catalog, GfxTilingPattern* pattern,
                                          const double* matrix, int x0, int y0, int x1, int y1, double xStep,
                                          double yStep)
{
    // Every cell counts, drawn by the raster output or, where it declines,
    // one by one by the library.
    const std::uint64_t columns = x1 > x0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(x1) - x0) : 0;
    const std::uint64_t rows = y1 > y0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(y1) - y0) : 0;
    if (!Spend(SaturatedSum(
            SaturatedSum(operationSteps, SaturatedProduct(SaturatedProduct(columns, rows), operationSteps)),
            PixelSteps(ClipPixels(state)))))
        return true;
    return SplashOutputDev::tilingPatternFill(state, gfx, catalog, pattern, matrix, x0, y0, x1, y1, xStep, yStep);
}

template <class Shading, class Fill>
bool CountingOutputDev::ShadedFill(GfxState* state, const Shading* shading, std::uint64_t pieces, Fill fill)
{
    const std::uint64_t functions = FunctionsWork(shading);
    if (!Spend(SaturatedSum(operationSteps, SaturatedProduct(ClipPixels(state), functions))))
        return true;
    if (fill())
        return true;
    return !Spend(SaturatedProduct(pieces, SaturatedProduct(operationSteps, functions)));
}

bool CountingOutputDev::functionShadedFill(GfxState* state, GfxFunctionShading* shading)
{
    // The library subdivides into up to 4^6 rectangles.
    return ShadedFill(state, shading, 4096, [&] { return SplashOutputDev::functionShadedFill(state, shading); });
}

bool CountingOutputDev::axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin, double tMax)
{
    return ShadedFill(state, shading, 256,
                      [&] { return SplashOutputDev::axialShadedFill(state, shading, tMin, tMax); });
}

bool CountingOutputDev::radialShadedFill(GfxState* state, GfxRadialShading* shading, double sMin, double sMax)
{
    return ShadedFill(state, shading, 256,
                      [&] { return SplashOutputDev::radialShadedFill(state, shading, sMin, sMax); });
}

bool CountingOutputDev::gouraudTriangleShadedFill(GfxState* state, GfxGouraudTriangleShading* shading)
{
    // Each triangle, and each pixel a colour (through the functions, which
    // the library keeps to itself, for a parametrised mesh).
    const int count = std::max(shading->getNTriangles(), 0);
    const auto triangles = static_cast<std::uint64_t>(count);
    const std::uint64_t perPixel = shading->isParameterized() ? costliestFunction_ : 1;
    if (!Spend(SaturatedSum(SaturatedProduct(triangles, 2 * operationSteps),
                            PixelSteps(SaturatedProduct(ClipPixels(state), perPixel)))))
        return true;
    if (SplashOutputDev::gouraudTriangleShadedFill(state, shading))
        return true;
    // The library splits each triangle until the colours of its corners
    // come within its threshold, at most six times into four, and fills
    // each piece: a fill's steps for each.
    std::uint64_t pieces = 0;
    double x0, y0, x1, y1, x2, y2;
    if (shading->isParameterized()) {
        const double threshold = 5e-3 * (shading->getParameterDomainMax() - shading->getParameterDomainMin());
        for (int i = 0; i < count; ++i) {
            double t0 = 0, t1 = 0, t2 = 0;
            shading->getTriangle(i, &x0, &y0, &t0, &x1, &y1, &t1, &x2, &y2, &t2);
            const double difference = std::max({std::fabs(t0 - t1), std::fabs(t1 - t2), std::fabs(t2 - t0)});
            pieces = SaturatedSum(pieces, SubdivisionPieces(difference, threshold, 6));
        }
    } else {
        const int components = std::min(shading->getColorSpace()->getNComps(), gfxColorMaxComps);
        for (int i = 0; i < count; ++i) {
            GfxColor c0, c1, c2;
            shading->getTriangle(i, &x0, &y0, &c0, &x1, &y1, &c1, &x2, &y2, &c2);
            double difference = 0;
            for (int k = 0; k < components; ++k)
                difference = std::max({difference, std::fabs(double(c0.c[k]) - c1.c[k]),
                                       std::fabs(double(c1.c[k]) - c2.c[k]), std::fabs(double(c2.c[k]) - c0.c[k])});
            pieces = SaturatedSum(pieces, SubdivisionPieces(difference, 3.0 / 256.0 * 65536, 6));
        }
    }
    return !Spend(SaturatedSum(triangles, SaturatedProduct(pieces, 2 * operationSteps)));
}

bool CountingOutputDev::patchMeshShadedFill(GfxState* state, GfxPatchMeshShading* shading)
{
    // The library fills each patch split until the colours of its corners
    // come within its threshold, at most six times into four, starting the
    // deeper the more patches there are; the raster output draws each piece.
    const int count = std::max(shading->getNPatches(), 0);
    const int start = count > 128 ? 3 : count > 64 ? 2 : count > 16 ? 1 : 0;
    const bool parameterized = shading->isParameterized();
    const double threshold = parameterized
                                 ? 5e-3 * (shading->getParameterDomainMax() - shading->getParameterDomainMin())
                                 : 3.0 / 256.0 * 65536;
    const int components = parameterized ? 1 : std::min(shading->getColorSpace()->getNComps(), gfxColorMaxComps);
    std::uint64_t pieces = 0;
    for (int i = 0; i < count; ++i) {
        const GfxPatch* patch = shading->getPatch(i);
        double difference = 0;
        for (int k = 0; k < components; ++k) {
            const double a = patch->color[0][0].c[k], b = patch->color[0][1].c[k];
            const double c = patch->color[1][1].c[k], d = patch->color[1][0].c[k];
            difference = std::max({difference, std::fabs(a - b), std::fabs(b - c), std::fabs(c - d), std::fabs(d - a)});
        }
        pieces = SaturatedSum(pieces, SubdivisionPieces(difference, threshold, 6 - start));
    }
    const std::uint64_t perPixel = parameterized ? costliestFunction_ : 1;
    return !Spend(
        SaturatedSum(SaturatedSum(static_cast<std::uint64_t>(count), SaturatedProduct(pieces, 2 * operationSteps)),
                     PixelSteps(SaturatedProduct(ClipPixels(state), perPixel))));
}

void CountingOutputDev::drawChar(GfxState* state, double x, double y, double dx, double dy, double originX,
                                 double originY, CharCode code, int nBytes, const Unicode* u, int uLen)
{
    const double size = std::fabs(state->getTransformedFontSize());
    const double area = std::isfinite(size) ? std::min(size * size, 1e12) : 1e12;
    const std::uint64_t pixels = std::min(static_cast<std::uint64_t>(area), ClipPixels(state));
    if (Spend(operationSteps + PixelSteps(pixels)))
        SplashOutputDev::drawChar(state, x, y, dx, dy, originX, originY, code, nBytes, u, uLen);
}

bool CountingOutputDev::beginType3Char(GfxState* state, double x, double y, double dx, double dy, CharCode code,
                                       const Unicode* u, int uLen)
{
    // The glyph's procedure spends its own steps as it is read and drawn;
    // none is run once the budget is spent (as if it were drawn already).
    if (!Spend(operationSteps))
        return true;
    return SplashOutputDev::beginType3Char(state, x, y, dx, dy, code, u, uLen);
}

std::uint64_t CountingOutputDev::ImageSteps(GfxState* state, int rows, std::uint64_t rowBytes)
{
    const auto count = static_cast<std::uint64_t>(std::max(rows, 0));
    return SaturatedSum(SaturatedSum(operationSteps, SaturatedProduct(count, 2 + rowBytes / 16)),
                        PixelSteps(UserBoxPixels(state, 0, 0, 1, 1)));
}

namespace {

std::uint64_t RowBytes(int width, GfxImageColorMap* colorMap)
{
    const auto pixels = static_cast<std::uint64_t>(std::max(width, 0));
    if (!colorMap)
        return (pixels + 7) / 8;
    return (SaturatedProduct(pixels, static_cast<std::uint64_t>(std::max(colorMap->getNumPixelComps(), 1)) *
                                         static_cast<std::uint64_t>(std::max(colorMap->getBits(), 1))) +
            7) /
           8;
}

} // namespace

void CountingOutputDev::drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height, bool invert,
                                      bool interpolate, bool inlineImg)
{
    if (Spend(ImageSteps(state, height, RowBytes(width, nullptr))))
        SplashOutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate, inlineImg);
}

void CountingOutputDev::setSoftMaskFromImageMask(GfxState* state, Object* ref, Stream* str, int width, int height,
                                                 bool invert, bool inlineImg, double* baseMatrix)
{
    // Always made: the mask is taken off again after the drawing in it.
    Spend(ImageSteps(state, height, RowBytes(width, nullptr)));
    SplashOutputDev::setSoftMaskFromImageMask(state, ref, str, width, height, invert, inlineImg, baseMatrix);
}

void CountingOutputDev::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                  GfxImageColorMap* colorMap, bool interpolate, const int* maskColors, bool inlineImg)
{
    if (Spend(ImageSteps(state, height, RowBytes(width, colorMap))))
        SplashOutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors, inlineImg);
}

void CountingOutputDev::drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                        GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr, int maskWidth,
                                        int maskHeight, bool maskInvert, bool maskInterpolate)
{
    if (Spend(SaturatedSum(ImageSteps(state, height, RowBytes(width, colorMap)),
                           ImageSteps(state, maskHeight, RowBytes(maskWidth, nullptr)))))
        SplashOutputDev::drawMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr, maskWidth,
                                         maskHeight, maskInvert, maskInterpolate);
}

void CountingOutputDev::drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                            GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                                            int maskWidth, int maskHeight, GfxImageColorMap* maskColorMap,
                                            bool maskInterpolate)
{
    if (Spend(SaturatedSum(ImageSteps(state, height, RowBytes(width, colorMap)),
                           ImageSteps(state, maskHeight, RowBytes(maskWidth, maskColorMap)))))
        SplashOutputDev::drawSoftMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr, maskWidth,
                                             maskHeight, maskColorMap, maskInterpolate);
}

// A group is always begun and ended, so that the raster output's stack of
// groups stays whole; its pixels are spent.
void CountingOutputDev::beginTransparencyGroup(GfxState* state, const double* bbox, GfxColorSpace* blendingColorSpace,
                                               bool isolated, bool knockout, bool forSoftMask)
{
    Spend(groupSteps + UserBoxPixels(state, bbox[0], bbox[1], bbox[2], bbox[3]) / groupPixelsPerStep);
    SplashOutputDev::beginTransparencyGroup(state, bbox, blendingColorSpace, isolated, knockout, forSoftMask);
}

void CountingOutputDev::paintTransparencyGroup(GfxState* state, const double* bbox)
{
    Spend(groupSteps + ClipPixels(state) / groupPixelsPerStep);
    SplashOutputDev::paintTransparencyGroup(state, bbox);
}

void CountingOutputDev::setSoftMask(GfxState* state, const double* bbox, bool alpha, Function* transferFunc,
                                    GfxColor* backdropColor)
{
    Spend(groupSteps + ClipPixels(state) / groupPixelsPerStep);
    SplashOutputDev::setSoftMask(state, bbox, alpha, transferFunc, backdropColor);
}

} // namespace Halvorn
