// The free contour: defaults and read-only keys, its record and file
// reference, properties, placement of the derived contour and the file's
// loops, the edge cache key and the checks.
#include "CheckedElement.h"
#include "EngravingPanel.h"
#include "RecordPart.h"
#include "TestElement.h"

#include "Drawing/FancyPath.h"
#include "IO/ToolTable.h"
#include "Panel/DxfPreviewCache.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Model/RecordFields.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using Position = Element::Position;
using PanelTest::RecordPart;
using PanelTest::RectangleSurface;

namespace {

struct DXFContourFixture : testing::Test {
    // The thickness of 2 mm is the limit that the cavity depths in the Validation test are
    // measured against.
    DXFContourFixture() { panel->GetBorder()->SetThickness(2000); }

    // A contour file of the panel with the layers given, bounds computed.
    hvnContour& AddFile(std::vector<hvnContour::Layer> layers, bool cross = false)
    {
        auto file = std::make_unique<hvnContour>();
        file->Contours = std::move(layers);
        file->HasCross = cross;
        file->ComputeBounds();
        // Counted before the file is added, so the first file gets 1, the second 2.
        file->FileId = static_cast<std::uint32_t>(panel->GetContourFiles().GetCount()) + 1; // a file of its own
        // The collection takes over ownership below; the reference returned stays good only while
        // the panel keeps the file.
        hvnContour* raw = file.get();
        panel->GetContourFiles().Add(std::move(file));
        return *raw;
    }

    // A free contour of the panel showing the file, changed and updated.
    template <class Change>
    std::unique_ptr<DXFContour> Contour(hvnContour* file, Change change)
    {
        // The file is set before the change runs, so that a change can rely on it, and Update
        // comes last, so that the derived contour is milled with the changed values. A null file
        // leaves the contour without one.
        auto item = std::make_unique<DXFContour>(panel);
        if (file)
            item->SetPropertyInt("DXFFile", panel->GetContourFiles().IndexOf(file));
        change(*item);
        item->Update();
        return item;
    }

    std::vector<std::uint32_t> Messages(DXFContour& c)
    {
        // Messages of an earlier run are dropped first, so that the numbers returned belong to
        // this validation alone.
        c.ResetMessages();
        return PanelTest::MessageNumbers(c.DoValidate(ToolTable(), false), DXFContourMessageDefs());
    }

    std::shared_ptr<Platte> panel = PanelTest::EngravingPanel(1, 1);
};

// The bounding box of the surfaces in millimetres.
Halvorn::Rect<double, 0u> Bounds(const std::vector<Halvorn::SurfaceUnion>& surfaces)
{
    // Starts from the first surface's box rather than an empty one, which would pull the origin
    // into the result. An empty list throws here, through at().
    Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(surfaces.at(0)).BoundingBox();
    for (const Halvorn::SurfaceUnion& s : surfaces) {
        const Halvorn::Rect<double, 0u> b = Halvorn::AsSurfaceBase(s).BoundingBox();
        box.Extend(b.first);
        box.Extend(b.second);
    }
    return box;
}

// A table of milling tools of the diameters, in that order.
ToolTable MillingTools(std::vector<std::int32_t> diameters)
{
    std::vector<ToolInfo> tools;
    for (std::int32_t d : diameters) {
        ToolInfo tool;
        tool.Durchmesser = d;
        tool.Art = ToolKind::Cutter;
        tools.push_back(tool);
    }
    return ToolTable(std::move(tools));
}

} // namespace

