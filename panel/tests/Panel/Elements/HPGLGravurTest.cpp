// The HPGL engraving: its keys, record, file reference, placement of the
// pens, cached pen surfaces, decoration, minting, checks and the reaction to
// coated material.
#include "CheckedElement.h"
#include "EngravingPanel.h"
#include "FileChooserSpy.h"
#include "RecordPart.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Model/RecordFields.h"
#include "Paths/Path.h"
#include "Surfaces/Surface.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using MicroPoint = Halvorn::Point<long, 3u>;
using PanelTest::ColourList;
using PanelTest::RecordPart;

namespace {

// Coordinates here are millimetres, while the element's offsets and sizes are whole thousandths of
// one: a drawing whose lower left is (10, 20) gives a file offset of (-10000, -20000).
Halvorn::Path Line(double x0, double y0, double x1, double y1)
{
    Halvorn::Path path(Halvorn::Point<double, 0u>(x0, y0));
    path.LineTo({x1, y1});
    return path;
}

// The three members of a test's setup build on each other: AddFile puts a file into the panel's
// list, Engraving makes an element that refers to it by its index there, and Messages reads what
// that element reports. A test that needs a different panel has to assign it before the first
// AddFile.
struct HPGLGravurFixture : testing::Test {
    HPGLGravurFixture() { PanelTest::UseEngravingConfiguration(); }

    // A file of the panel with one pen per entry, numbered 1, 2, ... unless
    // told, each pen drawing the paths given.
    THPGLFile& AddFile(const std::vector<std::vector<Halvorn::Path>>& pens, std::vector<std::int32_t> numbers = {})
    {
        // When numbers is given it needs at least one entry per pen, as it is indexed without a
        // check. The cross point is computed per pen once its paths are in, the bounds once all
        // pens are.
        auto file = std::make_unique<THPGLFile>();
        for (std::size_t i = 0; i < pens.size(); ++i) {
            file->AddPenPaths(pens[i], numbers.empty() ? static_cast<std::int32_t>(i) + 1 : numbers[i]);
            file->Pens.back()->ComputeCrossPoint();
        }
        file->ComputeBounds();
        file->Name = "plot.plt";
        // The count is read before the file is added, so the first file gets 1 and the second 2.
        file->FileId = static_cast<std::uint32_t>(panel->GetHPGLFiles().GetCount()) + 1; // a file of its own
        // Taken before the move, which leaves the unique_ptr empty. The reference returned stays
        // valid as long as the panel keeps the file.
        THPGLFile* raw = file.get();
        panel->GetHPGLFiles().Add(std::move(file));
        return *raw;
    }

    // An engraving of the panel showing the file, changed by the callable
    // and updated.
    template <class Change>
    HPGLGravur& Engraving(THPGLFile& file, Change change)
    {
        // Replaces the engraving of an earlier call, so a reference returned by that call must not
        // be used any more.
        item = std::make_unique<HPGLGravur>(panel);
        // The property holds the file's index in the panel's list, not its FileId. It is set
        // before the change runs, so that the callable already finds one pen setting per pen of
        // the file.
        item->SetPropertyInt("File", panel->GetHPGLFiles().IndexOf(&file));
        change(*item);
        item->MarkCacheDirty();
        item->Update();
        return *item;
    }
    HPGLGravur& Engraving(THPGLFile& file)
    {
        return Engraving(file, [](HPGLGravur&) {});
    }

    std::vector<std::uint32_t> Messages(HPGLGravur& g)
    {
        // Without the reset, messages of an earlier check on the same element could show up in the
        // next result; one test checks the same engraving twice and expects the second list to be
        // empty.
        g.ResetMessages();
        return PanelTest::MessageNumbers(g.DoValidate(ToolTable(), false), HPGLGravurMessageDefs());
    }

