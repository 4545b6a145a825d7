/*
 * Checks the hole element against fixed numbers: its record bytes, its countersink and thread
 * tables, its properties, its validation against panel and tools, and the geometry it hands out.
 * Lengths are whole micrometres and angles thousandths of a degree, while surfaces come out in
 * millimetres and edge angles in radians. The fixture shares one panel and one tool table among
 * the holes of a test, and a test may change the panel's thickness before it builds the next hole.
 * Record tests go round the setters: they lay out byte blocks by hand and read them under a chosen
 * file version, with or without the update that fills in table values.
 */
#include "TestElement.h"

#include "CheckedElement.h"
#include "IO/ToolTable.h"
#include "LogRecorder.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A panel of 2 mm and the tool table of the hole checks: a 2.96 mm drill
// reaching 5 mm, a 2 mm cutter reaching 30 mm and a 2.7 mm thread mill for
// pitches up to 0.6 mm reaching 10 mm.
struct HoleFixture : testing::Test {
    HoleFixture()
    {
        panel->SetDefaultThickness(2000);
        ToolInfo drill = PanelTest::Tool(2960, 5000, "Bohrer 2.96");
        drill.Art = ToolKind::Drill;
        ToolInfo cutter = PanelTest::Tool(2000, 30000, "Fräser 2");
        cutter.Art = ToolKind::Cutter;
        ToolInfo threadMill = PanelTest::Tool(2700, 10000, "Gewindefräser");
        threadMill.Art = ToolKind::ThreadMill;
        threadMill.MaxGewSteigung = 600;
        tools = ToolTable({drill, cutter, threadMill});
    }

    // A hole of the panel, set up by the callable and updated.
    template <class Setup>
    Hole& Make(Setup setup)
    {
        // The vector owns the holes through pointers, so the returned reference stays valid when
        // later calls make the vector grow. Several tests hold two holes at once and rely on this.
        Hole& hole = *holes.emplace_back(std::make_unique<Hole>(panel));
        setup(hole);
        // Update has to follow the setup, because it derives the table values and sizes from the
        // fields just set.
        hole.Update();
        return hole;
    }

    // Reduces the messages of Validate to their numbers in the hole's message table, so that a
    // test compares numbers and not wording. An empty tool table can be passed to leave out the
    // tool checks.
    std::vector<std::uint32_t> Messages(Hole& hole, const ToolTable& table)
    {
        return PanelTest::MessageNumbers(hole.Validate(table, true, false), HoleMessageDefs());
    }

    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
    ToolTable tools;
    std::vector<std::unique_ptr<Hole>> holes;
};

// The 57 bytes DoSave writes.
Bytes RecordPart(const Hole& hole)
{
    TCodeWrite writer(1);
    // The count taken before DoSave cuts off whatever the writer has already put into its buffer.
    // The block is flushed before the second count, so that the difference covers the whole
    // record.
    const std::size_t before = writer.GetBytesWritten();
    hole.DoSave(writer, 0);
    writer.FlushBlock();
    const std::size_t after = writer.GetBytesWritten();
    const Bytes image = writer.TakeBuffer();
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(before),
                 image.begin() + static_cast<std::ptrdiff_t>(after));
}

double Radius(const std::vector<Halvorn::SurfaceUnion>& surfaces)
{
    // Half the x extent of the first surface, in millimetres. A hole without surfaces makes at(0)
    // throw, which fails the test instead of reading past the end.
    const Halvorn::Box box = Halvorn::AsSurfaceBase(surfaces.at(0)).BoundingBox();
    return (box.second.x - box.first.x) / 2.0;
}