// A property that cannot be changed in the current state is hidden when GetProperty is asked with
// false and comes back marked read-only with true. A new contour cuts through, so its depth reads
// -1 although a cavity depth of 1000 is already kept, and its inner corner radius follows the
// tool: 3000 / 2 = 1500.
TEST_F(DXFContourFixture, NewElementDefaultsAndReadOnlyKeys)
{
    DXFContour c(panel);
    EXPECT_EQ(c.GetFile(), nullptr);
    EXPECT_EQ(c.GetRefPoint(), 2);
    EXPECT_EQ(c.GetScaleFactor(), 1000);
    EXPECT_FALSE(c.IsMirrored());
    EXPECT_FALSE(c.IsCavity());
    EXPECT_EQ(c.GetCavityDepth(), 1000);
    EXPECT_TRUE(c.IsInnerCornerOfTool());
    EXPECT_EQ(c.GetInnerCornerR(), 1500);
    EXPECT_EQ(c.GetToolDiameter(), 3000);
    EXPECT_EQ(c.GetDepth(), -1);
    EXPECT_EQ(c.GetSize(), Position(0, 0));
    EXPECT_FALSE(c.CanReverseSide());
    for (const char* key : {"Depth", "InnerCornerR", "ReverseSide"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(c.GetProperty(key, false).has_value());
        ASSERT_TRUE(c.GetProperty(key, true).has_value());
        EXPECT_TRUE(c.GetProperty(key, true)->readOnly);
    }
    // The first switch frees Depth and ReverseSide, the second frees InnerCornerR, as the radius
    // no longer comes from the tool. GetDepth now answers with the cavity depth.
    c.SetPropertyInt("AsCavity", 1);
    c.SetPropertyInt("UseToolR4InnerR", 0);
    for (const char* key : {"Depth", "InnerCornerR", "ReverseSide"})
        EXPECT_TRUE(c.GetProperty(key, false).has_value()) << key;
    EXPECT_EQ(c.GetDepth(), 1000);
}

// The property counts in thousandths of a percent, a hundred times finer than the factor kept:
// 150000 becomes 1500 and reads back as 150000, while 99 / 100 is cut to 0.
TEST_F(DXFContourFixture, ScaleIsKeptInPerMilleTruncated)
{
    DXFContour c(panel);
    c.SetPropertyInt("Scale", 150000);
    EXPECT_EQ(c.GetScaleFactor(), 1500);
    EXPECT_EQ(c.GetProperty("Scale", false)->value, 150000);
    c.SetPropertyInt("Scale", 99);
    EXPECT_EQ(c.GetScaleFactor(), 0);
}

TEST_F(DXFContourFixture, RecordWithoutFileAndRoundTrip)
{
    DXFContour none(panel);
    // The file reference is a 32-bit number at offset 13, and the largest positive value there
    // stands for no file.
    Bytes record = RecordPart(none);
    ASSERT_EQ(record.size(), 57u);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 13), 2147483647);
    TCodeRead noneReader(record.data(), record.size(), 70);
    DXFContour readNone(panel);
    readNone.SetFile(&AddFile({{RectangleSurface(0, 0, 10, 10)}})); // replaced by the record's reference
    readNone.DoLoad(noneReader, 0);
    EXPECT_EQ(readNone.GetFile(), nullptr);

    // This is the second file of the panel, at index 1, which is why the record written below
    // holds -1.
    hvnContour& other = AddFile({{RectangleSurface(0, 0, 5, 5)}});
    const auto c = Contour(&other, [](DXFContour& e) {
        e.SetPosition(Position(12000, -3000));
        e.SetAngle(45000);
        e.SetPropertyInt("Scale", 200000);
        e.SetPropertyInt("Mirror", 1);
        e.SetPropertyInt("AsCavity", 1);
        e.SetPropertyInt("Depth", 700);
        e.SetToolDiameter(2000);
        e.SetPropertyInt("UseToolR4InnerR", 0);
        e.SetPropertyInt("InnerCornerR", 400);
        e.SetPropertyInt("RefPoint", 0);
    });
    record = RecordPart(*c);
    // The fields end at offset 41 and 16 zero bytes follow, which makes 57. The scale at offset 22
    // is stored as the factor in per mille, 200000 / 100 = 2000, not as the property's value.
    ASSERT_EQ(record.size(), 57u);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 13), -1); // minus its index
    EXPECT_EQ(record[17], 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 22), 2000);
    EXPECT_EQ(record[26], 1);
    EXPECT_EQ(record[27], 1);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 28), 2000);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 32), 700);
    EXPECT_EQ(record[36], 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 37), 400);
    EXPECT_EQ(Bytes(record.begin() + 41, record.end()), Bytes(16, 0));

    // Once the file has a save number, that number is written instead of the negated index. The
    // bytes in record were taken before and still refer to the file by -1, which is what the load
    // below resolves.
    other.SaveNumber = 3;
    EXPECT_EQ(GetLittleEndian<std::int32_t>(RecordPart(*c).data() + 13), 3);

    // A reference point byte of 0xFF is read as kind 10, so the loaded contour differs from the
    // written one in this field alone.
    record[17] = 0xFF;
    TCodeRead reader(record.data(), record.size(), 70);
    DXFContour read(panel);
    read.DoLoad(reader, 0);
    EXPECT_EQ(read.GetFile(), &other);
    EXPECT_EQ(read.GetRefPoint(), 10);
    EXPECT_EQ(read.GetPosition(), Position(12000, -3000));
    EXPECT_EQ(read.GetAngle(), 45000);
    EXPECT_TRUE(read.IsMirrored());
    EXPECT_TRUE(read.IsCavity());
    EXPECT_EQ(read.GetCavityDepth(), 700);
    EXPECT_EQ(read.GetInnerCornerR(), 400);

    // The inner corner radius takes the bytes 37 to 40, so a record of 40 bytes breaks off one
    // byte before its end and loading has to throw.
    Bytes shortRecord(record.begin(), record.begin() + 40);
    TCodeRead shortReader(shortRecord.data(), shortRecord.size(), 70);
    DXFContour cut(panel);
    EXPECT_ANY_THROW(cut.DoLoad(shortReader, 0));
}