    std::shared_ptr<Platte> panel = PanelTest::EngravingPanel(1, 1);
    std::unique_ptr<HPGLGravur> item;
};

// The list returned includes the end marker "*" as its last entry, so the counts expected from it
// are one higher than the number of keys.
std::vector<wxString> Names(const HPGLGravur& g)
{
    return *g.GetPropertyNames(false);
}

} // namespace

TEST_F(HPGLGravurFixture, PenKeysFollowThePenNumbersOfTheFile)
{
    HPGLGravur fresh(panel);
    EXPECT_EQ(Names(fresh).size(), 15u); // the 14 fixed names and the end marker

    // The pen numbers have a gap on purpose: with 1 and 3, a key made from the pen's index would
    // read Pen2 and fail below.
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}, {Line(0, 0, 0, 10)}}, {1, 3});
    HPGLGravur& g = Engraving(file);
    std::vector<wxString> names = Names(g);
    // 14 fixed names, two keys for each of two pens and the end marker: 14 + 2 * 2 + 1 = 19. The
    // pen keys therefore fill the places 14 to 17.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names[14], "Pen1/Tool");
    EXPECT_EQ(names[17], "Pen3/Color");
    EXPECT_EQ(names.back(), "*");

    // Changing to a file without pens has to take the pen keys away again, not only add those of a
    // new file.
    THPGLFile& empty = AddFile({});
    g.SetPropertyInt("File", panel->GetHPGLFiles().IndexOf(&empty));
    g.Update();
    EXPECT_EQ(Names(g).size(), 15u);
}

TEST_F(HPGLGravurFixture, PenPropertiesAddressPensByNumber)
{
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}, {Line(0, 0, 0, 10)}}, {1, 3});
    HPGLGravur& g = Engraving(file);
    // The number in the key is looked up among the file's pens: number 3 belongs to the second pen
    // and so changes the setting at index 1.
    g.SetProperty(PropertyInfo("Pen3/Tool", PropertyKind::IntegerValue, 800, wxString(), wxString()));
    EXPECT_EQ(g.GetPens()[1].ToolWidth, 800);
    g.SetProperty(PropertyInfo("Pen3/Color", PropertyKind::IntegerValue, 5, wxString(), wxString()));
    EXPECT_EQ(g.GetPens()[1].Rgb, PanelTest::Light);
    g.SetProperty(PropertyInfo("Pen1/Color", PropertyKind::IntegerValue, 4321, wxString(), wxString()));
    EXPECT_EQ(g.GetPens()[0].Rgb, PanelTest::GreyNone); // no entry: resolved as on loading
    // No pen has the number 2. The write must reach neither setting, in particular not the one at
    // index 1 or 2 that the number would suggest.
    g.SetProperty(PropertyInfo("Pen2/Tool", PropertyKind::IntegerValue, 900, wxString(), wxString()));
    EXPECT_NE(g.GetPens()[0].ToolWidth, 900);
    EXPECT_NE(g.GetPens()[1].ToolWidth, 900);
    EXPECT_TRUE(g.GetProperty("Pen3/Tool", false).has_value());
    EXPECT_FALSE(g.GetProperty("Pen2/Tool", false).has_value());
}

TEST_F(HPGLGravurFixture, ScaleIsKeptInThousandths)
{
    HPGLGravur& g = Engraving(AddFile({{Line(0, 0, 10, 0)}}));
    // The property is a hundred times finer than the factor kept: 150000 / 100 = 1500. The
    // division drops the rest, so 99 becomes 0 and is not rounded up to 1.
    g.SetPropertyInt("Scale", 150000);
    EXPECT_EQ(g.GetScaleFactor(), 1500);
    g.SetProperty(PropertyInfo("Scale", PropertyKind::IntegerValue, 99, wxString(), wxString()));
    EXPECT_EQ(g.GetScaleFactor(), 0);
    g.SetScaleFactor(1000);
    // Unequal factors cannot be kept in one number. The result fits their mean: (2 + 1) / 2 = 1.5,
    // and 1000 * 1.5 = 1500.
    g.Scale(2, 1);
    EXPECT_EQ(g.GetScaleFactor(), 1500);
    // A product far beyond 32 bits leaves the factor as it was, instead of wrapping or being cut
    // to a limit.
    g.Scale(1e12, 1e12);
    EXPECT_EQ(g.GetScaleFactor(), 1500);
    g.SetAngle(30000);
    // Mirroring twice has to give back both the angle and the flag, so neither may drift with
    // repeated use.
    g.MirrorX();
    g.MirrorX();
    EXPECT_EQ(g.GetAngle(), 30000);
    EXPECT_FALSE(g.IsMirrored());
}