TEST_F(HoleFixture, NewHoleAndDefaultSizes)
{
    Hole hole(panel);
    EXPECT_EQ(hole.GetDiameter(), 3000);
    EXPECT_EQ(hole.GetBlindDepth(), 1000);
    EXPECT_EQ(hole.GetSize(), Element::Position(3000, 3000));
    EXPECT_EQ(hole.GetRefOffset(), Element::Position(1500, 1500));
    // The outline is the circumference rounded to whole micrometres: pi times 3000 is 9424.8, so
    // 9425.
    EXPECT_EQ(hole.GetOutlineLengthField(), 9425);
    hole.SetUnitSystem(1);
    // The unit system alone does not change the sizes; SetDefaultSize picks them anew for it. In
    // inches they are 0.15 and 0.05, that is 3810 and 1270 micrometres.
    hole.SetDefaultSize();
    EXPECT_EQ(hole.GetDiameter(), 3810);
    EXPECT_EQ(hole.GetBlindDepth(), 1270);
}

TEST_F(HoleFixture, RecordKeepsTheDepthInTwentyFourBitsAndReservedBytesZero)
{
    Hole& hole = Make([](Hole& h) {
        // 70000 does not fit into sixteen bits, so this depth needs the third byte. It is far
        // beyond the 2 mm panel, which saving and loading do not mind.
        h.SetBlindHole(true, 70000);
        h.SetCountersunk(1);
        h.SetDiameter(4000);
    });
    hole.SetPosition({-1000, 2500});
    const Bytes part = RecordPart(hole);
    ASSERT_EQ(part.size(), 57u);
    EXPECT_EQ(hole.DoGetSaveSize(0), 57u);
    // 70000 is 0x011170. The high byte 0x01 stands at offset 20, ahead of the low sixteen bits,
    // which follow in little-endian order as 0x70 0x11.
    EXPECT_EQ(Bytes(part.begin() + 20, part.begin() + 23), (Bytes{0x01, 0x70, 0x11}));
    EXPECT_EQ(Bytes(part.begin() + 23, part.begin() + 27), Bytes(4, 0));
    // The second block starts at offset 27 and is 30 bytes long; its last eight bytes, from 22 on,
    // are the reserved ones.
    EXPECT_EQ(Bytes(part.begin() + 27 + 22, part.end()), Bytes(8, 0));

    const Bytes image = WriteElementsToMemory({&hole}, *panel, 0);
    TCodeRead reader(image.data(), image.size());
    // The image starts with the panel's own data, which must be read off before the reader stands
    // at the first element.
    reader.ReadPanelInfo(nullptr);
    const std::unique_ptr<Element> element = ReadElement(reader, panel, 0);
    const auto* found = dynamic_cast<const Hole*>(element.get());
    ASSERT_NE(found, nullptr);
    const Hole& read = *found;
    EXPECT_EQ(read.GetBlindDepth(), 70000);
    EXPECT_EQ(read.GetPosition(), Element::Position(-1000, 2500));
    EXPECT_TRUE(read.IsBlindHole());
    EXPECT_EQ(read.GetCountersunk(), 1);
    // Only kind and diameter were set above. The hole, cone and angle values are those Update took
    // from the countersink table for 4 mm.
    EXPECT_EQ(read.GetHoleDia(), 4300);
    EXPECT_EQ(read.GetConeDia(), 8000);
    EXPECT_EQ(read.GetConeAngle(), 90000);
}

// Block 1 of a record: position (1000, 2000), no flags, millimetres, the
// diameter, the kinds and a blind depth of 1 mm.
Bytes FirstBlock(std::int32_t diameter, std::int8_t countersunk, std::int8_t thread)
{
    // Whatever is not written below stays zero. That includes the high byte of the blind depth at
    // offset 20, so the sixteen bits at offset 21 give the full depth of 1000.
    Bytes block(27, 0);
    PutLittleEndian<std::int32_t>(block.data(), 1000);
    PutLittleEndian<std::int32_t>(block.data() + 4, 2000);
    PutLittleEndian<std::int32_t>(block.data() + 13, diameter);
    block[17] = static_cast<std::uint8_t>(countersunk);
    block[18] = static_cast<std::uint8_t>(thread);
    PutLittleEndian<std::uint16_t>(block.data() + 21, 1000);
    return block;
}

