/*
 * Draws closed chains, has RecognizeTrapezoid classify them and reads the shape record it leaves
 * in the chain's attributes. Kind 2 is expected for rounded rectangles, 3 for a triangle and 0
 * where nothing was recognised. The return value is separate from the kind: an outline that is no
 * known shape still gives 0, while unequal corners give -1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"

using namespace Halvorn::Mirel;

namespace {

ChainPoint Pt(std::int32_t x, std::int32_t y, std::int32_t typ = 0)
{
    ChainPoint p = BlankInputPointAt(x, y);
    p.typ = typ;
    return p;
}

// A counter-clockwise w x h rectangle with corner radius r: line points at
// the corners' tangent points, arc centres between them.
void RoundedRectangle(AccessPointVector& f, std::int32_t w, std::int32_t h, std::int32_t r)
{
    // Eight tangent points and four centres of typ 300. The last centre belongs to the arc from
    // (0, r) back to the first point (r, 0), so the chain must be closed after it. Both sides have
    // to be longer than 2 * r.
    for (const ChainPoint& p :
         {Pt(r, 0), Pt(w - r, 0), Pt(w - r, r, 300), Pt(w, r), Pt(w, h - r), Pt(w - r, h - r, 300), Pt(w - r, h),
          Pt(r, h), Pt(r, h - r, 300), Pt(0, h - r), Pt(0, r), Pt(r, r, 300)})
        f.AddPoint(p);
    f.CloseChain();
    // The chain just closed is the last one, hence Count() - 1.
    f.SelectChain(f.Count() - 1);
}

void Polygon(AccessPointVector& f, const std::vector<std::pair<std::int32_t, std::int32_t>>& points)
{
    for (const auto& [x, y] : points)
        f.AddPoint(Pt(x, y));
    f.CloseChain();
    f.SelectChain(f.Count() - 1);
}

} // namespace

TEST(ShapeRecognitionTest, ARoundedRectangleIsRecognised)
{
    struct Case {
        std::int32_t radius;
        std::int32_t fillet;
    };
    // The fillet comes out as a multiple of ten at or below the drawn radius, but not simply the
    // nearest: 5012 gives 5000, and 5110 gives 5100.
    const Case cases[] = {{5000, 5000}, {5012, 5000}, {5016, 5010}, {5110, 5100}, {5125, 5120}};
    for (const Case& c : cases) {
        MirelEngine engine;
        AccessPointVector f;
        f.Reset();
        RoundedRectangle(f, 100000, 50000, c.radius);
        ASSERT_EQ(engine.RecognizeTrapezoid(f, 0), 0) << c.radius;
        const ChainShape& s = f.attributes[0].shape;
        EXPECT_EQ(s.kind, 2);
        EXPECT_EQ(s.index, 0);
        EXPECT_EQ(s.width, 100000);
        EXPECT_EQ(s.height, 50000);
        EXPECT_EQ(s.filletRadius, c.fillet) << c.radius;
        EXPECT_NEAR(s.baseAngle1, 90.0, 1e-9);
        EXPECT_NEAR(s.baseAngle2, 90.0, 1e-9);
        EXPECT_EQ(s.referenceX, 50000);
        // The chain is still selected, so the result must show in the current attributes as well
        // as in the stored ones.
        EXPECT_EQ(f.currentAttributes.shape.kind, 2);
    }
}

TEST(ShapeRecognitionTest, TrianglesPentagonsAndUnequalCorners)
{
    MirelEngine engine;
    {
        AccessPointVector f;
        f.Reset();
        Polygon(f, {{0, 0}, {60000, 0}, {0, 40000}});
        ASSERT_EQ(engine.RecognizeTrapezoid(f, 0), 0);
        const ChainShape& s = f.attributes[0].shape;
        EXPECT_EQ(s.kind, 3);
        EXPECT_EQ(s.width, 72111); // the longest side is the base
        // The height is measured on the longest side: 60000 * 40000 / 72111 = 33282.
        EXPECT_EQ(s.height, 33282);
        EXPECT_EQ(s.filletRadius, 0);
    }
    {
        // Five long sides: no shape, and no failure.
        AccessPointVector f;
        f.Reset();
        Polygon(f, {{0, 0}, {40000, 0}, {50000, 30000}, {20000, 50000}, {-10000, 30000}});
        EXPECT_EQ(engine.RecognizeTrapezoid(f, 0), 0);
        EXPECT_EQ(f.attributes[0].shape.kind, 0);
    }
    {
        // One corner sharp, the others rounded by 5000: not one radius.
        AccessPointVector f;
        f.Reset();
        for (const ChainPoint& p :
             {Pt(0, 0), Pt(95000, 0), Pt(95000, 5000, 300), Pt(100000, 5000), Pt(100000, 45000), Pt(95000, 45000, 300),
              Pt(95000, 50000), Pt(5000, 50000), Pt(5000, 45000, 300), Pt(0, 45000)})
            f.AddPoint(p);
        f.CloseChain();
        f.SelectChain(0);
        // Here the failure is reported, unlike for the pentagon, and the kind still stays 0.
        EXPECT_EQ(engine.RecognizeTrapezoid(f, 0), -1);
        EXPECT_EQ(f.attributes[0].shape.kind, 0);
    }
}