TEST_F(HPGLGravurFixture, RecordWithPensAndFileReference)
{
    // Takes index 0, so that the file shown has index 1 and its reference in the record differs
    // from zero.
    THPGLFile& other = AddFile({{Line(0, 0, 1, 0)}});
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}, {Line(0, 0, 0, 10)}, {Line(0, 0, 5, 5)}});
    (void)other;
    HPGLGravur& g = Engraving(file, [](HPGLGravur& e) {
        // 130 does not fit into a signed byte, so it only survives the round trip if the field is
        // written and read with 16 bits.
        e.SetRefPen(130);
        std::vector<HPGLPenSetting> pens = e.GetPens();
        pens[1].ColorNumber = 5;
        pens[1].Rgb = 0xFF123456u;
        e.SetPens(pens);
    });
    // 63 bytes come before the pen table and each pen takes 76: 63 + 3 * 76 = 291. A change to
    // either part moves the offsets used in this file.
    EXPECT_EQ(g.DoGetSaveSize(0), 291u);
    Bytes record = RecordPart(g);
    ASSERT_EQ(record.size(), 291u);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 46), -1); // minus its index
    EXPECT_EQ(GetLittleEndian<std::int16_t>(record.data() + 52), 130);
    // Start of the second pen's entry, which begins with its colour. The top byte is cleared on
    // writing: 0xFF123456 is stored as 0x123456.
    EXPECT_EQ(GetLittleEndian<std::uint32_t>(record.data() + 63 + 76), 0x123456u);

    // A file with a save number is referred to by that number; without one, the negated index is
    // written. The record loaded below was made earlier and still holds -1.
    file.SaveNumber = 4;
    EXPECT_EQ(GetLittleEndian<std::int32_t>(RecordPart(g).data() + 46), 4);
    file.SaveNumber = 0;

    TCodeRead reader(record.data(), record.size(), 70);
    HPGLGravur read(panel);
    read.DoLoad(reader, 0);
    EXPECT_EQ(read.GetFile(), &file);
    EXPECT_EQ(read.GetRefPen(), 130);
    ASSERT_EQ(read.GetPens().size(), 3u);
    // The entry still has colour number 5, and the colour is resolved anew from that number, so
    // the value 0x123456 stored beside it is ignored.
    EXPECT_EQ(read.GetPens()[1].Rgb, PanelTest::Light); // from the template, not the record
    EXPECT_EQ(read.GetSize(), g.GetSize());
}

TEST_F(HPGLGravurFixture, LoadingFileReferences)
{
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}});
    // From here on a positive reference of 2 can find this file, although its index in the panel
    // is 0.
    file.LoadNumber = 2;
    HPGLGravur& g = Engraving(file);
    Bytes record = RecordPart(g);
    struct Case {
        std::int32_t reference;
        const THPGLFile* file;
    };
    // A positive reference is compared with the load numbers, zero and below is a negated index.
    // So 2 and 0 both find the file, 3 matches no load number and -5 means index 5 in a list of
    // one. The smallest 32-bit value has no positive counterpart in its type, so negating it
    // blindly would overflow.
    const Case cases[] = {
        {2, &file}, {0, &file}, {3, nullptr}, {-5, nullptr}, {HPGLGravur::NoFile, nullptr}, {-2147483647 - 1, nullptr}};
    for (const Case& c : cases) {
        // Bytes 46 to 49 hold the file reference. Patching the same record for every case leaves
        // the other fields alike, so only the reference can decide the result.
        PutLittleEndian<std::int32_t>(record.data() + 46, c.reference);
        TCodeRead reader(record.data(), record.size(), 70);
        HPGLGravur read(panel);
        read.DoLoad(reader, 0);
        EXPECT_EQ(read.GetFile(), c.file) << c.reference;
    }
}