TEST_F(HoleFixture, OldRecordGetsAFlatCounterboreThatUpdateFillsFromTheTable)
{
    const Bytes stream = FirstBlock(3000, 1, 0);
    // Version 23 records end after the first block, so these 27 bytes are a complete record for
    // the reader.
    TCodeRead reader(stream.data(), stream.size(), 23);
    // The hole is given an empty panel pointer: loading and the update inside this constructor
    // must manage without a panel.
    Hole hole(std::weak_ptr<Platte>(), reader);
    EXPECT_EQ(hole.GetConeAngle(), 90000); // Load's Update filled the table values
    EXPECT_EQ(hole.GetHoleDia(), 3200);

    // Without the update: the loaded values themselves.
    Hole loaded(panel);
    // The first reader has used up its bytes, so the second load needs a reader of its own.
    TCodeRead again(stream.data(), stream.size(), 23);
    loaded.DoLoad(again, 0);
    // An old record has no cone values. DoLoad leaves a flat 180 degrees and a hole diameter of 0,
    // and the update then replaces both from the table.
    EXPECT_EQ(loaded.GetConeAngle(), 180000);
    EXPECT_EQ(loaded.GetHoleDia(), 0);
    loaded.Update();
    EXPECT_EQ(loaded.GetHoleDia(), 3200);
    EXPECT_EQ(loaded.GetConeDia(), 6000);
    EXPECT_EQ(loaded.GetSinkDepth(), 250);
    EXPECT_EQ(loaded.GetConeAngle(), 90000);
    // The cone depth follows from the other values: (6000 - 3200) / 2 = 1400 at a full angle of 90
    // degrees.
    EXPECT_EQ(loaded.GetConeDepth(), 1400);
    // The size is that of the widest circle, the cone of 6000, with the reference offset at half
    // of it. The outline length below still belongs to the nominal diameter of 3000.
    EXPECT_EQ(loaded.GetSize(), Element::Position(6000, 6000));
    EXPECT_EQ(loaded.GetRefOffset(), Element::Position(3000, 3000));
    EXPECT_EQ(loaded.GetOutlineLengthField(), 9425);
}

TEST_F(HoleFixture, ZeroConeAngleOfAVersion41RecordIsMendedAndReportedToAdministrators)
{
    Bytes stream = FirstBlock(3000, 1, 0);
    // A second block whose cone angle is left at zero, while hole and cone diameter are set.
    Bytes second(30, 0);
    PutLittleEndian<std::int32_t>(second.data() + 6, 3200); // HoleDia
    PutLittleEndian<std::int32_t>(second.data() + 10, 6000);
    stream.insert(stream.end(), second.begin(), second.end());
    // The angle is mended to 180 degrees in all three cases. The warning needs both version 41 and
    // the administrator flag, so each of the other two cases lacks one of them.
    struct Case {
        std::int32_t version;
        std::int32_t admin;
        std::size_t warnings;
    } const cases[] = {{41, 0x1, 1}, {41, 0, 0}, {40, 0x1, 0}};
    for (const Case& c : cases) {
        // The process's flags are the other way round: the hole reads those
        // of its panel's program.
        const PanelTest::AdminFlagsScope process(c.admin != 0 ? 0 : 0x1);
        GlobalSettingsRecord program;
        program.AdminFlags = c.admin;
        const auto programPanel = std::make_shared<Platte>(program);
        // The recorder has to exist before DoLoad, which is where the warning is logged.
        PanelTest::LogRecorder log;
        Hole hole(programPanel);
        TCodeRead reader(stream.data(), stream.size(), c.version);
        hole.DoLoad(reader, 0);
        EXPECT_EQ(hole.GetConeAngle(), 180000) << c.version;
        EXPECT_EQ(hole.GetHoleDia(), 3200) << c.version;
        ASSERT_EQ(log.At(wxLOG_Warning).size(), c.warnings) << c.version << " " << c.admin;
        if (c.warnings) {
            // The position is given in millimetres with two decimals: the record's 1000 and 2000
            // micrometres become 1.00 and 2.00.
            EXPECT_TRUE(log.At(wxLOG_Warning)[0].EndsWith("Position der Bohrung: 1.00 / 2.00 mm"))
                << log.At(wxLOG_Warning)[0];
        }
    }
}

