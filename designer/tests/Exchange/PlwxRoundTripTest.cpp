// A panel written as an exchange file and read back: every written element
// type comes back with its type, flags and exported display texts.
#include "ExchangeFiles.h"

#include "IO/ToolTable.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/PropertyInfo.h"
#include "TestSettings.h"

#include <cstdlib>
#include <map>
#include <vector>

using namespace ExchangeTest;
using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;

namespace {

// Every element's type, flags and exported texts, groups' members after
// their group.
struct Snapshot {
    std::uint32_t type;
    std::int32_t flags;
    std::map<wxString, wxString> texts;
};

void TakeSnapshots(const Element& element, std::vector<Snapshot>& out)
{
    Snapshot shot{element.GetType(), element.GetFlags(), {}};
    if (const std::vector<wxString>* keys = element.GetPropertyNames(true)) {
        const std::vector<wxString> names = *keys;
        for (const wxString& key : names)
            if (!key.StartsWith("*"))
                if (const auto property = element.GetProperty(key, true))
                    shot.texts[key] = property->GetDisplayText();
    }
    out.push_back(std::move(shot));
    if (const auto* group = dynamic_cast<const Halvorn::PWCore::Group*>(&element))
        group->ForEachDirectMember([&](const Element& member) { TakeSnapshots(member, out); });
}

std::vector<Snapshot> SnapshotsOf(const Platte& panel)
{
    std::vector<Snapshot> shots;
    for (const Element* e = panel.GetFirstElement(); e != nullptr; e = e->GetNext())
        TakeSnapshots(*e, shots);
    return shots;
}

void SetText(Element& element, const wxString& key, const wxString& value)
{
    std::optional<Halvorn::PWCore::PropertyInfo> property = element.GetProperty(key, true);
    ASSERT_TRUE(property) << key;
    property->SetChoiceText(value);
    element.SetProperty(*property);
}

// An element as the user inserts it: placed, and with the tool chosen for
// the panel when it chooses its tool itself (its constructor leaves the
// default tool until then).
template <class Kind>
Kind& Add(const std::shared_ptr<Platte>& panel, std::int32_t x, std::int32_t y)
{
    Element* element = panel->AppendElement(std::make_unique<Kind>(panel));
    element->SetPosition({x, y});
    if (element->IsAutoTool()) {
        const Halvorn::PWCore::ToolTable& tools =
            Halvorn::PWCore::ElementPanel::GetDefaultToolTable(panel->GetProgramSettings());
        element->SetTool(element->FindAutoTool(tools), tools);
    }
    element->Update();
    return static_cast<Kind&>(*element);
}

// One element of each written type; a group in a group.
std::shared_ptr<Platte> PanelOfEveryType()
{
    using namespace Halvorn::PWCore;
    auto panel = MakeOutlinedPanel();
    panel->GetSettings().SerialText = "ABC";
    panel->GetSettings().WireMode = false;
    panel->GetSettings().GridOn = true;
    panel->GetSettings().GridSize = {250, 1000};
    panel->GetSettings().GridOffset = {120, 340};
    auto& hole = Add<Hole>(panel, 10000, 10000);
    hole.SetFlags(ElementFlags::HelpElement, ElementFlags::HelpElement);
    Add<RectHole>(panel, 20000, 10000);
    Add<Plane>(panel, 30000, 10000);
    auto& text = Add<TextGravur>(panel, 40000, 10000);
    SetText(text, "Text", "5 < 7 & 8\r\nzweite Zeile");
    Add<HPGLGravur>(panel, 50000, 10000);
    Add<DHole>(panel, 60000, 10000);
    auto& shape = Add<GravurItem>(panel, 70000, 10000);
    shape.SetGravurShape(GravurShape::Rectangle);
    shape.Update();
    Add<SlotCircle>(panel, 80000, 30000);
    Add<DXFContour>(panel, 10000, 30000);
    Add<Bolt>(panel, 20000, 30000);
    Add<GraphItem>(panel, 30000, 30000);

    std::vector<std::unique_ptr<Element>> inner;
    inner.push_back(std::make_unique<Hole>(panel));
    inner.back()->SetPosition({60000, 40000});
    inner.push_back(std::make_unique<Hole>(panel));
    inner.back()->SetPosition({65000, 40000});
    auto innerGroup = std::make_unique<Group>(panel);
    innerGroup->SetMembers(std::move(inner));
    std::vector<std::unique_ptr<Element>> outer;
    outer.push_back(std::move(innerGroup));
    outer.push_back(std::make_unique<Hole>(panel));
    outer.back()->SetPosition({70000, 40000});
    auto outerGroup = std::make_unique<Group>(panel);
    outerGroup->SetMembers(std::move(outer));
    panel->AppendElement(std::move(outerGroup));
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

// The panel written and read back; the file's path.
std::shared_ptr<Platte> WrittenAndRead(const std::shared_ptr<Platte>& panel, const wxString& path)
{
    EXPECT_TRUE(WritePlwxFile(path, {panel}));
    wxString error;
    wxString warning;
    PlwxPanels read;
    EXPECT_TRUE(ReadPlwxFile(PanelTest::TestSettings(), path, error, warning, &read)) << error;
    EXPECT_TRUE(warning.empty()) << warning;
    EXPECT_EQ(read.size(), 1u);
    return read.empty() ? nullptr : read[0];
}

// Type, flags and texts alike, the tools included: the elements that choose
// their tools themselves choose them for the outline's thickness, which the
// reader takes before them.
void ExpectSame(const Platte& before, const Platte& after)
{
    const std::vector<Snapshot> a = SnapshotsOf(before);
    const std::vector<Snapshot> b = SnapshotsOf(after);
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].type, a[i].type) << i;
        EXPECT_EQ(b[i].flags, a[i].flags) << "type " << a[i].type;
        for (const auto& [key, text] : a[i].texts) {
            const auto found = b[i].texts.find(key);
            ASSERT_NE(found, b[i].texts.end()) << key;
            EXPECT_EQ(found->second, text) << "type " << a[i].type << " key " << key;
        }
    }
}

} // namespace