TEST_F(HPGLGravurFixture, LoadingOldAndDamagedRecords)
{
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}});
    HPGLGravur& g = Engraving(file);
    Bytes record = RecordPart(g);
    // The offsets from 63 on address the first pen's entry: colour number at 4, tool width at 70
    // and pen kind at 74.
    record[13] = 0xFF;                                                 // RefPoint -1
    PutLittleEndian<std::uint16_t>(record.data() + 63 + 74, 0);        // pen kind 0
    PutLittleEndian<std::int32_t>(record.data() + 63 + 70, 500);       // tool 0.5 mm
    PutLittleEndian<std::int32_t>(record.data() + 63 + 4, 0x7FFFFFFF); // 16 bits read: -1
    {
        TCodeRead reader(record.data(), record.size(), 31);
        // Without a panel no file can be found, so the pens keep exactly what the loader made of
        // the record.
        HPGLGravur read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
        read.DoLoad(reader, 0);
        // A negative reference point is replaced by 10, which is also one of the values the
        // RefPoint property offers.
        EXPECT_EQ(read.GetRefPoint(), 10);
        EXPECT_EQ(read.GetPens()[0].Mode, 7); // 3 | 4, no file to update it
        EXPECT_EQ(read.GetPens()[0].ColorNumber, -1);
    }
    {
        TCodeRead reader(record.data(), record.size(), 31);
        HPGLGravur read(panel);
        read.DoLoad(reader, 0);
        EXPECT_EQ(read.GetPens()[0].Mode, 5); // Update sets the kind of every used pen
    }
    {
        // The same bytes read as version 70: the colour number now takes all 32 bits and arrives
        // whole, where version 31 made -1 of its lower half.
        TCodeRead reader(record.data(), record.size(), 70);
        HPGLGravur read(panel);
        read.DoLoad(reader, 0);
        EXPECT_EQ(read.GetPens()[0].ColorNumber, 0x7FFFFFFF);
    }
    // The pen count is a signed 16-bit field at 50, between the file reference and the reference
    // pen. A negative count has to stop the load before it is used as a table size.
    PutLittleEndian<std::int16_t>(record.data() + 50, -3);
    TCodeRead reader(record.data(), record.size(), 70);
    // Only TLoadError is caught, so an exception of another type fails the test as well.
    try {
        HPGLGravur read(panel);
        read.DoLoad(reader, 0);
        FAIL() << "a negative pen count was read";
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), 10);
    }
}

// The file's move by the reference point and the element's own reference
// offset are two fields of the record; a fixture where they differ.
TEST_F(HPGLGravurFixture, RecordKeepsTheFileMoveApartFromTheReferenceOffset)
{
    // The drawing's lower left corner is (10, 20), and moving that corner to the origin gives the
    // file offset (-10000, -20000).
    THPGLFile& file = AddFile({{Line(10, 20, 14, 27)}});
    HPGLGravur& g = Engraving(file, [](HPGLGravur& e) { e.SetRefPoint(RefPointKind::LowerLeft); });
    ASSERT_EQ(g.GetFileOffset(), MicroPoint(-10000, -20000));
    const Element::Position own = g.GetRefOffset();
    // The two offsets must differ in both coordinates. If they were equal, a record with the
    // fields exchanged would pass the comparisons below.
    ASSERT_NE(own.x, -10000);
    ASSERT_NE(own.y, -20000);
    const Bytes record = RecordPart(g);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 14), -10000);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 18), -20000);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 30), own.x);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 34), own.y);
}

