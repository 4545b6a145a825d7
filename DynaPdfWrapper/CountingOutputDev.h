// The PDF library's raster output, every drawing step spent on a work
// budget before it is drawn: path segments (curves by what they flatten
// to, dashed strokes by their dashes), glyphs, pattern cells, shading
// samples (by the work of their functions) and triangles, image rows, and
// the pixels each covers; states saved, forms, annotations and groups. Once the budget is spent nothing more is drawn:
// patterns, shadings, glyph procedures and annotations are passed over, and
// the library is told to stop at its next check. Included only by the
// renderer's source, as the library's own headers are.
#pragma once

#include "DynaPdfWrapper/PdfWorkBudget.h"

#include <SplashOutputDev.h>

#include <cstdint>

class Annot;

namespace Halvorn {

class CountingOutputDev : public SplashOutputDev {
public:
    // Renders in straight RGB with alpha (no paper: what the page leaves
    // clear stays transparent), edges and glyphs smoothed when smooth.
    // costliestFunction: the work of the file's costliest function, for
    // shadings whose functions the library does not show.
    CountingOutputDev(PdfWorkBudget& budget, std::uint64_t costliestFunction, bool smooth);

    // For the library's page display: whether to stop (the budget spent),
    // and whether to draw an annotation (not once it is).
    static bool StopCheck(void* device);
    static bool DrawAnnotation(Annot* annotation, void* device);

    void saveState(GfxState* state) override;
    void beginForm(Ref id) override;
    void stroke(GfxState* state) override;
    void fill(GfxState* state) override;
    void eoFill(GfxState* state) override;
    void clip(GfxState* state) override;
    void eoClip(GfxState* state) override;
    void clipToStrokePath(GfxState* state) override;

    bool tilingPatternFill(GfxState* state, Gfx* gfx, Catalog* catalog, GfxTilingPattern* pattern, const double* matrix,
                           int x0, int y0, int x1, int y1, double xStep, double yStep) override;
    bool useShadedFills(int type) override { return type >= 1 && type <= 7; }
    bool functionShadedFill(GfxState* state, GfxFunctionShading* shading) override;
    bool axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin, double tMax) override;
    bool radialShadedFill(GfxState* state, GfxRadialShading* shading, double sMin, double sMax) override;
    bool gouraudTriangleShadedFill(GfxState* state, GfxGouraudTriangleShading* shading) override;
    bool patchMeshShadedFill(GfxState* state, GfxPatchMeshShading* shading) override;

    void drawChar(GfxState* state, double x, double y, double dx, double dy, double originX, double originY,
                  CharCode code, int nBytes, const Unicode* u, int uLen) override;
    bool beginType3Char(GfxState* state, double x, double y, double dx, double dy, CharCode code, const Unicode* u,
                        int uLen) override;

    void drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height, bool invert, bool interpolate,
                       bool inlineImg) override;
    void setSoftMaskFromImageMask(GfxState* state, Object* ref, Stream* str, int width, int height, bool invert,
                                  bool inlineImg, double* baseMatrix) override;
    void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height, GfxImageColorMap* colorMap,
                   bool interpolate, const int* maskColors, bool inlineImg) override;
    void drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height, GfxImageColorMap* colorMap,
                         bool interpolate, Stream* maskStr, int maskWidth, int maskHeight, bool maskInvert,
                         bool maskInterpolate) override;
    void drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                             GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr, int maskWidth,
                             int maskHeight, GfxImageColorMap* maskColorMap, bool maskInterpolate) override;

    void beginTransparencyGroup(GfxState* state, const double* bbox, GfxColorSpace* blendingColorSpace, bool isolated,
                                bool knockout, bool forSoftMask) override;
    void paintTransparencyGroup(GfxState* state, const double* bbox) override;
    void setSoftMask(GfxState* state, const double* bbox, bool alpha, Function* transferFunc,
                     GfxColor* backdropColor) override;

private:
    // Spends the steps; false (draw nothing) once the budget is spent.
    bool Spend(std::uint64_t steps) { return budget_.Spend(steps); }
    // The steps of drawing or clipping to the current path.
    std::uint64_t PathSteps(GfxState* state, bool stroked);
    // The pixels of the box (device space) within the clip and the raster.
    std::uint64_t PixelsWithin(double xMin, double yMin, double xMax, double yMax, GfxState* state);
    // The pixels of the user-space box within the clip and the raster.
    std::uint64_t UserBoxPixels(GfxState* state, double x0, double y0, double x1, double y1);
    // The pixels of the clip within the raster.
    std::uint64_t ClipPixels(GfxState* state);
    // The steps of an image of the rows and bytes per row, drawn on the
    // unit square.
    std::uint64_t ImageSteps(GfxState* state, int rows, std::uint64_t rowBytes);
    // A shaded fill through fill(): a sample per pixel, each evaluating the
    // shading's functions, and where the raster output declines the fill
    // (fill() false), the library's subdivision into up to `pieces`; true
    // (nothing more to draw) when fill() drew it or the budget is spent.
    template <class Shading, class Fill>
    bool ShadedFill(GfxState* state, const Shading* shading, std::uint64_t pieces, Fill fill);

    PdfWorkBudget& budget_;
    std::uint64_t costliestFunction_;
};

} // namespace Halvorn