TEST_F(HoleFixture, KindsWithoutTableFromARecordTouchNoTable)
{
    Bytes stream = FirstBlock(3000, 9, 7);
    // The zero-filled second block holds no cone or pitch values, so anything non-zero found
    // afterwards would have come from a table.
    stream.resize(57, 0);
    TCodeRead reader(stream.data(), stream.size(), 40); // two blocks, no common block
    Hole hole(panel, reader);
    EXPECT_EQ(hole.GetCountersunk(), 9);
    EXPECT_EQ(hole.GetThread(), 7);
    // -1 reports that the kind has no table; the hole's values stay as they were.
    EXPECT_EQ(hole.ApplyCountersinkTable(), -1);
    EXPECT_EQ(hole.GetHoleDia(), 0);
    EXPECT_EQ(hole.GetPitch(), 0);
    // The size properties still exist for such kinds, but with an empty list of labels and -1 as
    // the selected row.
    for (const wchar_t* key : {L"SunkSize", L"ThreadSize"}) {
        const std::optional<PropertyInfo> info = hole.GetProperty(key, true);
        ASSERT_TRUE(info) << key;
        EXPECT_TRUE(info->unitOrLabels.empty()) << key;
        EXPECT_EQ(info->GetInt(), -1) << key;
    }
    // Neither a row number nor the clearing value -1 may touch the diameter here, although -1 does
    // clear it for a kind that has a table.
    hole.SetPropertyInt("ThreadSize", 0);
    hole.SetPropertyInt("ThreadSize", -1);
    EXPECT_EQ(hole.GetDiameter(), 3000);
    // A kind read as a signed byte is widened.
    const Bytes negative = FirstBlock(3000, -1, 0);
    TCodeRead old(negative.data(), negative.size(), 23);
    // The byte 0xFF is read as -1 and sign-extended into the sixteen-bit kind, which gives 0xFFFF
    // and not 0x00FF.
    EXPECT_EQ(Hole(panel, old).GetCountersunk(), 0xFFFF);
}

TEST_F(HoleFixture, CountersinkAndThreadValuesFromTheTables)
{
    // Values between two rows are interpolated. M3 has a hole of 3200 and a cone of 6000; halfway
    // to the next row, at 3250, they have grown by 250 and 500 to 3450 and 6500, while the sink
    // depth stays at 250.
    struct Case {
        std::uint16_t countersunk;
        std::int32_t diameter;
        std::int32_t hole, cone, sink;
    } const cases[] = {
        {1, 3250, 3450, 6500, 250}, // halfway between M3 and M3.5
        {1, 900, 0, 0, 0},          // below the first row: unchanged
        {1, 25000, 21000, 37000, 1700},
    };
    for (const Case& c : cases) {
        Hole& hole = Make([&](Hole& h) {
            h.SetCountersunk(c.countersunk);
            h.SetDiameter(c.diameter);
        });
        EXPECT_EQ(hole.GetHoleDia(), c.hole) << c.diameter;
        EXPECT_EQ(hole.GetConeDia(), c.cone) << c.diameter;
        EXPECT_EQ(hole.GetSinkDepth(), c.sink) << c.diameter;
    }
    const Hole& thread = Make([](Hole& h) { h.SetThread(1); });
    EXPECT_EQ(thread.GetPitch(), 500);
    // The core diameter is the nominal one less about 1.0825 times the pitch: 3000 - 541 = 2459.
    EXPECT_EQ(thread.GetCoreDiameter(), 2459);
    // The surface is that of the core hole. Half of 2459 is cut to whole micrometres, 1229, so the
    // radius is 1.229 mm and not 1.2295.
    EXPECT_NEAR(Radius(thread.GetSurfaces()), 1.229, 1e-9);
}