TEST_F(HPGLGravurFixture, FilePointsArePlacedByOffsetScaleAndMirror)
{
    THPGLFile& file = AddFile({{Line(10, 20, 12, 25)}});
    // The drawing is 2 by 5 mm. Moved to its lower left corner and halved, it ends at (1, 2.5),
    // and mirroring turns x into -1. The box thus runs from -1 to 0 and up to 2.5.
    HPGLGravur& g = Engraving(file, [](HPGLGravur& e) {
        e.SetScaleFactor(500);
        e.SetMirrored(true);
        e.SetRefPoint(RefPointKind::LowerLeft);
    });
    EXPECT_EQ(g.GetFileOffset(), MicroPoint(-10000, -20000));
    const std::vector<Halvorn::SurfaceUnion> surfaces = g.GetSurfaces();
    ASSERT_EQ(surfaces.size(), 1u);
    const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(surfaces[0]).Outline().BoundingBox();
    // The edges are those of the drawn line itself, without the pen's width, or the box would
    // reach beyond these values.
    EXPECT_NEAR(box.Left(), -1.0, 1e-9);
    EXPECT_NEAR(box.Right(), 0.0, 1e-9);
    EXPECT_NEAR(box.Top(), 2.5, 1e-9);
}

TEST_F(HPGLGravurFixture, MorePenSettingsThanPens)
{
    THPGLFile& file = AddFile({{Line(0, 0, 1, 0)}, {Line(0, 0, 2, 0)}, {Line(0, 0, 3, 0)}, {Line(0, 0, 4, 0)}});
    // Five settings for four pens: the count used is the smaller one, and surfaces and minted
    // items follow it, so the extra setting yields neither.
    HPGLGravur& g = Engraving(file, [](HPGLGravur& e) {
        std::vector<HPGLPenSetting> pens = e.GetPens();
        pens.push_back(pens.back());
        e.SetPens(pens);
    });
    EXPECT_EQ(g.UsedPenCount(), 4);
    EXPECT_EQ(g.GetSurfaces().size(), 4u);
    EXPECT_EQ(g.Mint(0, 0, 1).size(), 4u);
    // 13 reports that the settings and the file's pens differ in number and goes away once they
    // agree. 12 is the message of an engraving without a file.
    EXPECT_EQ(Messages(g), (std::vector<std::uint32_t>{13}));
    std::vector<HPGLPenSetting> pens = g.GetPens();
    pens.pop_back();
    g.SetPens(pens);
    EXPECT_EQ(Messages(g), (std::vector<std::uint32_t>{}));

    HPGLGravur none(panel);
    EXPECT_EQ(Messages(none), (std::vector<std::uint32_t>{12}));
    EXPECT_TRUE(none.GetSurfaces().empty());
}

TEST_F(HPGLGravurFixture, ReferenceCrossIsNotEngraved)
{
    // The two lines meet at (3, 4), which is the cross point, so the file's origin offset becomes
    // (-3000, -4000).
    const std::vector<Halvorn::Path> cross{Line(2, 4, 4, 4), Line(3, 3, 3, 5)};
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}, {Line(0, 0, 0, 10)}, cross});
    HPGLGravur& g = Engraving(file, [](HPGLGravur& e) {
        // The test does not name a reference pen here. The pen with the cross, index 2, has to be
        // found by the choice of the point or by the update after it.
        e.SetPropertyInt("RefPoint", RefPointKind::ClassSpecific);
        std::vector<HPGLPenSetting> pens = e.GetPens();
        pens[2].Rgb = PureWhite;
        e.SetPens(pens);
    });
    EXPECT_EQ(g.GetRefPen(), 2);
    EXPECT_TRUE(g.IsRefPenValid());
    EXPECT_EQ(g.GetSurfaces().size(), 2u);
    EXPECT_EQ(ColourList(g.GetDecoration()), (std::vector<std::uint64_t>{0xFF000000u, 0xFF000000u}));
    // Surfaces and decoration leave the cross pen out, but minting keeps an item for it, with no
    // surfaces and with the attribute of its colour. Items therefore still line up with the pen
    // indexes.
    const MintingList items = g.Mint(0, 0, 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[2].drawInfo.shape.surfaces.empty());
    EXPECT_EQ(items[2].attributes.values.count("plw:engraving_pure"), 1u);

    // An index without a pen gives no shift. The offset follows the reference pen at once, with no
    // Update in between.
    g.SetRefPen(7); // past the file's pens
    EXPECT_EQ(g.GetFileOriginOffset(), MicroPoint(0, 0));
    g.SetRefPen(2);
    EXPECT_EQ(g.GetFileOriginOffset(), MicroPoint(-3000, -4000));
}

