// The bolt element on the fixture catalogue: the default bolt, fitting bolt
// and length to the type, the system choice, the checks, the record, the 2D
// symbol, the sizes of the 3D symbol, moves and a type the catalogue does
// not hold.
#include "CheckedElement.h"
#include "ChildProcess.h"
#include "LogRecorder.h"
#include "ProcessFolder.h"
#include "RecordPart.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/BoltSolidSymbol.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "RecordedNotices.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <numbers>
#include <optional>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A record of the test program's settings whose configuration folder is a
// copy of the base folder with the fixture's bolt catalogue in it.
GlobalSettingsRecord WithFixtureCatalogue(const wxString& base)
{
    static const PanelTest::ProcessFolder made("pw-bolts-");
    static int copies = 0;
    const std::filesystem::path folder = made.path() / std::to_string(++copies);
    std::filesystem::copy(std::filesystem::path(base.utf8_string()), folder, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(PW_TEST_DATA_DIR "/Bolts/Bolt.ini", folder / "Bolt.ini",
                               std::filesystem::copy_options::overwrite_existing);
    GlobalSettingsRecord settings = PanelTest::TestSettings();
    settings.IniPath = wxString::FromUTF8(folder.string() + "/");
    return settings;
}

// The record of the bolt tests: the test program's, its configuration folder
// given the fixture's bolt catalogue before the first bolt reads it (a bolt
// without panel reads the process's), which is read here, so that what its
// reading logs falls into no test.
const GlobalSettingsRecord& BoltSettings()
{
    static const bool copied = [] {
        const bool done = std::filesystem::copy_file(
            PW_TEST_DATA_DIR "/Bolts/Bolt.ini",
            std::filesystem::path(PanelTest::TestSettings().IniPath.utf8_string()) / "Bolt.ini",
            std::filesystem::copy_options::overwrite_existing);
        GetBoltList(PanelTest::TestSettings());
        return done;
    }();
    EXPECT_TRUE(copied);
    return PanelTest::TestSettings();
}

// A bolt of the catalogue bolt in the panel, updated.
std::unique_ptr<Bolt> MakeBolt(const std::shared_ptr<Platte>& panel, const wxString& boltId, std::int32_t length)
{
    auto bolt = std::make_unique<Bolt>(panel);
    bolt->SetType(GetBoltList(panel->GetProgramSettings()).BoltsById().at(boltId).Type);
    bolt->SetBoltId(boltId);
    bolt->SetLength(length);
    bolt->Update();
    return bolt;
}

struct BoltFixture : testing::Test {

    std::unique_ptr<Bolt> Make(const wxString& boltId, std::int32_t length = 0)
    {
        return MakeBolt(panel, boltId, length);
    }

    std::shared_ptr<Platte> panel = std::make_shared<Platte>(BoltSettings());
};

wxString IdField(const Bytes& record, std::size_t offset)
{
    return wxString::FromUTF8(reinterpret_cast<const char*>(record.data() + offset),
                              strnlen(reinterpret_cast<const char*>(record.data() + offset), 8));
}

TEST_F(BoltFixture, DefaultBolt)
{
    PanelTest::LogRecorder log;
    const Bolt bolt(panel);
    EXPECT_EQ(bolt.GetBoltId(), "GU30");
    EXPECT_EQ(bolt.GetTypeId(), "GUPI01");
    EXPECT_EQ(bolt.GetFlags() & 0x40, 0x40);
    EXPECT_EQ(bolt.GetUnitSystem(), 0);
    EXPECT_EQ(bolt.GetDepthOffset(), 0);
    EXPECT_EQ(bolt.GetPreferredSystem(), "PIF");
    EXPECT_EQ(bolt.GetLength(), 10000);
    EXPECT_EQ(bolt.GetThreadLength(), 9000);
    EXPECT_EQ(bolt.GetAttributes(1).values.at("plw:bolt"), "GU30 10000");
    EXPECT_EQ(bolt.GetSize(), Element::Position(3401, 3401));
    EXPECT_EQ(bolt.GetRefOffset(), Element::Position(1701, 1701));
    EXPECT_EQ(bolt.GetDepth(), 1100);
    EXPECT_FALSE(bolt.CanReverseSide());
    // The paths are parsed with the named values, the panel's only with a
    // panel.
    EXPECT_FALSE(bolt.GetMainDrawing().strokes.empty());
    EXPECT_FALSE(bolt.GetPanelDrawing().strokes.empty());
    EXPECT_TRUE(Bolt(std::weak_ptr<Platte>(), nullptr, &PanelTest::TestSettings()).GetPanelDrawing().strokes.empty());
    EXPECT_TRUE(log.At(wxLOG_Error).empty());
}

TEST_F(BoltFixture, LengthNearestInTheBoltsOrder)
{
    const std::int32_t cases[][3] = {
        // current, chosen, thread length
        {10000, 8000, 7000},   // equal distances: the first
        {12000, 12000, 12000}, // no thread length at its position
        {3000, 8000, 7000},
        {-1, 8000, 7000},
    };
    for (const auto& [current, chosen, thread] : cases) {
        const auto bolt = Make("GW30", current);
        EXPECT_EQ(bolt->GetLength(), chosen) << current;
        EXPECT_EQ(bolt->GetThreadLength(), thread) << current;
    }
}

TEST_F(BoltFixture, ChoicesOfTypeThreadAndOffset)
{
    const auto bolt = Make("GW30", 8000);
    const PropertyInfo kinds = *bolt->GetProperty("BoltType", false);
    EXPECT_EQ(kinds.valueNames, "AB02\nGU01\nMUN1\nSC09\nSY"); // group keys in order
    EXPECT_EQ(kinds.unitOrLabels, "Abstandsbolzen\nGewindebolzen\nEinpressmutter\nGestuft\n");
    EXPECT_EQ(kinds.value, 1);

    bolt->SetDepthOffset(300);
    EXPECT_EQ(bolt->GetProperty("DepthOffset", false)->value, 300);
    const auto pressIn = Make("GU30", 8000);
    pressIn->SetDepthOffset(300);
    EXPECT_EQ(pressIn->GetProperty("DepthOffset", true)->value, 0);
    EXPECT_TRUE(pressIn->GetProperty("DepthOffset", true)->readOnly);
    EXPECT_EQ(pressIn->GetDepth(), 1100);
    // The bolts of the type in file order, not in id order.
    EXPECT_EQ(pressIn->GetProperty("BoltThread", false)->valueNames, "GU30\nAA10");

    // A kind without a type of the preferred system: its lowest system.
    PropertyInfo kind = kinds;
    kind.SetChoiceText("AB02");
    bolt->SetProperty(kind);
    EXPECT_EQ(bolt->GetTypeId(), "ABPI02");
    EXPECT_EQ(bolt->GetPreferredSystem(), "GLUE");
    bolt->Update();
    EXPECT_EQ(bolt->GetBoltId(), "AB30");
    EXPECT_EQ(bolt->GetLength(), 5000);
}

// A type change keeps what it can of the bolt id: the same last three
// characters before the same last two, the lowest id among equals.
TEST_F(BoltFixture, TypeChangeFitsTheBoltId)
{
    const std::pair<const char*, const char*> cases[] = {{"ZZ530", "SD530"}, {"GW30", "SC30"}, {"AA10", "SC30"}};
    for (const auto& [from, to] : cases) {
        const auto bolt = Make(from, 4000);
        bolt->SetType("SCPI09");
        bolt->Update();
        EXPECT_EQ(bolt->GetBoltId(), to) << from;
        EXPECT_EQ(bolt->GetPreferredSystem(), "GLUE");
    }
}

TEST_F(BoltFixture, SystemChangeFitsTheBoltAndHintsAtPressIn)
{
    std::optional<PanelTest::RecordedNotices> notices(std::in_place);
    const auto bolt = Make("GW30", 12000);
    EXPECT_EQ(bolt->GetPreferredSystem(), "SWB");
    EXPECT_EQ(bolt->GetDepth(), 1300); // socket height of the welded type
    ASSERT_TRUE(bolt->GetProperty("BoltSystem", false));
    EXPECT_EQ(bolt->GetProperty("BoltSystem", false)->valueNames, "PIF\nSWB");

    PropertyInfo system = *bolt->GetProperty("BoltSystem", false);
    system.SetChoiceText("PIF");
    bolt->SetProperty(system);
    EXPECT_EQ(bolt->GetTypeId(), "GUSW01"); // only once updated
    bolt->Update();
    const std::vector<std::int32_t> hints = notices->HintNumbers();
    notices.reset();
    EXPECT_EQ(bolt->GetTypeId(), "GUPI01");
    EXPECT_EQ(bolt->GetBoltId(), "GU30"); // same last two characters
    EXPECT_EQ(bolt->GetLength(), 12000);
    EXPECT_EQ(hints, (std::vector<std::int32_t>{10016}));

    // A product line of one system: no choice, "GLUE" preferred.
    const auto standoff = Make("AB30");
    EXPECT_EQ(standoff->GetPreferredSystem(), "GLUE");
    EXPECT_FALSE(standoff->GetProperty("BoltSystem", false));
    EXPECT_FALSE(standoff->GetProperty("DepthOffset", false)); // press-in
    EXPECT_FALSE(standoff->GetProperty("BoltLength", false));  // one length
}

// The checks need outlines on the shipped materials: they run in a child of
// their own, on a copy of the shipped configuration with the fixture's
// bolts.
struct CheckCase {
    const char* bolt;
    std::int32_t thickness;
    std::int32_t offset;
    std::int32_t material;
    const char* messages;
} const CheckCases[] = {
    // GW30: no least thickness given, type socket 1300: m = 1700.
    {"GW30", 2200, 400, 1, "9"}, {"GW30", 2200, 401, 1, "8"}, {"GW30", 2200, 0, 1, ""},    {"GW30", 2200, -1, 1, "7"},
    {"GW30", 3300, 1000, 1, ""}, {"GW30", 1699, 0, 1, "6"},   {"GU30", 1200, 900, 1, "6"}, // press-in: no offset checks
    {"GU30", 2000, 0, 50, "5"},  {"GU30", 2000, 0, 211, "5"},
};

void BoltChecks()
{
    // The shipped configuration, for the materials without bolts.
    static const GlobalSettingsRecord shipped = WithFixtureCatalogue(PW_SOURCE_DIR "/data/Config");
    const auto panelWithOutline = [](std::int32_t thickness, std::int32_t material) {
        const auto panel = std::make_shared<Platte>(shipped);
        auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
        outline->SetThickness(thickness);
        outline->SetMaterial(material);
        return panel;
    };
    const auto numbers = [](const MessageList& messages) {
        std::string text;
        for (std::uint32_t number : PanelTest::MessageNumbers(messages, BoltMessageDefs()))
            text += (text.empty() ? "" : ",") + std::to_string(number);
        return text;
    };
    for (std::size_t i = 0; i < std::size(CheckCases); ++i) {
        const CheckCase& c = CheckCases[i];
        const auto panel = panelWithOutline(c.thickness, c.material);
        const auto bolt = MakeBolt(panel, c.bolt, 8000);
        bolt->SetDepthOffset(c.offset);
        bolt->Update();
        TestSupport::Report("case" + std::to_string(i), numbers(bolt->Validate(ToolTable(), true, false)));
    }
    // A help element on a material without bolts: the thickness still counts.
    const auto helpPanel = panelWithOutline(1200, 50);
    const auto help = MakeBolt(helpPanel, "GU30", 8000);
    help->SetFlags(0x2, 0x2);
    TestSupport::Report("help", numbers(help->Validate(ToolTable(), true, false)));
    const MessageList thin = MakeBolt(panelWithOutline(1200, 1), "GU30", 8000)->Validate(ToolTable(), true, false);
    TestSupport::Report("text", thin.empty() ? wxString() : thin.begin()->text);
    TestSupport::Report(
        "no outline",
        numbers(MakeBolt(std::make_shared<Platte>(shipped), "GU30", 8000)->Validate(ToolTable(), true, false)));
}

const bool kBoltChecksChild = TestSupport::RegisterChild("BoltChecks", BoltChecks);

TEST(BoltChecks, AgainstThePanel)
{
    const TestSupport::ChildOutput out = TestSupport::RunChild("BoltChecks", {});
    for (std::size_t i = 0; i < std::size(CheckCases); ++i) {
        const CheckCase& c = CheckCases[i];
        EXPECT_EQ(out["case" + std::to_string(i)], c.messages)
            << c.bolt << " " << c.thickness << " " << c.offset << " " << c.material << "\n"
            << out.raw;
    }
    EXPECT_EQ(out["help"], "6");
    // The least thickness given in the catalogue, in tenths of millimetres
    // rounded up.
    EXPECT_NE(out["text"].find("1.3 mm"), std::string::npos) << out["text"];
    EXPECT_EQ(out["no outline"], "");
}

TEST_F(BoltFixture, Record)
{
    const auto standoff = Make("AB30");
    standoff->SetPosition({-1500, 2500});
    Bytes record = PanelTest::RecordPart(*standoff);
    ASSERT_EQ(record.size(), 73u);
    EXPECT_EQ(IdField(record, 13), "PIF");
    EXPECT_EQ(IdField(PanelTest::RecordPart(*standoff, 1), 13), "GLUE");
    EXPECT_EQ(IdField(record, 21), "ABPI02");
    EXPECT_EQ(IdField(record, 29), "AB30");
    EXPECT_EQ(Bytes(record.begin() + 45, record.end()), Bytes(28, 0));

    // Ids: at most seven bytes of UTF-8, never half a character.
    const std::pair<const char*, const char*> ids[] = {
        {"ABCDEFGHI", "ABCDEFG"},
        {"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\x84\xC3\x96\xC3\x9C"},
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x84", "\xC3\x84\xC3\x96\xC3\x9C"}};
    for (const auto& [id, stored] : ids) {
        standoff->SetBoltId(wxString::FromUTF8(id));
        const Bytes written = PanelTest::RecordPart(*standoff);
        EXPECT_EQ(IdField(written, 29), wxString::FromUTF8(stored)) << id;
        EXPECT_EQ(written[29 + std::strlen(stored)], 0) << id;
    }

    // Read back through the panel file, and the record alone with the unit
    // byte 255 as -1.
    standoff->SetBoltId("AB30");
    record = PanelTest::RecordPart(*standoff);
    const Bytes image = WriteElementsToMemory({standoff.get()}, *panel, 0);
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    const std::unique_ptr<Element> element = ReadElement(reader, panel, 0);
    const auto* read = dynamic_cast<const Bolt*>(element.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetBoltId(), "AB30");
    EXPECT_EQ(read->GetTypeId(), "ABPI02");
    EXPECT_EQ(read->GetPreferredSystem(), "GLUE");
    EXPECT_EQ(read->GetPosition(), Element::Position(-1500, 2500));
    EXPECT_EQ(read->GetLength(), 5000);
    EXPECT_EQ(read->GetUnitSystem(), 0);
    EXPECT_TRUE(read->IsEqual(*standoff, 0));
    record[12] = 255;
    Bolt loaded(panel);
    TCodeRead bytes(record.data(), record.size(), 70);
    loaded.DoLoad(bytes, 0);
    EXPECT_EQ(loaded.GetUnitSystem(), -1);
}

TEST_F(BoltFixture, SymbolOfABoltOutsidePressIn)
{
    const auto bolt = Make("GW30", 8000);
    const std::unique_ptr<ElementSymbol> symbol = bolt->GetSymbol(1);
    const auto* circles = dynamic_cast<const BoltSymbol*>(symbol.get());
    ASSERT_NE(circles, nullptr);
    EXPECT_EQ(circles->attributeTexts, (std::vector<wxString>{"plw:bolt=\"GW30 8000\" "}));
    struct Circle {
        double radius;
        std::uint32_t fillStyle;
        std::uint32_t fill;
    } const expected[] = {{1.6, 0, 0xFF99CB99u}, {1.6, 1, 0x00FFFFFFu}, {1.5, 0, 0xFF808080u}};
    ASSERT_EQ(circles->drawing.items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& item = std::get<Halvorn::FancyPath>(circles->drawing.items[i]);
        EXPECT_EQ(item.style.LineStyle, 0u);
        EXPECT_EQ(item.style.FillStyle, expected[i].fillStyle) << i;
        EXPECT_EQ(item.style.LineColor, 0xFF4EAB00u);
        EXPECT_EQ(item.style.FillColor, expected[i].fill) << i;
        EXPECT_EQ(item.style.lineWidth, -1.0);
        ASSERT_EQ(item.paths.size(), 1u);
        EXPECT_NEAR(item.paths[0].BoundingBox().Width(), 2 * expected[i].radius, 1e-9) << i;
    }
}

TEST_F(BoltFixture, SizesOfTheSolidIn3DSymbols)
{
    const auto stud = Make("GW30", 12000);
    stud->SetDepthOffset(700);
    const auto standoff = Make("AB30");
    standoff->SetDepthOffset(700); // the press-in system uses none
    const auto nut = Make("LATE");
    const struct {
        const Bolt* bolt;
        BoltSolid solid;
    } cases[] = {
        {stud.get(), {false, 12.0, 0.7, 1.35, 1.6005, 1.35, 1.3, false}},
        {standoff.get(), {false, 5.0, 0.0, 2.5, 2.1, 1.35, 1.1, true}},
        {nut.get(), {true, 1.5, 0.0, -0.15, 1.0, -0.15, 1.1, false}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<ElementSymbol> symbol = c.bolt->GetSymbol(0);
        const auto* solid = dynamic_cast<const BoltSolidSymbol*>(symbol.get());
        ASSERT_NE(solid, nullptr) << c.bolt->GetBoltId();
        const BoltSolid& got = solid->solid;
        EXPECT_EQ(got.nut, c.solid.nut) << c.bolt->GetBoltId();
        EXPECT_DOUBLE_EQ(got.length, c.solid.length) << c.bolt->GetBoltId();
        EXPECT_DOUBLE_EQ(got.depthOffset, c.solid.depthOffset) << c.bolt->GetBoltId();
        EXPECT_DOUBLE_EQ(got.bodyRadius, c.solid.bodyRadius) << c.bolt->GetBoltId();
        EXPECT_DOUBLE_EQ(got.plateRadius, c.solid.plateRadius) << c.bolt->GetBoltId();
        EXPECT_DOUBLE_EQ(got.coreRadius, c.solid.coreRadius) << c.bolt->GetBoltId();
        EXPECT_DOUBLE_EQ(got.socketHeight, c.solid.socketHeight) << c.bolt->GetBoltId();
        EXPECT_EQ(got.standoff, c.solid.standoff) << c.bolt->GetBoltId();
    }
    EXPECT_EQ(stud->GetSymbol(2), nullptr);
}

TEST_F(BoltFixture, MovesByWholeMicrometresOnly)
{
    const auto bolt = Make("GW30", 8000);
    bolt->SetPosition({1000, 1000});
    EXPECT_FALSE(bolt->Transform(Halvorn::Placement(Halvorn::Point<double, 0u>(0.0004, 0.0))));
    EXPECT_EQ(bolt->GetPosition(), Element::Position(1000, 1000));
    EXPECT_TRUE(bolt->Transform(Halvorn::Placement(Halvorn::Point<double, 0u>(0.0006, -1.0))));
    EXPECT_EQ(bolt->GetPosition(), Element::Position(1001, 0));
}

// A type id the catalogue does not hold (from a record or a script) counts
// as a type of no system: its update refuses, nothing draws, the system
// field stays empty.
TEST_F(BoltFixture, UnknownTypeOrBolt)
{
    const auto bolt = Make("GW30", 8000);
    bolt->SetType("NOPE01");
    EXPECT_EQ(bolt->GetTypeId(), "NOPE01");
    EXPECT_EQ(bolt->GetPreferredSystem(), "SWB"); // unchanged
    try {
        bolt->Update();
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::ValueError& error) {
        EXPECT_EQ(error.Message(), "Bolzen mit unbekannten Typ verwendet.");
    }
    EXPECT_TRUE(bolt->UsesDepthOffset());
    bolt->RebuildPaths();
    EXPECT_TRUE(bolt->GetMainDrawing().strokes.empty());
    EXPECT_EQ(IdField(PanelTest::RecordPart(*bolt), 13), "");
    EXPECT_NE(bolt->GetSymbol(1), nullptr);

    const auto unknownBolt = Make("GW30", 8000);
    unknownBolt->SetBoltId("XX");
    EXPECT_THROW(unknownBolt->Update(), Halvorn::ValueError);

    // A type without catalogue bolts: no bolt, no sizes, length -1.
    const auto bare = Make("GW30", 8000);
    bare->SetType("NOSY");
    bare->Update();
    EXPECT_EQ(bare->GetBoltId(), "");
    EXPECT_EQ(bare->GetLength(), -1);
    EXPECT_EQ(bare->GetPlateDiameter(), 0);
    EXPECT_EQ(bare->GetSize(), Element::Position(200, 200));
}

} // namespace

namespace {

// The technical side view of the fixture's "GU30": the panel edge, the body
// line and the thread line, each one black unfilled path; the placement as
// (angle, translation x, translation y) in radians and millimetres.
struct TechnicalView {
    std::vector<std::uint32_t> lineStyles;
    double angle, x, y;
};

TechnicalView ViewOf(const Bolt& bolt)
{
    const ElementDrawInfo info = bolt.GetTechnicalDrawInfo(0, 3);
    EXPECT_EQ(info.groupDepth, -1);
    EXPECT_TRUE(info.shape.surfaces.empty());
    TechnicalView view{};
    const auto* symbol = dynamic_cast<const DrawingSymbol*>(info.symbol.get());
    if (!symbol) {
        ADD_FAILURE() << "no drawing";
        return view;
    }
    for (const auto& item : symbol->drawing.items) {
        const auto& path = std::get<Halvorn::FancyPath>(item);
        EXPECT_EQ(path.style.FillStyle, 1u);
        EXPECT_EQ(path.style.LineColor, 0xFF000000u);
        EXPECT_EQ(path.style.FillColor, 0x00FFFFFFu);
        EXPECT_EQ(path.style.lineWidth, -1.0);
        view.lineStyles.push_back(path.style.LineStyle);
    }
    view.angle = info.deformation.GetDeformation().ToDeformationInfo().Angle();
    view.x = info.deformation.Translation().x;
    view.y = info.deformation.Translation().y;
    return view;
}

} // namespace

TEST_F(BoltFixture, TechnicalSideViewStandsOnThePanelSide)
{
    // Drawing box: x 0 .. 3.201 (plate diameter), y from the panel edge
    // (2 mm) down to the body's end (-10 mm): w 3.201, h 12.
    panel->SetDefaultThickness(2000);
    auto rear = Make("GU30", 10000);
    ASSERT_NE(rear->GetFlags() & 0x40, 0);
    const TechnicalView upright = ViewOf(*rear);
    EXPECT_EQ(upright.lineStyles, (std::vector<std::uint32_t>{0, 0, 1}));
    EXPECT_DOUBLE_EQ(upright.angle, 0.0);
    EXPECT_NEAR(upright.x, 1.6005, 1e-9);
    EXPECT_NEAR(upright.y, 10.0, 1e-9);

    rear->SetFlags(0x40, 0);
    const TechnicalView turned = ViewOf(*rear);
    EXPECT_NEAR(turned.angle, std::numbers::pi, 1e-12);
    EXPECT_NEAR(turned.x, 1.6005, 1e-9);
    EXPECT_NEAR(turned.y, 2.0, 1e-9);

    // Without a panel: no panel edge, thickness 0; the box is the body's
    // and the thread line from 1 mm above the foot: h 11.
    Bolt alone(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    alone.SetBoltId("GU30");
    alone.SetLength(10000);
    alone.Update();
    const TechnicalView loose = ViewOf(alone);
    EXPECT_EQ(loose.lineStyles, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_NEAR(loose.y, 11.0, 1e-9);
}
