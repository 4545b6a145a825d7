/*
 * Checks the offsets GetFileRefOffset gives for several kinds of reference point, with
 * ContourShower lending it a contour's bounds and cross, or no file at all.
 */
#include "TestElement.h"

#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Objects/Contour.h"
#include "Paths/Path.h"
#include "Support/Goof.h"
#include "Surfaces/BoundedSurface.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using Point = Halvorn::Point<long, 3u>;

namespace {

// An element that shows a DXF contour file: its file's own origin is the
// reference cross, (0, 0) without file.
class ContourShower : public RefPointChanger {
public:
    Point GetFileOriginOffset() const override
    {
        return file ? Point(-file->CrossPosition.x, -file->CrossPosition.y) : Point(0, 0);
    }
    const hvnFreeFormFile* GetRefFile() const override { return file; }
    // Borrowed, so the contour must outlive its use here.
    const hvnContour* file = nullptr;
};

TEST(RefPointChanger, KindsOverAContourFilesBounds)
{
    hvnContour file;
    file.Contours = {{Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({0.0, 0.0}, {0.005, 0.007})))}};
    // The bounds have to be computed after the contours are set. The rectangle measures 5 by 7
    // units, and kind 2 takes half of each, cut to 2 and 3.
    file.ComputeBounds();
    file.HasCross = true;
    file.CrossPosition = Point(1000, 2000);
    ContourShower element;
    element.file = &file;
    struct Case {
        std::int32_t kind;
        Point offset;
    } const cases[] = {{0, {0, 0}}, {2, {-2, -3}}, {4, {-5, -7}}, {10, {0, 0}}, {15, {-1000, -2000}}};
    for (const Case& c : cases)
        EXPECT_EQ(GetFileRefOffset(element, c.kind), c.offset) << c.kind;
}

TEST(RefPointChanger, WithoutFileOnlyTheOriginKindsAnswer)
{
    const ContourShower element;
    for (std::int32_t kind = 0; kind <= 4; ++kind)
        EXPECT_THROW(GetFileRefOffset(element, kind), Halvorn::ValueError) << kind;
    // These two kinds need no bounds, so they answer without a file.
    EXPECT_EQ(GetFileRefOffset(element, 10), Point(0, 0));
    EXPECT_EQ(GetFileRefOffset(element, 15), Point(0, 0));
}

} // namespace