TEST_F(HPGLGravurFixture, WithoutACrossPenTheCrossIsNotOfferedAndAnEmptyChoiceKeepsThePoint)
{
    // A single line makes no cross, so this file has no pen that the class-specific point could
    // refer to.
    HPGLGravur& g = Engraving(AddFile({{Line(0, 0, 10, 0)}}));
    // As a file written with another drawing holds it.
    g.SetRefPoint(RefPointKind::ClassSpecific);
    const std::optional<PropertyInfo> shown = g.GetProperty("RefPoint", true);
    ASSERT_TRUE(shown);
    // Values and labels have to stay parallel: six values go with six labels, which five line
    // breaks separate.
    EXPECT_EQ(shown->values, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 10}));
    EXPECT_EQ(shown->unitOrLabels.Freq('\n'), 5);
    // The dialog's choice then selects nothing, and hands that back.
    PropertyInfo nothing = *shown;
    // -1 stands for no selection. SetProperty must refuse it and keep the point, even though the
    // point kept is not among the values offered.
    nothing.value = -1;
    EXPECT_FALSE(g.SetProperty(nothing));
    EXPECT_EQ(g.GetRefPoint(), RefPointKind::ClassSpecific);
    EXPECT_NO_THROW(g.Update());
    EXPECT_EQ(g.GetFileOriginOffset(), MicroPoint(0, 0));
}

TEST_F(HPGLGravurFixture, ColourChangesKeepTheCachedSurfaces)
{
    // Two paths of one pen give two surfaces and so two decoration entries, while minting joins
    // them into a single item for the pen.
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0), Line(0, 1, 10, 1)}});
    HPGLGravur& g = Engraving(file);
    // The surfaces are built when asked for. This call builds them, so that the count taken next
    // is a baseline for what follows.
    g.GetSurfaces();
    const std::int32_t built = g.GetCache().GetRebuildCount();
    g.SetProperty(PropertyInfo("Pen1/Color", PropertyKind::IntegerValue, 5, wxString(), wxString()));
    g.GetSurfaces();
    // A colour does not alter the shape, so the surfaces are kept while decoration and minting
    // already show the new colour.
    EXPECT_EQ(g.GetCache().GetRebuildCount(), built);
    EXPECT_EQ(ColourList(g.GetDecoration()), (std::vector<std::uint64_t>{PanelTest::Light, PanelTest::Light}));
    const MintingList items = g.Mint(0, 0, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::get<std::uint32_t>(items[0].drawInfo.decoration), PanelTest::Light);
    EXPECT_EQ(items[0].attributes.values.count("plw:engraving_light"), 1u);

    // The tool width does alter the shape: exactly one more build, and not one for every later
    // request.
    g.SetProperty(PropertyInfo("Pen1/Tool", PropertyKind::IntegerValue, 900, wxString(), wxString()));
    g.GetSurfaces();
    EXPECT_EQ(g.GetCache().GetRebuildCount(), built + 1);
}