TEST_F(HoleFixture, TinyConeAngleSaturatesTheConeDepth)
{
    const Hole& hole = Make([](Hole& h) {
        h.SetCountersunk(1);
        // With an angle of a thousandth of a degree the cone would be 99500 / tan(0.0005°) deep,
        // about 11 billion micrometres. That exceeds 32 bits, so the depth must stop at the
        // largest value and not wrap round.
        h.SetCountersinkValues(false, {.holeDia = 1000, .coneDia = 200000, .coneAngle = 1});
    });
    EXPECT_EQ(hole.GetConeDepth(), INT32_MAX);
}

TEST_F(HoleFixture, SelectingAThreadSnapsToTheNearestSize)
{
    // Both diameters snap to M3. A change of 100 micrometres is worth a warning, one of 5 is made
    // silently.
    struct Case {
        std::int32_t diameter;
        std::size_t warnings;
    } const cases[] = {{3100, 1}, {3005, 0}};
    for (const Case& c : cases) {
        Hole& hole = Make([&](Hole& h) {
            h.SetDiameter(c.diameter);
            h.SetCountersunk(2);
        });
        // Recording starts after the setup, so the warnings counted come from selecting the thread
        // alone.
        PanelTest::LogRecorder log;
        hole.SetPropertyInt("Thread", 1);
        EXPECT_EQ(hole.GetDiameter(), 3000) << c.diameter;
        EXPECT_EQ(hole.GetPitch(), 500) << c.diameter;
        // Selecting a thread also removes the countersink set up above, as a hole has one or the
        // other.
        EXPECT_EQ(hole.GetCountersunk(), 0) << c.diameter;
        ASSERT_EQ(log.At(wxLOG_Warning).size(), c.warnings) << c.diameter;
        if (c.warnings) {
            EXPECT_EQ(log.At(wxLOG_Warning)[0],
                      wxString(L"Durchmesser wurde an das nächstmögliche Gewinde angepasst!"));
        }
    }
}

TEST_F(HoleFixture, PropertiesExcludeEachOtherAndClearTheReverseSide)
{
    Hole hole(panel);
    hole.SetPropertyInt("Thread", 1);
    hole.SetPropertyInt("ReverseSide", 1);
    // Turning on the countersink drops the thread, but the hole keeps its reverse side flag
    // because there is still something to put on that side.
    hole.SetPropertyInt("Countersunk", 1);
    EXPECT_EQ(hole.GetThread(), 0);
    EXPECT_NE(hole.GetFlags() & ElementFlags::ReverseSide, 0);
    // With neither thread nor countersink left, the flag is cleared as well.
    hole.SetPropertyInt("Countersunk", 0);
    EXPECT_EQ(hole.GetFlags() & ElementFlags::ReverseSide, 0);

    // The thread sizes end at one inch; -1 clears diameter and pitch.
    hole.SetPropertyInt("Thread", 5);
    const std::optional<PropertyInfo> sizes = hole.GetProperty("ThreadSize", true);
    ASSERT_TRUE(sizes);
    EXPECT_TRUE(sizes->unitOrLabels.EndsWith(L"\n1\""));
    EXPECT_EQ(sizes->GetInt(), 0); // snapped to #12
    // Row 1 is a quarter inch: 25400 / 4 = 6350.
    hole.SetPropertyInt("ThreadSize", 1);
    EXPECT_EQ(hole.GetDiameter(), 6350);
    hole.SetPropertyInt("ThreadSize", 14); // beyond the offered rows
    EXPECT_EQ(hole.GetDiameter(), 6350);
    hole.SetPropertyInt("ThreadSize", -1);
    EXPECT_EQ(hole.GetDiameter(), 0);
    EXPECT_EQ(hole.GetPitch(), 0);
    // The second argument asks for read-only properties too. Without it a read-only property gives
    // nothing; with it the property comes back marked as such.
    EXPECT_FALSE(hole.GetProperty("Diameter", false)); // read-only while threaded
    EXPECT_TRUE(hole.GetProperty("Pitch", true)->readOnly);
}