TEST_F(DXFContourFixture, WithoutPanelTheFileIsNeitherWrittenNorChosen)
{
    hvnContour& file = AddFile({{RectangleSurface(0, 0, 10, 10)}});
    // An expired panel pointer leaves the contour without a file collection. SetFile still works,
    // as it takes the pointer itself, but an index has nothing to refer to, and the record gets
    // the value for no file although one is set.
    DXFContour lone(std::weak_ptr<Platte>{});
    lone.SetFile(&file);
    lone.SetPropertyInt("DXFFile", -1);
    EXPECT_EQ(lone.GetFile(), &file); // no collection to choose from: unchanged
    EXPECT_EQ(lone.GetFileName("DXFFile", nullptr), wxString());
    EXPECT_EQ(GetLittleEndian<std::int32_t>(RecordPart(lone).data() + 13), 2147483647);
}

TEST_F(DXFContourFixture, CrossKindFallsBackWithoutCross)
{
    hvnContour& crossed = AddFile({{RectangleSurface(0, 0, 10, 10)}}, true);
    crossed.CrossPosition = {4000, 6000};
    hvnContour& plain = AddFile({{RectangleSurface(0, 0, 10, 10)}});
    // Kind 15 places the contour by the file's cross, so the offset is the cross position negated:
    // (4000, 6000) gives (-4000, -6000).
    const auto c = Contour(&crossed, [](DXFContour& e) { e.SetPropertyInt("RefPoint", 15); });
    EXPECT_EQ(c->GetRefPoint(), 15);
    EXPECT_EQ(c->GetContourOffset(), (Halvorn::Point<long, 3u>(-4000, -6000)));
    // The new file has no cross to place the contour by, so changing the file also has to reset
    // the reference point to the default of 2.
    c->SetPropertyInt("DXFFile", panel->GetContourFiles().IndexOf(&plain));
    EXPECT_EQ(c->GetRefPoint(), 2);
}