TEST_F(HPGLGravurFixture, OnlyMilledEngravingsShowTheDefaultColours)
{
    // Replaced before the file is added, because the file goes into the list of whatever panel the
    // fixture holds then.
    panel = PanelTest::EngravingPanel(1, 0);
    HPGLGravur& g = Engraving(AddFile({{Line(0, 0, 10, 0)}}));
    EXPECT_EQ(ColourList(g.GetDecoration()), (std::vector<std::uint64_t>{PanelTest::GreyNone}));
    const MintingList items = g.Mint(0, 0, 1);
    ASSERT_EQ(items.size(), 1u);
    // No decoration at all is passed on, and the attribute carries no colour suffix, unlike on the
    // fixture's usual panel.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(items[0].drawInfo.decoration));
    EXPECT_EQ(items[0].attributes.values.count("plw:engraving"), 1u);
}

TEST_F(HPGLGravurFixture, PureWhiteOverTheWholePenTable)
{
    HPGLGravur g(panel);
    // With an empty table no pen is pure white, yet there is also none that is not, so both
    // answers hold together.
    EXPECT_FALSE(g.UsesPureWhite());
    EXPECT_TRUE(g.OnlyPureWhite());
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}});
    HPGLGravur& one = Engraving(file, [](HPGLGravur& e) {
        std::vector<HPGLPenSetting> pens = e.GetPens();
        pens.push_back(pens.back());
        // The setting has no pen in the file and is not engraved, but it still counts here, since
        // the whole table is searched.
        pens.back().Rgb = PureWhite; // beyond the file's pens
        e.SetPens(pens);
    });
    EXPECT_TRUE(one.UsesPureWhite());
    EXPECT_FALSE(one.OnlyPureWhite());
}

TEST_F(HPGLGravurFixture, CoatedMaterialMarksFinePens)
{
    panel = PanelTest::EngravingPanel(2, 1);
    THPGLFile& file = AddFile({{Line(0, 0, 10, 0)}, {Line(0, 0, 0, 10)}});
    struct Case {
        std::int32_t first, second;
        bool help;
        bool marked;
    };
    // One pen below the limit is enough to mark the engraving: 300 counts as fine and 500 no
    // longer does. A help element stays unmarked even with the 300 pen.
    const Case cases[] = {{300, 800, false, true}, {500, 800, false, false}, {300, 800, true, false}};
    for (const Case& c : cases) {
        HPGLGravur& g = Engraving(file, [&](HPGLGravur& e) {
            // The first argument names the flags to change and the second their new state, so this
            // clears the mark and sets only the help flag the case asks for.
            e.SetFlags(ElementFlags::MillAfterwards | ElementFlags::HelpElement,
                       c.help ? ElementFlags::HelpElement : 0);
            std::vector<HPGLPenSetting> pens = e.GetPens();
            pens[0].ToolWidth = c.first;
            pens[1].ToolWidth = c.second;
            e.SetPens(pens);
        });
        EXPECT_EQ((g.GetFlags() & ElementFlags::MillAfterwards) != 0, c.marked) << c.first << " " << c.help;
    }

    HPGLGravur& coarse = Engraving(file, [](HPGLGravur& e) {
        e.SetFlags(ElementFlags::MillAfterwards, 0);
        std::vector<HPGLPenSetting> pens = e.GetPens();
        pens[0].ToolWidth = pens[1].ToolWidth = 800;
        e.SetPens(pens);
    });
    // The element base's tool (none) counts as fine.
    EXPECT_EQ(Messages(coarse), (std::vector<std::uint32_t>{10}));

    // The settings are shared with the other tests, so the old value is put back at the end. An
    // ASSERT in between would leave the test early and skip that.
    const std::int32_t saved = PanelTest::TestSettings().AdminFlags;
    PanelTest::TestSettings().AdminFlags = 0x1;
    HPGLGravur& counted = Engraving(file, [](HPGLGravur& e) { e.SetFlags(ElementFlags::MillAfterwards, 0); });
    // Read after Engraving has run its Update, so that only the calls below can change the
    // difference.
    const std::int32_t before = panel->GetFineEngravingCount();
    // With false the engraving is counted but its flag stays clear; with true the flag is set.
    counted.UpdateForMaterial(false);
    EXPECT_EQ(panel->GetFineEngravingCount(), before + 1);
    EXPECT_EQ(counted.GetFlags() & ElementFlags::MillAfterwards, 0);
    counted.UpdateForMaterial(true);
    EXPECT_NE(counted.GetFlags() & ElementFlags::MillAfterwards, 0);
    PanelTest::TestSettings().AdminFlags = saved;
}

