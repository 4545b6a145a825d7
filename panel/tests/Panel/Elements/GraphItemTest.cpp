// The printed graphic: defaults, record and file reference, properties, the
// pages it owns of its file, its placement by reference point, mirror and
// angle, and its scaling rules.
#include "EngravingPanel.h"
#include "RecordPart.h"

#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Model/RecordFields.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using Position = Element::Position;
using PanelTest::RecordPart;

namespace {

// Follows a graphic from its defaults through its record to its place on the panel. The files here
// carry a page size but no PDF content, which is enough for pages, boxes and scales. A graphic
// takes a page of its file on Update and gives it back when it changes the file or is destroyed,
// so page numbers depend on the order in which graphics are updated and go away. Record tests
// patch bytes at fixed offsets and load them again with reader version 70.
struct GraphItemFixture : testing::Test {
    // A graphics file of the panel whose page 1 is the size in millimetres.
    hvnGraphFile& AddFile(double width, double height)
    {
        auto file = std::make_unique<hvnGraphFile>(panel.get());
        file->Document.PageSize = {width, height};
        file->FileId = static_cast<std::uint32_t>(panel->GetGraphFiles().GetCount()) + 1; // a file of its own
        hvnGraphFile* raw = file.get();
        panel->GetGraphFiles().Add(std::move(file));
        return *raw;
    }

    // A graphic of the panel showing the file, changed and updated.
    template <class Change>
    std::unique_ptr<GraphItem> Graphic(hvnGraphFile* file, Change change)
    {
        auto item = std::make_unique<GraphItem>(panel);
        // The file is chosen by its index in the panel's list, the way the property takes it. Null
        // leaves the graphic without a file.
        if (file)
            item->SetPropertyInt("File", panel->GetGraphFiles().IndexOf(file));
        // The change runs after the file is set and before the Update, so a single Update places
        // the page with all the values.
        change(*item);
        item->Update();
        return item;
    }

    std::shared_ptr<Platte> panel = PanelTest::EngravingPanel(1, 1);
};

} // namespace

TEST_F(GraphItemFixture, NewGraphicAndItsRecord)
{
    GraphItem g(panel);
    EXPECT_EQ(g.GetSize(), Position(0, 0));
    EXPECT_EQ(g.GetScaleX(), 10000);
    EXPECT_EQ(g.GetScaleY(), 10000);
    EXPECT_EQ(g.GetRefPoint(), 0);
    EXPECT_FALSE(g.IsMirrored());
    EXPECT_FALSE(g.IsScalePP());
    EXPECT_TRUE(g.IsPrinted());
    EXPECT_EQ(g.GetDepth(), 0);
    Bytes record = RecordPart(g);
    ASSERT_EQ(record.size(), 96u);
    // The largest 32-bit number stands for no file; the last case of the reading table below gets
    // null for it.
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 42), 2147483647);

    // Two files are needed to tell the references apart, as with one file the first would also be
    // the last.
    hvnGraphFile& first = AddFile(100, 50);
    hvnGraphFile& second = AddFile(10, 10);
    const auto shown = Graphic(&second, [](GraphItem& e) {
        e.SetPosition(Position(5000, 6000));
        e.SetAngle(30000);
        e.SetRefPoint(3);
        e.SetScale(5000, 7000);
        e.SetCropTop(1);
        e.SetCropRight(2);
        e.SetCropLeft(3);
        e.SetCropBottom(4);
        e.SetMirrored(true);
        e.SetScalePP(false);
    });
    record = RecordPart(*shown);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 14), 30000);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 34), 3);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 42), -1);
    EXPECT_EQ(Bytes(record.begin() + 48, record.end()), Bytes(48, 0));
    // The trailing 48 bytes are written as zeros. Filling them with other values shows that
    // loading does not depend on them.
    for (std::size_t i = 48; i < record.size(); ++i)
        record[i] = 0xAB; // ignored on reading

    // With two files, -1 finds the one added last and 0 the first. No index 2 exists, so 2 can
    // find the second file just by the load number set below.
    struct Case {
        std::int32_t reference;
        hvnGraphFile* file;
    } const cases[] = {{-1, &second}, {0, &first}, {2, &second}, {2147483647, nullptr}};
    second.LoadNumber = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // Only the reference is replaced; the values checked after loading come from the graphic
        // that wrote the record.
        PutLittleEndian<std::int32_t>(record.data() + 42, c.reference);
        TCodeRead reader(record.data(), record.size(), 70);
        GraphItem read(panel);
        read.DoLoad(reader, 0);
        EXPECT_EQ(read.GetGraphFile(), c.file);
        EXPECT_EQ(read.GetPosition(), Position(5000, 6000));
        EXPECT_EQ(read.GetRefPoint(), 3);
        EXPECT_EQ(read.GetScaleY(), 7000);
        EXPECT_EQ(read.GetCropBottom(), 4);
        EXPECT_TRUE(read.IsMirrored());
        EXPECT_FALSE(read.IsScalePP());
    }
}

