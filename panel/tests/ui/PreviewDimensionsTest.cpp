// The dimensions of the dialog previews drawn on a white memory bitmap:
// where the extension lines end, where the text stands, the gap the
// vertical dimension leaves for its text and the angle's arc. The pictures
// are kept in the build folder.
#include "UiTestSupport.h"

#include "Display/PreviewPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using PreviewPainter::PixelPoint;

namespace {

struct Pixel {
    int x, y;
};

bool Dark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

// Whether any pixel in [x0, x1) x [y0, y1) is dark.
bool AnyDark(const wxImage& image, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() && Dark(image, x, y))
                return true;
    return false;
}

void Prepare(wxDC& dc, wxSize& text, const wxString& label)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(*wxNORMAL_FONT);
    text = dc.GetTextExtent(label);
}

} // namespace

TEST(PreviewDimensions, HorizontalExtensionEndsAndTextSide)
{
    struct Case {
        std::string name;
        long pointRow;
        long row;
        int end; // the extension lines' far end
        bool textAbove;
    };
    // p1 below the row: the lines end above it and the text sits above; p1
    // on the row: below.
    for (const Case& c : {Case{"below", 40, 20, 17, true}, Case{"on", 20, 20, 23, false}}) {
        wxSize text;
        const wxImage image = TestSupport::DrawOnWhiteBitmap(
            PW_TEST_OUTPUT_DIR, "dimension-horizontal-" + c.name, 100, 60, false, [&](wxDC& dc) {
                Prepare(dc, text, "25");
                PreviewPainter::DrawHorizontalDimension(dc, PixelPoint(10, c.pointRow), PixelPoint(70, c.pointRow),
                                                        c.row, "25");
            });
        const int towards = c.end < c.row ? -1 : 1;
        EXPECT_TRUE(Dark(image, 10, c.end - towards)) << c.name;
        EXPECT_TRUE(Dark(image, 70, c.end - towards)) << c.name;
        EXPECT_FALSE(Dark(image, 10, c.end + 2 * towards)) << c.name;
        EXPECT_TRUE(Dark(image, 25, c.row)) << c.name;
        const int left = 40 - text.x / 2;
        const int aboveTop = c.row - text.y - 2;
        const int belowTop = c.row + 2;
        const int top = c.textAbove ? aboveTop : belowTop;
        const int other = c.textAbove ? belowTop : aboveTop;
        EXPECT_TRUE(AnyDark(image, left, top, left + text.x, top + text.y)) << c.name;
        EXPECT_FALSE(AnyDark(image, left, other + 2, left + text.x, other + text.y - 2)) << c.name;
    }
}

TEST(PreviewDimensions, VerticalLeavesAGapForTheTextWhereItFits)
{
    // Blanks measure like text and draw nothing, so the gap shows.
    const wxString blanks = "    ";
    wxSize text;
    {
        wxBitmap probe(10, 10, 24);
        wxMemoryDC dc(probe);
        Prepare(dc, text, blanks);
    }
    ASSERT_GT(text.y, 4);
    struct Case {
        std::string name;
        long top, bottom; // p1's and p2's rows
        bool gap;
    };
    for (const Case& c : {Case{"long", 10, 90, true}, Case{"text-high", 30, 30 + text.y, true},
                          Case{"short", 30, 30 + text.y - 2, false}}) {
        const wxImage image = TestSupport::DrawOnWhiteBitmap(
            PW_TEST_OUTPUT_DIR, "dimension-vertical-" + c.name, 100, 100, false, [&](wxDC& dc) {
                Prepare(dc, text, blanks);
                PreviewPainter::DrawVerticalDimension(dc, PixelPoint(40, c.top), PixelPoint(40, c.bottom), 70, blanks);
            });
        // Extension lines to 3 pixels beyond the column.
        EXPECT_TRUE(Dark(image, 72, c.top)) << c.name;
        EXPECT_FALSE(Dark(image, 75, c.top)) << c.name;
        if (c.bottom - c.top > text.y) {
            EXPECT_TRUE(Dark(image, 70, c.top + 1)) << c.name;
        }
        const long middle = (c.top + c.bottom) / 2;
        EXPECT_EQ(Dark(image, 70, middle), !c.gap) << c.name;
    }
}