TEST_F(HPGLGravurFixture, ChosenPlotFileBecomesTheEngravings)
{
    // The process number in the name keeps test programs running side by side from sharing the
    // file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pw-engraving-" + std::to_string(::getpid()) + ".plt");
    // The stream is a temporary and closes at the end of this statement, so the content is on disk
    // before it is read. HPGL has 40 units to the millimetre, hence 400 units are 10 mm.
    std::ofstream(path) << "IN;SP1;PU0,0;PD400,0,400,400;";
    PanelTest::FileChooserSpy dialog;
    HPGLGravur g(panel);
    // The spy has no file to hand out yet, which acts like a cancelled dialog: an empty name, and
    // no file is set.
    EXPECT_EQ(g.GetFileName("File", nullptr), ""); // cancelled
    EXPECT_EQ(g.GetFile(), nullptr);
    dialog.chosen.Add(wxString::FromUTF8(path.string()));
    // A file could be chosen now, but the name of another property must not lead to a chosen file.
    EXPECT_EQ(g.GetFileName("Other", nullptr), "");
    EXPECT_EQ(g.GetFileName("File", nullptr), wxString::FromUTF8(path.string()));
    // Removed before the ASSERT, so that a failure does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_NE(g.GetFile(), nullptr);
    EXPECT_EQ(g.GetPens().size(), 1u);
    EXPECT_EQ(g.GetFileObject(), g.GetFile());
    EXPECT_TRUE(g.GetFile()->InUse);
    g.Update();
    // The 10 x 10 mm drawing with a 0.2 mm pen, placed by its centre.
    EXPECT_EQ(g.GetSize(), MicroPoint(10200, 10200));
    EXPECT_EQ(g.GetProperty("File", false)->value, 0);
    // Read for the "File" property, the chooser starts in the given folder.
    dialog.chosen.Clear();
    EXPECT_EQ(g.ReadPropertyFile("Other", "/start"), "");
    EXPECT_EQ(g.ReadPropertyFile("File", "/start"), "");
    EXPECT_EQ(dialog.folder, "/start");
}

TEST_F(HPGLGravurFixture, ThePanelMarksTheShownFileForItsSaveAndTheTemplateForgetsARemovedOne)
{
    // Both files hold the same drawing, so a mark set by comparing content instead of the file
    // itself would show up on the second one.
    THPGLFile& shown = AddFile({{Line(0, 0, 4, 0)}});
    THPGLFile& other = AddFile({{Line(0, 0, 4, 0)}});
    auto engraving = std::make_unique<HPGLGravur>(panel);
    engraving->SetPropertyInt("File", panel->GetHPGLFiles().IndexOf(&shown));
    panel->AppendElement(std::move(engraving));
    panel->MarkFilesInUse(false, false);
    EXPECT_TRUE(shown.InUse);
    EXPECT_FALSE(other.InUse);

    panel->GetTemplates().Set(std::make_unique<HPGLGravur>(panel));
    // The store hands out the element by its type number as a base type, so the cast also proves
    // that the engraving's template is the one found.
    auto* templ = dynamic_cast<HPGLGravur*>(panel->GetTemplates().Get(ElementTypeNumber::HPGLGravur));
    ASSERT_NE(templ, nullptr);
    templ->SetFile(&other);
    // Removing the file must also clear references held by templates, which are not among the
    // panel's elements; otherwise the template would keep a pointer to a destroyed file.
    panel->RemoveHPGLFile(panel->GetHPGLFiles().IndexOf(&other));
    EXPECT_EQ(templ->GetFile(), nullptr);
    EXPECT_EQ(panel->GetHPGLFiles().GetCount(), 1);
}