TEST_F(HoleFixture, BlindHoleDropsTheBackEdgeMachining)
{
    Hole hole(panel);
    // Only the back edge is machined here. A blind hole does not reach the back, so nothing of the
    // bevel remains active.
    hole.GetBevel()->SetBackShape(45);
    hole.GetBevel()->SetBackDepth(500);
    hole.SetPropertyInt("BlindHole", 1);
    EXPECT_FALSE(hole.HasActiveBevel());

    Hole both(panel);
    both.GetBevel()->SetFrontShape(45);
    both.GetBevel()->SetFrontDepth(300);
    both.GetBevel()->SetBackShape(45);
    both.GetBevel()->SetBackDepth(500);
    both.SetPropertyInt("BlindHole", 1);
    ASSERT_TRUE(both.HasActiveBevel());
    EXPECT_EQ(both.GetBevel()->GetBackShape(), 0);
    EXPECT_EQ(both.GetBevel()->GetFrontDepth(), 300);
}

TEST_F(HoleFixture, ValidationMessages)
{
    // Each case starts from a 3 mm through hole in the 2 mm panel. The cone cases set the hole to
    // 2960, the exact size of the drill, so that only the countersink values can raise a message.
    // In the first of them the angle is not named and is therefore zero.
    struct Case {
        const char* what;
        void (*setup)(Hole&);
        bool withTools;
        std::vector<std::uint32_t> messages;
    } const cases[] = {
        {"plain", [](Hole&) {}, true, {}},
        {"cone 0",
         [](Hole& h) { h.SetCountersunk(1), h.SetCountersinkValues(false, {.holeDia = 2960, .coneDia = 6000}); },
         true,
         {9}},
        {"cone 180",
         [](Hole& h) {
             // 180 degrees is a flat counterbore and the largest angle allowed.
             h.SetCountersunk(1),
                 h.SetCountersinkValues(false, {.holeDia = 2960, .coneDia = 6000, .coneAngle = 180000});
         },
         true,
         {}},
        {"cone 180.001",
         [](Hole& h) {
             // One thousandth of a degree above the limit gives the same message as an angle of
             // zero.
             h.SetCountersunk(1),
                 h.SetCountersinkValues(false, {.holeDia = 2960, .coneDia = 6000, .coneAngle = 180001});
         },
         true,
         {9}},
        {"sink -1, cone narrower",
         [](Hole& h) {
             // Two faults at once: a negative sink depth and a cone of 2959 in a hole of 2960.
             // Both are reported, not just the first.
             h.SetCountersunk(1),
                 h.SetCountersinkValues(false, {.holeDia = 2960, .coneDia = 2959, .sinkDepth = -1, .coneAngle = 90000});
         },
         true,
         {10, 11}},
        {"blind 2000", [](Hole& h) { h.SetBlindHole(true, 2000); }, true, {12}},
        {"blind 1999", [](Hole& h) { h.SetBlindHole(true, 1999); }, true, {}},
        {"no drill", [](Hole& h) { h.SetDiameter(1500); }, true, {7}},
        // The drill's tolerance around the largest diameter a hole can hold.
        {"the largest diameter", [](Hole& h) { h.SetDiameter(std::numeric_limits<std::int32_t>::max()); }, true, {}},
        {"a cutter for want of a drill", [](Hole& h) { h.SetDiameter(2000), h.SetBlindHole(true, 1900); }, true, {}},
        {"M3 thread", [](Hole& h) { h.SetThread(1); }, true, {}},
        {"pitch too coarse", [](Hole& h) { h.SetThread(1), h.SetThreadSize(false, 700); }, true, {5}},
        {"no tools: only the value checks",
         [](Hole& h) { h.SetDiameter(1500), h.SetBlindHole(true, 2000); },
         false,
         {12}},
    };
    // An empty table skips the search for tools. The last case has a diameter of 1500, which gives
    // message 7 with the fixture's tools, yet only its depth is reported.
    const ToolTable none;
    for (const Case& c : cases) {
        Hole& hole = Make(c.setup);
        EXPECT_EQ(Messages(hole, c.withTools ? tools : none), c.messages) << c.what;
    }
    // A blind depth that reaches the panel's thickness leaves no floor, and GetDepth returns -1
    // for it. One micrometre less counts as a real depth.
    EXPECT_EQ(Make([](Hole& h) { h.SetBlindHole(true, 2000); }).GetDepth(), -1);
    EXPECT_EQ(Make([](Hole& h) { h.SetBlindHole(true, 1999); }).GetDepth(), 1999);
}