TEST(PreviewDimensions, VerticalTextPlaces)
{
    struct Case {
        std::string name;
        long p1, p2;
        bool fits;
    };
    wxSize text;
    for (const Case& c :
         {Case{"fits", 10, 90, true}, Case{"beyond-down", 40, 44, false}, Case{"beyond-up", 44, 40, false}}) {
        const wxImage image = TestSupport::DrawOnWhiteBitmap(
            PW_TEST_OUTPUT_DIR, "dimension-vertical-text-" + c.name, 100, 100, false, [&](wxDC& dc) {
                Prepare(dc, text, "888");
                PreviewPainter::DrawVerticalDimension(dc, PixelPoint(20, c.p1), PixelPoint(20, c.p2), 50, "888");
            });
        const int left = 50 - text.x / 2;
        int top = 0;
        if (c.fits)
            top = (c.p1 + c.p2) / 2 - text.y / 2;
        else
            top = c.p1 > c.p2 ? c.p2 - 2 * (text.y / 2 + 1) : c.p2;
        // The text's columns right of the dimension and extension lines.
        EXPECT_TRUE(AnyDark(image, left, top, 50, top + text.y) || AnyDark(image, 54, top, left + text.x, top + text.y))
            << c.name;
        const int away = c.fits ? top + 2 * text.y : (c.p1 > c.p2 ? c.p2 + 4 : c.p2 - 2 * text.y - 4);
        EXPECT_FALSE(AnyDark(image, 54, away, left + text.x, away + text.y)) << c.name;
    }
}

TEST(PreviewDimensions, AngleArcAndNegativeAngleExchangesThePoints)
{
    wxSize text;
    const auto draw = [&](const std::string& name, PixelPoint& a, PixelPoint& b, long angle) {
        return TestSupport::DrawOnWhiteBitmap(PW_TEST_OUTPUT_DIR, "dimension-angle-" + name, 100, 120, false,
                                              [&](wxDC& dc) {
                                                  Prepare(dc, text, "90");
                                                  PreviewPainter::DrawAngleDimension(dc, a, b, angle, "90");
                                              });
    };
    PixelPoint a(20, 60), b(80, 60);
    const wxImage positive = draw("positive", a, b, 45000);
    // Seen under 45 degrees from (50, 90): radius 42.4, the arc's top near
    // row 47.6, the text above it.
    EXPECT_TRUE(AnyDark(positive, 49, 46, 52, 50));
    const int top = static_cast<int>(90 - 44.4264 - text.y);
    EXPECT_TRUE(AnyDark(positive, 50 - text.x / 2, top, 50 + text.x / 2, top + text.y));
    EXPECT_FALSE(AnyDark(positive, 0, 0, 100, top - 1));

    PixelPoint c(80, 60), d(20, 60);
    const wxImage negative = draw("negative", c, d, -45000);
    EXPECT_EQ(c.x, 20);
    EXPECT_EQ(d.x, 80);
    ASSERT_EQ(negative.GetWidth(), positive.GetWidth());
    EXPECT_EQ(std::vector<unsigned char>(negative.GetData(), negative.GetData() + 100 * 120 * 3),
              std::vector<unsigned char>(positive.GetData(), positive.GetData() + 100 * 120 * 3));

    // No point sees the two under 0 or 180 degrees: nothing is drawn and
    // the points stay.
    for (const long angle : {0L, 180000L, -180000L, 360000L}) {
        PixelPoint e(20, 60), f(80, 60);
        const wxImage none = draw("none-" + std::to_string(angle), e, f, angle);
        EXPECT_FALSE(AnyDark(none, 0, 0, 100, 120)) << angle;
        EXPECT_EQ(e.x, 20) << angle;
    }
}