TEST_F(GraphItemFixture, Properties)
{
    GraphItem g(panel);
    // The property counts a hundred times finer than the stored scale. 123456 / 100 is cut to
    // 1234, so reading gives 123400 and the last two digits are lost.
    g.SetPropertyInt("ScaleX", 123456);
    EXPECT_EQ(g.GetScaleX(), 1234);
    EXPECT_EQ(g.GetProperty("ScaleX", false)->value, 123400);
    // Without a file the property is returned just when asked for with true, and its value is then
    // set. With a file it is returned for false as well and its value is 0, as the end of this
    // test checks.
    ASSERT_TRUE(g.GetProperty("HasGraphFile", true).has_value());
    EXPECT_TRUE(g.GetProperty("HasGraphFile", true)->value);
    EXPECT_FALSE(g.GetProperty("HasGraphFile", false).has_value());
    EXPECT_TRUE(g.GetProperty("ScaleY", false).has_value());
    g.SetPropertyInt("ScalePP", 1);
    // Proportional scaling ties the y scale to the x scale, so the y scale is no longer offered by
    // itself.
    EXPECT_FALSE(g.GetProperty("ScaleY", false).has_value());
    EXPECT_FALSE(g.GetProperty("RefPen", true).has_value());

    const auto shown = Graphic(&AddFile(10, 10), [](GraphItem&) {});
    EXPECT_FALSE(shown->GetProperty("HasGraphFile", false)->value);
}

TEST_F(GraphItemFixture, PagesAreOwnedOnePerGraphic)
{
    hvnGraphFile& file = AddFile(100, 50);
    hvnGraphFile& other = AddFile(100, 50);
    const auto a = Graphic(&file, [](GraphItem&) {});
    const auto b = Graphic(&file, [](GraphItem&) {});
    // Numbers given to graphics start at 2, and two graphics of one file never share a page.
    EXPECT_EQ(a->GetPage(), 2);
    EXPECT_EQ(b->GetPage(), 3);

    a->SetPropertyInt("File", panel->GetGraphFiles().IndexOf(&other));
    // Changing the file drops the old page at once, while the page of the new file comes with the
    // next Update.
    EXPECT_EQ(a->GetPage(), 0);
    a->Update();
    EXPECT_EQ(a->GetPage(), 2); // of the new file
    // Getting 2 shows that the page was returned to the first file. It is pushed back so that the
    // copy below can take it; otherwise the copy would get 4.
    EXPECT_EQ(file.PopPage(), 2);
    file.PushPage(2);

    // A copy shares the file and takes a page of its own.
    GraphItem copy(panel, b.get());
    EXPECT_EQ(copy.GetGraphFile(), &file);
    copy.Update();
    EXPECT_EQ(copy.GetPage(), 2);
    EXPECT_EQ(b->GetPage(), 3);

    {
        GraphItem gone(panel, b.get());
        gone.Update();
        // Pages 2 and 3 are held by the two living graphics, so this one gets 4.
        EXPECT_EQ(gone.GetPage(), 4);
    }
    EXPECT_EQ(file.PopPage(), 4); // given back on destruction
}

TEST_F(GraphItemFixture, PanelDestroysGraphicsBeforeTheirFiles)
{
    hvnGraphFile& file = AddFile(100, 50);
    // The panel owns the graphic from here on; the pointer is valid until the panel is reset.
    Element* g = panel->AppendElement(std::make_unique<GraphItem>(panel));
    g->SetPropertyInt("File", panel->GetGraphFiles().IndexOf(&file));
    g->Update();
    // This is the last owner, so the panel is destroyed here. If it released its files first, the
    // graphic would return its page to a destroyed file.
    panel.reset(); // the graphic gives its page back to a file still there
}