TEST_F(HoleFixture, ToolTooShortNamesItsDepth)
{
    // At 2500 the drill of 2960 and the thread mill of 2700 are too wide, which leaves the 2 mm
    // cutter. It reaches 30 mm into a panel of 40 mm, and the message must name that reach.
    panel->SetDefaultThickness(40000);
    Hole& hole = Make([](Hole& h) { h.SetDiameter(2500); });
    const MessageList messages = hole.Validate(tools, true, false);
    ASSERT_EQ(PanelTest::MessageNumbers(messages, HoleMessageDefs()), (std::vector<std::uint32_t>{8}));
    EXPECT_TRUE(messages.begin()->text.Contains("30.00 mm")) << messages.begin()->text;
}

// The M3 countersink of DIN 74A in panels of several thicknesses.
TEST_F(HoleFixture, CountersinkInPanelsOfSeveralThicknesses)
{
    // The sink takes 250 and the full cone 1400, together 1650. A 2000 panel holds both and keeps
    // the hole radius of 1.6 mm. In a 1500 panel 1250 remain for the cone, which at 45 degrees a
    // side narrows 3.0 to 1.75 mm. A 250 panel is all sink: no cone, no edge and the full 3.0 mm.
    struct Case {
        std::int32_t thickness;
        std::int32_t inset;
        double radius;
        int edge;
        double edgeWidth;
    } const cases[] = {
        {2000, 1400, 1.6, EdgeKind::CounterSink, 1400},
        {1500, 1250, 1.75, EdgeKind::CounterSink, 1250},
        {250, 0, 3.0, EdgeKind::None, 0},
    };
    for (const Case& c : cases) {
        panel->SetDefaultThickness(c.thickness);
        const Hole& hole = Make([](Hole& h) { h.SetCountersunk(1); });
        EXPECT_EQ(hole.CountersinkInset(), c.inset) << c.thickness;
        const ElementShape shape = hole.GetShape();
        EXPECT_NEAR(Radius(shape.surfaces), c.radius, 1e-9) << c.thickness;
        ASSERT_EQ(shape.front.GetAlternative(), c.edge) << c.thickness;
        EXPECT_EQ(shape.front.GetEdge().width, c.edgeWidth) << c.thickness;
        // The 250 panel has no countersink edge, so the pointer is null there and the two checks
        // are passed over.
        if (const auto* edge = shape.front.GetIf<CounterSinkEdge>()) {
            EXPECT_EQ(edge->offset, 250.0);
            // The edge holds half of the 90 degree cone angle, in radians.
            EXPECT_NEAR(edge->angle, std::numbers::pi / 4, 1e-12);
        }
    }
    // A blind hole ending inside its flat sink leaves no cone.
    panel->SetDefaultThickness(2000);
    // The depth of 100 is less than the sink's 250, so the hole is a plain cylinder with the
    // cone's outer radius.
    const Hole& shallow = Make([](Hole& h) { h.SetCountersunk(1), h.SetBlindHole(true, 100); });
    EXPECT_EQ(shallow.CountersinkInset(), 0);
    EXPECT_NEAR(Radius(shallow.GetShape().surfaces), 3.0, 1e-9);
}