// A cavity does not reach the back of the panel, so switching to it clears the back shape. With
// only a back edge no active bevel is left; with both, the front edge keeps its values.
TEST_F(DXFContourFixture, AsCavityDropsTheBackEdgeMachining)
{
    DXFContour back(panel);
    back.GetBevel()->SetBackShape(45);
    back.GetBevel()->SetBackDepth(500);
    back.SetPropertyInt("AsCavity", 1);
    EXPECT_FALSE(back.HasActiveBevel());

    DXFContour both(panel);
    both.GetBevel()->SetFrontShape(45);
    both.GetBevel()->SetFrontDepth(300);
    both.GetBevel()->SetBackShape(45);
    both.GetBevel()->SetBackDepth(500);
    both.SetPropertyInt("AsCavity", 1);
    ASSERT_TRUE(both.HasActiveBevel());
    EXPECT_EQ(both.GetBevel()->GetBackShape(), 0);
    EXPECT_EQ(both.GetBevel()->GetFrontDepth(), 300);

    // The flag is set directly here. Only a cavity can be on the reverse side, so going back to a
    // through contour must clear it.
    both.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
    both.SetPropertyInt("AsCavity", 0);
    EXPECT_EQ(both.GetFlags() & ElementFlags::ReverseSide, 0);
}