TEST_F(GraphItemFixture, PlacementByReferencePointMirrorAndAngle)
{
    hvnGraphFile& file = AddFile(100, 50);
    // Sizes and offsets are in micrometres, and the offset leads from the reference point to the
    // lower left corner of the box. The centre of 100000 x 50000 gives -50000 and -25000. Mirrored
    // about its lower left corner the page extends to the left, hence -100000. A quarter turn
    // swaps the sides and swings the box to the left by its new width, 50000.
    struct Case {
        const char* what;
        std::int32_t kind;
        bool mirror;
        std::int32_t angle;
        Position size;
        Position offset;
    } const cases[] = {
        {"lower left", 0, false, 0, {100000, 50000}, {0, 0}},
        {"centre", 2, false, 0, {100000, 50000}, {-50000, -25000}},
        {"lower left mirrored", 0, true, 0, {100000, 50000}, {-100000, 0}},
        {"upper right", 4, false, 0, {100000, 50000}, {-100000, -50000}},
        {"quarter turn", 0, false, 90000, {50000, 100000}, {-50000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = Graphic(&file, [&](GraphItem& e) {
            e.SetRefPoint(c.kind);
            e.SetMirrored(c.mirror);
            e.SetAngle(c.angle);
        });
        EXPECT_EQ(g->GetSize(), c.size);
        EXPECT_EQ(g->GetPlacementOffset(), c.offset);
        EXPECT_EQ(g->GetRefOffset(), Position(-c.offset.x, -c.offset.y));
    }

    const auto cropped = Graphic(&file, [](GraphItem& e) {
        e.SetCropLeft(10000);
        e.SetCropTop(5000);
        e.SetPropertyInt("ScalePP", 1);
        // The y scale passed in is still 10000, but with proportional scaling switched on before
        // it the x scale wins and both become 5000. The crops leave 90000 x 45000, and half of
        // that is the size.
        e.SetScale(5000, e.GetScaleY());
    });
    EXPECT_EQ(cropped->GetScaleY(), 5000);
    EXPECT_EQ(cropped->GetCroppedSize(), Position(90000, 45000));
    EXPECT_EQ(cropped->GetSize(), Position(45000, 22500));
}

TEST_F(GraphItemFixture, PlacementKeepsTheSnapshotWhileUnchanged)
{
    hvnGraphFile& file = AddFile(100, 50);
    const auto g = Graphic(&file, [](GraphItem&) {});
    Halvorn::PdfPlacement placement = g->GetPagePlacement();
    // SetPlacement tells whether anything changed; the same placement again gives false, so
    // nothing need be built anew.
    EXPECT_FALSE(file.Document.SetPlacement(g->GetPage(), placement));
    // -0.0 compares equal to 0.0, so the true below shows that the stored bits are compared and
    // not the numbers.
    placement.Rotation = -0.0; // another bit pattern
    EXPECT_TRUE(file.Document.SetPlacement(g->GetPage(), placement));
    EXPECT_TRUE(g->GetPageSnapshot().Placements.count(1));
}

TEST_F(GraphItemFixture, AngleAndFreeScaling)
{
    GraphItem g(panel);
    // Angles above a half turn are read less a full turn: 270000 becomes -90000, while 180000
    // stays. Free scaling needs a multiple of a quarter turn and no proportional scaling.
    struct Case {
        std::int32_t angle;
        bool proportional;
        std::int32_t read;
        bool free;
    } const cases[] = {
        {0, false, 0, true},           {90000, false, 90000, true},  {180000, false, 180000, true},
        {270000, false, -90000, true}, {45000, false, 45000, false}, {90000, true, 90000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        g.SetAngle(c.angle);
        g.SetScalePP(c.proportional);
        EXPECT_EQ(g.GetAngle(), c.read);
        EXPECT_EQ(g.IsFreelyScalable(), c.free);
    }
}

TEST_F(GraphItemFixture, MirrorTurnsTheAngleBack)
{
    GraphItem g(panel);
    struct Case {
        std::int32_t angle;
        std::int32_t mirrored;
    } const cases[] = {{0, 0}, {90000, 270000}, {270000, 90000}, {-45000, 45000}, {180000, 180000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        g.SetAngle(c.angle);
        // The graphic is reused, so each case starts with the mirror state the last one left; only
        // the change of state is compared.
        const bool before = g.IsMirrored();
        g.MirrorX();
        // The record is read because GetAngle would show 270000 as -90000. The stored result is a
        // full turn less the angle, kept below a full turn: 360000 - 90000 is 270000, and -45000
        // gives 45000.
        EXPECT_EQ(GetLittleEndian<std::int32_t>(RecordPart(g).data() + 14), c.mirrored); // as stored
        EXPECT_NE(g.IsMirrored(), before);
    }
}

TEST_F(GraphItemFixture, ScalingFollowsTheBoxAndKeepsScalesItCannotReach)
{
    hvnGraphFile& file = AddFile(100, 50);
    // The factors apply to the box as seen on the panel. Upright, 10000 x 2 and 10000 x 0.5 give
    // 20000 and 5000; after a quarter turn the page's x scale takes the y factor. A factor of zero
    // or less, a box without width or a result such as 10000 x 1e12, too large for 32 bits, leaves
    // both scales as they were.
    struct Case {
        const char* what;
        std::int32_t angle;
        std::int32_t cropLeft;
        double fx, fy;
        std::int32_t scaleX, scaleY;
    } const cases[] = {
        {"upright", 0, 0, 2.0, 0.5, 20000, 5000},
        {"quarter turn: the box sides swap", 90000, 0, 2.0, 0.5, 5000, 20000},
        {"zero factor", 0, 0, 0.0, 1.0, 10000, 10000},
        {"negative factor", 90000, 0, -1.0, 1.0, 10000, 10000},
        {"cropped to nothing", 90000, 100000, 2.0, 2.0, 10000, 10000},
        {"beyond 32 bits", 0, 0, 1e12, 1.0, 10000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = Graphic(&file, [&](GraphItem& e) {
            e.SetAngle(c.angle);
            e.SetCropLeft(c.cropLeft);
        });
        g->Scale(c.fx, c.fy);
        EXPECT_EQ(g->GetScaleX(), c.scaleX);
        EXPECT_EQ(g->GetScaleY(), c.scaleY);
    }
}