TEST_F(HoleFixture, DiametersAndDepthsAlongTheCountersink)
{
    const Hole& hole = Make([](Hole& h) { h.SetCountersunk(1); });
    // Down to 250 the sink keeps the full 6000. At 750 the cone is 500 deep and has lost 500 on
    // each side, giving 5000. At 1650 it has reached the hole's 3200, which is also the answer for
    // a negative depth.
    const std::pair<std::int32_t, std::int32_t> diameters[] = {
        {100, 6000}, {250, 6000}, {750, 5000}, {1650, 3200}, {-5, 3200}};
    for (const auto& [z, d] : diameters) {
        EXPECT_EQ(hole.CountersinkDiameterAtDepth(z), d) << z;
        EXPECT_EQ(hole.DiameterAtDepth(z), d) << z;
    }
    // Depths are counted from the bottom of the 250 sink, so a point inside the sink gives a
    // negative value: 100 - 250 = -150.
    const std::pair<std::int32_t, std::int32_t> depths[] = {{100, -150}, {750, 500}, {1650, 1400}};
    for (const auto& [z, d] : depths)
        EXPECT_EQ(hole.DepthBelowCountersink(z), d) << z;
}

TEST_F(HoleFixture, HitTestScaleAndEquality)
{
    Hole& hole = Make([](Hole&) {});
    // The rim itself belongs to the hole: 1500 is exactly the radius, and one micrometre further
    // out misses.
    EXPECT_TRUE(hole.HitTest({1500, 0}));
    EXPECT_FALSE(hole.HitTest({1501, 0}));
    // A circle cannot be stretched along one axis, so the diameter takes the mean of the two
    // factors: 3000 * 1.5 = 4500.
    hole.Scale(2, 1);
    EXPECT_EQ(hole.GetDiameter(), 4500);

    Hole& a = Make([](Hole& h) { h.SetCountersunk(1); });
    Hole& b = Make([](Hole& h) { h.SetCountersunk(1); });
    EXPECT_TRUE(a.IsEqual(b, 10));
    Hole::CountersinkValues wider = b.GetCountersinkValues();
    // One step more than the tolerance of 10 used in both comparisons, so the angle alone makes
    // the holes differ.
    wider.coneAngle += 11;
    b.SetCountersinkValues(b.IsFreeSunk(), wider);
    EXPECT_FALSE(a.IsEqual(b, 10));
    EXPECT_FALSE(a.IsScalable());
    EXPECT_FALSE(a.CanEdgeMachining());
    // A diameter of zero gives an empty list, not a surface without extent.
    EXPECT_TRUE(Make([](Hole& h) { h.SetDiameter(0); }).GetSurfaces().empty());
}

TEST_F(HoleFixture, CopyTakesTheStoredFields)
{
    const Hole& source = Make([](Hole& h) {
        h.SetCountersunk(1);
        h.SetDiameter(4000);
        h.SetBlindHole(true, 1500);
    });
    const Hole copy(panel, &source);
    EXPECT_EQ(copy.GetDiameter(), 4000);
    EXPECT_EQ(copy.GetConeDia(), 8000);
    EXPECT_EQ(copy.GetConeDepth(), source.GetConeDepth()); // recomputed by the copy's Update
    EXPECT_TRUE(copy.IsBlindHole());
    // An element of another type is refused, and CopyData reports this by returning false.
    EXPECT_FALSE(Hole(panel).CopyData(PanelTest::TestElement(panel, 4)));
}

} // namespace