TEST_F(DXFContourFixture, Validation)
{
    hvnContour& square = AddFile({{RectangleSurface(0, 0, 10, 10)}});
    struct Case {
        const char* what;
        bool withFile;
        bool cavity;
        std::int32_t depth;
        // The message numbers expected, in order; an empty list means that the contour passes. The
        // limit is inclusive: 2000 in a panel of 2000 is accepted, 3000 is not.
        std::vector<std::uint32_t> messages;
    } const cases[] = {
        {"no file", false, true, 0, {5}},
        {"cavity of depth 0", true, true, 0, {6}},
        {"deeper than the panel", true, true, 3000, {7}},
        {"as deep as the panel", true, true, 2000, {}},
        {"through, depth ignored", true, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = Contour(c.withFile ? &square : nullptr, [&](DXFContour& x) {
            x.SetPropertyInt("AsCavity", c.cavity);
            x.SetPropertyInt("Depth", c.depth);
        });
        EXPECT_EQ(Messages(*e), c.messages);
    }

    // The tool does not fit: the file's derived contour exists but is empty.
    const auto small = Contour(&square, [](DXFContour&) {});
    // The key matches the contour's defaults, scale 1000 and tool 3000, so this empty shape takes
    // the place of what the update milled. An entry without surfaces counts as present:
    // GetFileObject still returns it, and only the validation tells that nothing can be milled.
    square.SetDerivedContour({1000, 3000, 1, -1}, {});
    EXPECT_EQ(Messages(*small), (std::vector<std::uint32_t>{8}));
    EXPECT_TRUE(small->GetSurfaces().empty());
    EXPECT_NE(small->GetFileObject(), nullptr);
}

TEST_F(DXFContourFixture, EmptyingThePreviewCacheMillsWhatTheContoursShowAnew)
{
    hvnContour& file = AddFile({{RectangleSurface(10, 20, 30, 30)}});
    // A preview kept from an older version: 4 x 2 mm instead of the
    // drawing's 20 x 10 mm.
    file.SetDerivedContour({1000, 3000, 1, -1}, {RectangleSurface(10, 20, 14, 22)});
    // The contour has to belong to the panel, because the panel is all that ClearDxfPreviewCache
    // is given. The panel owns it from here on, and c only points to it.
    auto* c = static_cast<DXFContour*>(
        panel->AppendElement(Contour(&file, [](DXFContour& e) { e.SetPropertyInt("RefPoint", 0); })));
    ASSERT_FALSE(c->GetSurfaces().empty());
    EXPECT_NEAR(Bounds(c->GetSurfaces()).Right() - Bounds(c->GetSurfaces()).Left(), 4.0, 0.5);
    const bool modified = panel->IsModified();
    const std::int32_t undo = panel->GetUndoCount();

    // Clearing must leave the contours usable at once, without an Update by the caller, and must
    // count neither as a change of the panel nor as an undo step.
    ClearDxfPreviewCache(*panel);
    ASSERT_FALSE(c->GetSurfaces().empty());
    const Halvorn::Rect<double, 0u> box = Bounds(c->GetSurfaces());
    EXPECT_NEAR(box.Right() - box.Left(), 20.0, 0.5);
    EXPECT_NEAR(box.Top() - box.Bottom(), 10.0, 0.5);
    ASSERT_EQ(file.GetDerivedContours().size(), 1u);
    EXPECT_NE(file.GetDerivedContours().front().Surfaces.size(), 0u);
    EXPECT_EQ(panel->IsModified(), modified);
    EXPECT_EQ(panel->GetUndoCount(), undo);
}

TEST_F(DXFContourFixture, DerivedContourIsPlacedByTheReferencePoint)
{
    hvnContour& file = AddFile({{RectangleSurface(10, 20, 30, 30)}});
    // The first value is the scale in per mille and the second the tool diameter, so this entry is
    // the one for a Scale of 50000 with the default tool.
    const DerivedContourKey key{500, 3000, 1, -1};
    file.SetDerivedContour(key, {RectangleSurface(5, 10, 15, 15)}); // half size, unplaced
    const auto c = Contour(&file, [](DXFContour& e) {
        e.SetPropertyInt("Scale", 50000);
        e.SetPropertyInt("RefPoint", 0);
        e.SetPropertyInt("Mirror", 1);
    });
    // The stored shape spans 5 to 15 by 10 to 15. Moving its lower-left corner to the origin gives
    // 0 to 10 by 0 to 5, and mirroring turns x into -10 to 0. The scale is not applied again, as
    // the stored shape already has it.
    const Halvorn::Rect<double, 0u> box = Bounds(c->GetSurfaces());
    EXPECT_NEAR(box.Left(), -10.0, 1e-9); // the lower-left corner on the origin, mirrored to negative x
    EXPECT_NEAR(box.Right(), 0.0, 1e-9);
    EXPECT_NEAR(box.Bottom(), 0.0, 1e-9);
    EXPECT_NEAR(box.Top(), 5.0, 1e-9);
    // The width comes first, then the four values of the derived contour's key, then the file's
    // instance id, which keeps files with equal values apart.
    EXPECT_EQ(c->GetEdgeCacheKey(200), (DXFContourEdgeKey{200, 500, 3000, 1, -1, file.GetInstanceId()}));

    // Unmarked until asked for by the save.
    EXPECT_FALSE(file.GetDerivedContours().front().InUse);
    // Asking for the file object is what marks both the derived contour and its file as in use.
    EXPECT_EQ(c->GetFileObject(), &file.GetDerivedContours().front());
    EXPECT_TRUE(file.GetDerivedContours().front().InUse);
    EXPECT_TRUE(file.InUse);

    // Neither the key nor the file object mills a missing contour. Without one the key carries
    // only the width, and there is no object to save.
    c->SetToolDiameter(2000); // no derived contour for that tool yet
    EXPECT_EQ(c->GetEdgeCacheKey(200), (DXFContourEdgeKey{200, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c->GetFileObject(), nullptr);
}

TEST_F(DXFContourFixture, FileLoopsForDrawing)
{
    Halvorn::SurfaceUnion withHole = RectangleSurface(0, 0, 10, 10);
    Halvorn::AddHole(withHole, Halvorn::CompositeSurface(RectangleSurface(2, 2, 4, 4)).Outer());
    // The first layer has two loops, one of them with a hole, and the second layer has one. A
    // through contour therefore draws two loops, a cavity all three.
    hvnContour& file = AddFile({{withHole, RectangleSurface(20, 0, 30, 10)}, {RectangleSurface(0, 20, 5, 25)}});
    const auto through = Contour(&file, [](DXFContour& e) { e.SetPropertyInt("RefPoint", 10); });
    const std::vector<Halvorn::SurfaceUnion> first = through->GetSurfaces(1);
    ASSERT_EQ(first.size(), 2u); // the first loop of each layer, without its holes
    EXPECT_TRUE(boost::variant2::holds_alternative<Halvorn::BoundedSurface>(first[0]));
    const auto cavity = Contour(&file, [](DXFContour& e) {
        e.SetPropertyInt("RefPoint", 10);
        e.SetPropertyInt("AsCavity", 1);
        e.SetPropertyInt("Scale", 200000);
    });
    const std::vector<Halvorn::SurfaceUnion> all = cavity->GetSurfaces(1);
    ASSERT_EQ(all.size(), 3u);
    // The rightmost loop ends at 30 mm, and a scale of 200 percent takes it to 60.
    EXPECT_NEAR(Bounds(all).Right(), 60.0, 1e-9);                // scaled about the file's origin
    const std::size_t milled = file.GetDerivedContours().size(); // by the updates: one per kind and scale
    EXPECT_EQ(milled, 2u);
    // The milled surfaces are read from the entry that the update stored, so the count must not
    // grow.
    EXPECT_FALSE(cavity->GetSurfaces(0).empty());
    EXPECT_EQ(file.GetDerivedContours().size(), milled);
}

TEST_F(DXFContourFixture, WithoutFileNothingIsMilled)
{
    // The file is left null on purpose: the update and each query below have to cope with that and
    // answer with zero, an empty list or null.
    DXFContour c(panel);
    c.Update();
    EXPECT_EQ(c.GetSize(), Position(0, 0));
    EXPECT_EQ(c.GetContourCount(), 0);
    EXPECT_TRUE(c.GetSurfaces().empty());
    EXPECT_TRUE(c.GetSurfaces(1).empty());
    EXPECT_TRUE(c.GetOutline().empty());
    EXPECT_EQ(c.GetFileObject(), nullptr);
}

// The result is 0 when the current tool fits, 1 when a smaller one was chosen and 2 when none was
// found, in which case the tool stays as it was. The slim shape is 2 mm wide, so 3000 and 2500 are
// too thick and 1500 is taken.
TEST_F(DXFContourFixture, FitToolStepsDownUntilTheShapeTakesTheTool)
{
    hvnContour& slim = AddFile({{RectangleSurface(0, 0, 2, 10)}});
    hvnContour& square = AddFile({{RectangleSurface(0, 0, 10, 10)}});
    struct Case {
        const char* what;
        hvnContour* file;
        std::vector<std::int32_t> tools;
        std::int32_t result;
        std::int32_t tool;
    } const cases[] = {
        {"a smaller tool fits", &slim, {3000, 2500, 1500}, 1, 1500},
        {"no smaller tool", &slim, {3000}, 2, 3000},
        {"wide enough", &square, {3000, 2500, 1500}, 0, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = Contour(c.file, [](DXFContour&) {});
        EXPECT_EQ(e->FitTool(MillingTools(c.tools)), c.result);
        EXPECT_EQ(e->GetToolDiameter(), c.tool);
    }
}

TEST_F(DXFContourFixture, DerivedContoursAreMilledOnceAndStayInPlace)
{
    hvnContour& file = AddFile({{RectangleSurface(0, 0, 10, 10)}});
    // With true as its first argument the call mills a missing contour and stores it; with false
    // it only looks.
    DerivedContour* first = file.FindCachedContour(true, 3000, 1, 1000, -1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Surfaces.empty());
    // Contours are handed out as plain pointers, so adding entries must not move those already
    // there. Eight more tools, 1000 to 1007, make nine entries with the first.
    for (std::int32_t tool = 1000; tool < 1008; ++tool) // appending moves no entry
        file.FindCachedContour(true, tool, 1, 1000, -1);
    EXPECT_EQ(file.FindCachedContour(true, 3000, 1, 1000, -1), first);
    EXPECT_EQ(file.GetDerivedContours().size(), 9u);
}

TEST_F(DXFContourFixture, StoredPreviewsDifferOnlyWhenTheMillingGivesAnotherShape)
{
    hvnContour& file = AddFile({{RectangleSurface(0, 0, 10, 10)}});
    const DerivedContour* milled = file.FindCachedContour(true, 3000, 1, 1000, -1);
    ASSERT_NE(milled, nullptr);
    EXPECT_EQ(file.PreviewDiffers(), 0);
    // Stored previews as a panel file may hold them: the shape itself, the
    // shape 1 mm aside (20 mm² of difference), or none at all.
    const std::vector<Halvorn::SurfaceUnion> same = milled->Surfaces;
    // The shape was copied out above because clearing ends the entry that milled points to.
    file.ClearDerivedContours();
    file.SetDerivedContour({1000, 3000, 1, -1}, same);
    EXPECT_EQ(file.PreviewDiffers(), 0);
    file.SetDerivedContour({1000, 3000, 1, -1}, {RectangleSurface(1, 0, 11, 10)});
    EXPECT_EQ(file.PreviewDiffers(), 1);
    // An empty stored preview counts as different too, since milling this square does give a
    // shape.
    file.SetDerivedContour({1000, 3000, 1, -1}, {});
    EXPECT_EQ(file.PreviewDiffers(), 1);
}

TEST_F(DXFContourFixture, EdgesMilledBeforeTheDerivedContourAreKeyedByItsValues)
{
    hvnContour& file = AddFile({{RectangleSurface(0, 0, 20, 10)}});
    const auto c = Contour(&file, [](DXFContour& e) {
        e.GetBevel()->SetFrontShape(45);
        e.GetBevel()->SetFrontDepth(300);
    });
    ASSERT_TRUE(c->HasActiveBevel());
    const Halvorn::Rect<double, 0u> wide = Bounds(c->GetBevelSurfaces(0, EdgeContours::Outer));
    // No derived contour for the new tool yet: building the edges computes
    // it, and the rings are found under the key the readers form.
    c->SetToolDiameter(2000);
    // Looks without milling, to make sure that the edge build below is what creates the contour
    // for the new tool.
    ASSERT_EQ(file.FindCachedContour(false, 2000, 1, 1000, -1), nullptr);
    // The width 300 is the one that the front edge of depth 300 at 45 degrees asks for when its
    // rings are read.
    c->BuildEdgeCache(300);
    ASSERT_NE(file.FindCachedContour(false, 2000, 1, 1000, -1), nullptr);
    const std::vector<Halvorn::SurfaceUnion> rings = c->GetBevelSurfaces(0, EdgeContours::Outer);
    ASSERT_FALSE(rings.empty());
    // The smaller tool changes the inner corners but hardly the outer extent, so both outer rings
    // end at nearly the same place.
    EXPECT_NEAR(Bounds(rings).Right(), wide.Right(), 0.05);
    // Another tool still missing gets no rings from the first one.
    c->SetToolDiameter(1000);
    // The key of a missing derived contour names no tool and is the same for 1000 as it was for
    // 2000. Rings stored under it before the contour was milled would turn up here for the wrong
    // tool.
    EXPECT_TRUE(c->GetBevelSurfaces(0, EdgeContours::Outer).empty());
}

TEST_F(DXFContourFixture, TechnicalDrawingAddsTheFileLoops)
{
    hvnContour& file = AddFile({{RectangleSurface(0, 0, 10, 10), RectangleSurface(20, 0, 30, 10)}});
    const auto through = Contour(&file, [](DXFContour&) {});
    const auto cavity = Contour(&file, [](DXFContour& e) { e.SetPropertyInt("AsCavity", 1); });
    // Both loops lie in a single layer, so the through contour draws one of them and the cavity
    // two.
    for (const auto& [element, count] : {std::pair{through.get(), 1u}, std::pair{cavity.get(), 2u}}) {
        const ElementDrawInfo info = element->GetTechnicalDrawInfo(0, 0);
        // symbol points into info, which therefore has to stay alive to the end of the loop body.
        const auto* symbol = dynamic_cast<const DrawingSymbol*>(info.symbol.get());
        ASSERT_NE(symbol, nullptr);
        ASSERT_EQ(symbol->drawing.items.size(), count);
        const auto& path = std::get<Halvorn::FancyPath>(symbol->drawing.items.front());
        EXPECT_EQ(path.style, (Halvorn::FancyPath::Style{1, 1, 4278190335u, 16777215u, -1.0}));
    }
}