TEST(PlwxRoundTrip, EveryWrittenTypeComesBackWithItsTexts)
{
    TempFolder folder;
    const std::shared_ptr<Platte> panel = PanelOfEveryType();
    const std::shared_ptr<Platte> once = WrittenAndRead(panel, ToWx(folder / "every.plwx"));
    ASSERT_TRUE(once);
    ExpectSame(*panel, *once);
    EXPECT_EQ(once->GetThickness(), 2000);
    // What was read comes back whole again.
    const std::shared_ptr<Platte> twice = WrittenAndRead(once, ToWx(folder / "again.plwx"));
    ASSERT_TRUE(twice);
    ExpectSame(*once, *twice);

    std::set<std::uint32_t> types;
    for (const Snapshot& shot : SnapshotsOf(*panel))
        types.insert(shot.type);
    EXPECT_EQ(types.size(), 13u);
    const Halvorn::PWCore::PanelSettings& settings = once->GetSettings();
    EXPECT_EQ(settings.SerialText, "ABC");
    EXPECT_FALSE(settings.WireMode);
    EXPECT_TRUE(settings.GridOn);
    EXPECT_EQ(settings.GridSize, (Halvorn::Point<long, 3u>{250, 1000}));
    EXPECT_EQ(settings.GridOffset, (Halvorn::Point<long, 3u>{120, 340}));

    const std::string command = "xmllint --noout '" + (folder / "every.plwx").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(PlwxRoundTrip, AFileOfTwoPanelsGivesBoth)
{
    TempFolder folder;
    auto second = MakeOutlinedPanel();
    Add<Halvorn::PWCore::Hole>(second, 5000, 5000);
    const wxString path = ToWx(folder / "two.plwx");
    ASSERT_TRUE(WritePlwxFile(path, {MakeOutlinedPanel(), second}));
    wxString error;
    wxString warning;
    PlwxPanels read;
    ASSERT_TRUE(ReadPlwxFile(PanelTest::TestSettings(), path, error, warning, &read)) << error;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(SnapshotsOf(*read[0]).size(), 1u);
    EXPECT_EQ(SnapshotsOf(*read[1]).size(), 2u);
}

// The panel of every type and a panel in inches with a hole off the grid,
// written byte for byte as the writer wrote them before it handed its text
// over in blocks and printed its numbers through the C library; read back
// and written again they give the same bytes. With PW_RECORD_PLWX set to a
// file name the test writes its file there instead of comparing.
TEST(PlwxRoundTrip, FilesAreWrittenAsBeforeAndReadBackWhole)
{
    TempFolder folder;
    auto inches = MakeOutlinedPanel();
    inches->SetUnitSystem(1, true);
    Add<Halvorn::PWCore::Hole>(inches, 12345, 6789).SyncUnits();
    const wxString path = ToWx(folder / "every.plwx");
    ASSERT_TRUE(WritePlwxFile(path, {PanelOfEveryType(), inches}));
    const std::string written = ReadBytes(folder / "every.plwx");
    if (const char* record = std::getenv("PW_RECORD_PLWX")) {
        WriteBytes(record, written);
        return;
    }
    EXPECT_EQ(written, ReadBytes(std::filesystem::path(PW_SOURCE_DIR) / "designer/tests/Exchange/data/written.plwx"));

    wxString error;
    wxString warning;
    PlwxPanels read;
    ASSERT_TRUE(ReadPlwxFile(PanelTest::TestSettings(), path, error, warning, &read)) << error;
    const wxString again = ToWx(folder / "again.plwx");
    ASSERT_TRUE(WritePlwxFile(again, read));
    EXPECT_EQ(ReadBytes(folder / "again.plwx"), written);
}
