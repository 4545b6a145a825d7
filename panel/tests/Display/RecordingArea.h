// A base drawing area that keeps what the 2D display hands it: each list of
// paths with the area's colours, styles, width, depth and weighing mode at
// that moment and the attribute texts; the patterns and placed pictures.
#pragma once

#include "Display/Display2D.h"

#include "TestElement.h"

#include "Geometry/Transformation.h"
#include "Paths/Path.h"

#include <string>

#include <wx/image.h>
#include <vector>

namespace DisplayTest {

using Color = TDrawArea::Color;
using Point = TDrawArea::Point;

// A snapshot of one DrawPrintable call. RecordingArea::DrawPrintable fills it by position from a
// braced list, so a member that is added or moved here needs the same change there.
struct Drawn {
    std::vector<Halvorn::Path> paths;
    bool fill = false;
    Color fillColour{};
    Color lineColour{};
    std::int32_t fillStyle = 0;
    std::int32_t lineStyle = 0;
    std::int32_t lineWidth = 0;
    std::int32_t depth = 0;
    std::int32_t weighMode = 0;
    // True when converting was both enabled and active at the moment of the call.
    bool converting = false;
    std::vector<std::wstring> attributes;

    // The start of the first path, in millimetres.
    Halvorn::Point<double, 0u> Start() const
    {
        // Without paths a default point comes back, since front() on an empty vector is undefined.
        return paths.empty() ? Halvorn::Point<double, 0u>() : paths.front().PointAt(paths.front().StartParameter());
    }
};

class RecordingArea : public TDrawArea {
public:
    std::vector<Drawn> drawn;
    std::vector<double> patternAngles;
    std::vector<std::vector<std::int32_t>> patternKeys;
    std::vector<std::int32_t> pictureTypes;
    std::vector<std::int32_t> depths;
    std::vector<Halvorn::Rect<double, 0u>> shades;

    void DrawPrintableForward(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo& deformation,
                              const std::vector<std::wstring>& attributes, bool fill) override
    {
        // DrawPrintable has no parameter for the texts, so they are parked here. This must come
        // before the base call, so that a DrawPrintable made from within it finds them.
        attributes_ = attributes;
        TDrawArea::DrawPrintableForward(paths, deformation, attributes, fill);
    }
    void DrawPrintable(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo&, bool fill) override
    {
        drawn.push_back({paths, fill, GetFillColor(), GetLineColor(), GetFillStyle(), GetLineStyle(), GetLineWidth(),
                         GetDepth(), GetWeighMode(), GetConvertEnabled() && GetConvertActive(), attributes_});
        // Emptied after each record, so that a later DrawPrintable without texts does not inherit
        // these.
        attributes_.clear();
    }
    void SetPatternFill(const PatternImages& patterns, double angle) override
    {
        // Grows in step with patternKeys: entry i of both belongs to the same call.
        patternAngles.push_back(angle);
        std::vector<std::int32_t> keys;
        for (const auto& entry : patterns)
            keys.push_back(entry.first);
        patternKeys.push_back(keys);
    }
    void PDFPut(const Halvorn::PWCore::DecorationGraphic&, const Halvorn::Transformation&, std::int32_t,
                std::int32_t drawingType) override
    {
        pictureTypes.push_back(drawingType);
    }
    void SetDepth(std::int32_t depth) override
    {
        // Unlike the other overrides that only record, this one goes on to the base, because
        // DrawPrintable reads the depth back with GetDepth.
        depths.push_back(depth);
        TDrawArea::SetDepth(depth);
    }
    void FillGradient(const Halvorn::Rect<double, 0u>& rect, const Halvorn::Point<double, 0u>&, double) override
    {
        shades.push_back(rect);
    }

private:
    std::vector<std::wstring> attributes_;
};

// An element of one unit square whose left edge lies at x mm.
inline Halvorn::PWCore::MintingObject Square(double x, std::int32_t depth, std::int32_t bits = 0, std::int32_t mode = 2,
                                             std::int32_t side = 0)
{
    Halvorn::PWCore::MintingObject object;
    object.drawInfo.shape.depth = depth;
    object.drawInfo.displayFlags.bits = bits;
    object.drawInfo.displayFlags.layer = mode;
    object.drawInfo.displayFlags.side = side;
    // For x = 5 the square runs from 5 to 6, so squares at x = 5 and x = 6 share an edge.
    object.drawInfo.shape.surfaces.push_back(PanelTest::RectangleSurface(x, 0, x + 1, 1));
    return object;
}

} // namespace DisplayTest
