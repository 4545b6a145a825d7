// The element base's keyed properties: its keys, the key lists, the hints of
// help elements, applying properties with validation and rollback, the key
// labels and the serial-number settings text.
#include "CheckedElement.h"
#include "RecordedNotices.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <memory>

using namespace Halvorn::PWCore;
using PanelTest::AdminFlagsScope;
using PanelTest::CheckedElement;
using PanelTest::MakePanel;
using PanelTest::TestElement;
using PanelTest::Tool;

namespace {

std::vector<wxString> Keys(const PropertyList& list)
{
    std::vector<wxString> keys;
    for (const PropertyInfo& info : list)
        keys.push_back(info.key);
    return keys;
}

TEST(ElementProperties, BaseKeysIgnoreCaseAndCarryTheirOwnSpelling)
{
    std::setlocale(LC_NUMERIC, "C");
    const auto panel = MakePanel();
    panel->SetUnitSystem(1);
    CheckedElement element(panel);
    element.SetPosition({25400, -12700});
    element.Update();

    const std::optional<PropertyInfo> x = element.GetProperty("x", true);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->key, "X");
    EXPECT_EQ(x->kind, PropertyKind::LengthValue);
    EXPECT_EQ(x->unitOrLabels, "1");
    EXPECT_TRUE(x->Equals(*element.GetProperty("X", true)));
    EXPECT_EQ(GetPropertyText(element, "Y", true), "-0.5000 \"");
    panel->SetUnitSystem(0);
    EXPECT_EQ(GetPropertyText(element, "boxsize", true), wxString(L"4.00 \u00d7 6.00 mm"));
    EXPECT_FALSE(element.GetProperty("Diameter", true));
    EXPECT_EQ(GetPropertyText(element, "Diameter", true), "");
    EXPECT_EQ(GetPropertyInt(element, "Diameter"), 0);

    element.SetPropertyText("y", "3 mm");
    EXPECT_EQ(element.GetPosition(), Element::Position(25400, 3000));
    element.SetPropertyText("ANGLE", "370");
    EXPECT_EQ(element.GetAngle(), 10000);
    element.SetPropertyInt("ReverseSide", 1);
    element.SetPropertyInt("Flags/NoFinishPass", 1);
    EXPECT_EQ(element.GetFlags(), ElementFlags::ReverseSide | ElementFlags::NoFinishPass);
    element.SetPropertyText("ObjectID", "Taster");
    EXPECT_EQ(element.GetName(), "Taster");
    element.SetPropertyInt("Unknown", 5);
    EXPECT_EQ(element.GetFlags(), ElementFlags::ReverseSide | ElementFlags::NoFinishPass);
}

TEST(ElementProperties, EngraveModeByExchangeName)
{
    CheckedElement element;
    PropertyInfo mode = *element.GetProperty("ElemEngraving", true);
    EXPECT_EQ(mode.values, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(mode.unitOrLabels, GetPropertyDisplayName("ElemEngraveType"));
    EXPECT_EQ(mode.GetDisplayText(), "shape_rect");
    mode.SetChoiceText("shape_dxf");
    element.SetProperty(mode);
    EXPECT_EQ(element.GetEngraveMode(), EngravePrint);
    // A name of no mode selects nothing: the mode stays.
    mode.SetChoiceText("shape_star");
    element.SetProperty(mode);
    EXPECT_EQ(element.GetEngraveMode(), EngravePrint);
}

TEST(ElementProperties, PriorityOutsideItsTwoBitsLeavesTheFlags)
{
    CheckedElement element;
    element.SetFlags(~0, ElementFlags::KeepGroup | ElementFlags::NoRevSide);
    PropertyInfo priority = *element.GetProperty("Flags/Priority", true);
    EXPECT_EQ(priority.unitOrLabels, "0\n1\n2\n3");
    priority.SetText("2");
    element.SetProperty(priority);
    EXPECT_EQ(element.GetFlags(), ElementFlags::KeepGroup | ElementFlags::NoRevSide | 0x8000);
    EXPECT_EQ(GetPropertyInt(element, "Flags/Priority"), 2);
    for (const char* text : {"7", "-1"}) {
        priority.SetText(text);
        element.SetProperty(priority);
        EXPECT_EQ(element.GetFlags(), ElementFlags::KeepGroup | ElementFlags::NoRevSide | 0x8000) << text;
    }
    priority.value = 4;
    element.SetProperty(priority);
    EXPECT_EQ(GetPropertyInt(element, "Flags/Priority"), 2);
}

TEST(ElementProperties, EdgeMachiningKeysOnlyWhereTheElementCarriesIt)
{
    CheckedElement element;
    const std::optional<PropertyInfo> shape = element.GetProperty("BEVEL/frontshape", true);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->key, "Bevel/FrontShape");
    element.edgeMachining = false;
    EXPECT_FALSE(element.GetProperty("Bevel/FrontShape", true));
    element.SetPropertyInt("Bevel/FrontShape", 45);
    EXPECT_EQ(element.GetBevel()->GetFrontShape(), 0);
}

TEST(ElementProperties, ListsWithEdgeMachiningAndTheFlagsOfAdministratorMode)
{
    const auto panel = MakePanel();
    CheckedElement element(panel);
    const std::vector<wxString> normal = {"X", "Y", "Depth", "HelpElement", "Bevel/FrontShape", "Bevel/RevShape"};
    {
        const AdminFlagsScope off(0);
        EXPECT_EQ(Keys(element.GetProperties(false)), normal);
        std::vector<wxString> all = Keys(element.GetProperties(true));
        EXPECT_EQ(all.size(), 9u);
        EXPECT_EQ(all.back(), "Bevel/OuterContourOnly");
    }
    const AdminFlagsScope admin(0x40);
    std::vector<wxString> expected = normal;
    for (const char* key :
         {"Flags/Priority", "Flags/KeepGroup", "Flags/ReverseSide", "Flags/NoRevSide", "Flags/MillAfterwards",
          "Flags/IgnoreInProd", "Flags/NoFinishPass", "Flags/ForceCutterDiam", "Flags/Unencrypted"})
        expected.push_back(key);
    EXPECT_EQ(Keys(element.GetProperties(false)), expected);
    // Never for the edge machining itself.
    for (const PropertyInfo& info : element.GetBevel()->GetProperties(true))
        EXPECT_TRUE(info.key.StartsWith("Bevel/")) << info.key;
}

TEST(ElementProperties, AdministratorModeIsThatOfTheProgramTheElementsPanelBelongsTo)
{
    // The flag keys are listed in administrator mode only.
    struct Case {
        std::int32_t programFlags;
        std::int32_t processFlags;
        bool admin;
    };
    // 0x02 is no administrator bit.
    for (const Case& c : {Case{0x40, 0x02, true}, Case{0x02, 0x40, false}}) {
        const AdminFlagsScope process(c.processFlags);
        GlobalSettingsRecord program;
        program.AdminFlags = c.programFlags;
        const auto panel = std::make_shared<Platte>(program);
        const CheckedElement element(panel);
        const std::vector<wxString> keys = Keys(element.GetProperties(false));
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "Flags/Priority") != keys.end(), c.admin) << c.programFlags;
    }
}

TEST(ElementProperties, ReadOnlyDescriptorsAndTheKeyLists)
{
    const CheckedElement element;
    const std::optional<PropertyInfo> mill = element.GetProperty("MillAfterwards", false);
    ASSERT_TRUE(mill); // the base answers it; a class's AdjustProperty drops it
    EXPECT_TRUE(mill->readOnly);
    EXPECT_FALSE(element.AdjustProperty("MillAfterwards", mill, false, false));
    EXPECT_TRUE(element.AdjustProperty("MillAfterwards", mill, true, false));
    const std::optional<PropertyInfo> made = element.AdjustProperty("X", element.GetProperty("X", true), true, true);
    EXPECT_TRUE(made->readOnly);
    EXPECT_FALSE(element.AdjustProperty("X", std::nullopt, true, false));

    const wchar_t* const keys[] = {L"$X", L"Y", L"$Z", L"*", L"$After"};
    const PropertyKeyList list(keys);
    EXPECT_EQ(*element.SelectPropertyNames(&list, true), (std::vector<wxString>{"X", "Z", "*"}));
    EXPECT_EQ(*element.SelectPropertyNames(&list, false), (std::vector<wxString>{"X", "Y", "Z", "*"}));
    EXPECT_EQ(element.SelectPropertyNames(nullptr, false), nullptr);
    EXPECT_EQ(*element.Element::GetPropertyNames(false), (std::vector<wxString>{"*"}));
}

TEST(ElementProperties, HelpElementHints)
{
    const auto panel = MakePanel();
    panel->AppendElement(std::make_unique<TestElement>(std::weak_ptr<Platte>(), ElementTypeNumber::Border));
    Element* element = panel->AppendElement(std::make_unique<CheckedElement>());
    panel->SetShowHelpElements(false);
    panel->SetShowOnlyHelpElements(true);
    PanelTest::RecordedNotices recorder;
    element->SetPropertyInt("HelpElement", 1);
    element->SetPropertyInt("HelpElement", 1);
    EXPECT_EQ(recorder.HintNumbers(), (std::vector<std::int32_t>{10001, 10002, 10001}));
    for (const PanelTest::RecordedNotices::Hint& hint : recorder.hints) {
        EXPECT_FALSE(hint.mandatory);
        EXPECT_EQ(hint.parent, nullptr);
    }
    EXPECT_TRUE(panel->GetShowHelpElements());
    EXPECT_EQ(element->GetFlags(), ElementFlags::HelpElement);
    element->SetPropertyInt("HelpElement", 0);
    element->SetPropertyInt("HelpElement", 0);
    EXPECT_EQ(recorder.HintNumbers(), (std::vector<std::int32_t>{10001, 10002, 10001, 10004}));
    EXPECT_FALSE(panel->GetShowOnlyHelpElements());
    EXPECT_EQ(element->GetFlags(), 0);

    // Without an outline first the panel's switches stay.
    const auto bare = MakePanel();
    bare->SetShowHelpElements(false);
    Element* loose = bare->AppendElement(std::make_unique<CheckedElement>());
    loose->SetPropertyInt("HelpElement", 1);
    EXPECT_FALSE(bare->GetShowHelpElements());
}

// Two programs' records with notices of their own: the hints of a panel's
// elements reach the notices of its own record only.
TEST(ElementProperties, HintsGoToTheNoticesOfTheirPanelsRecord)
{
    GlobalSettingsRecord first = PanelTest::TestSettings();
    GlobalSettingsRecord second = PanelTest::TestSettings();
    PanelTest::RecordedNotices firstNotices(first);
    PanelTest::RecordedNotices secondNotices(second);
    // A help element on a panel that hides help elements, a regular one on
    // a panel that shows only help elements: a hint each.
    const auto help = std::make_shared<Platte>(first);
    help->AppendElement(std::make_unique<TestElement>(std::weak_ptr<Platte>(), ElementTypeNumber::Border));
    help->SetShowHelpElements(false);
    Element* helpElement = help->AppendElement(std::make_unique<CheckedElement>());
    const auto regular = std::make_shared<Platte>(second);
    regular->AppendElement(std::make_unique<TestElement>(std::weak_ptr<Platte>(), ElementTypeNumber::Border));
    Element* regularElement = regular->AppendElement(std::make_unique<CheckedElement>());
    regularElement->SetPropertyInt("HelpElement", 1);
    regular->SetShowOnlyHelpElements(true);
    firstNotices.hints.clear();
    secondNotices.hints.clear();

    helpElement->SetPropertyInt("HelpElement", 1);
    regularElement->SetPropertyInt("HelpElement", 0);
    EXPECT_EQ(firstNotices.HintNumbers(), (std::vector<std::int32_t>{10001, 10002}));
    EXPECT_EQ(secondNotices.HintNumbers(), (std::vector<std::int32_t>{10004}));
}

TEST(SetPropertyAndValidate, BlockingChangesAndTrialsAreRolledBack)
{
    const auto panel = MakePanel();
    Element* added = panel->AppendElement(std::make_unique<CheckedElement>());
    auto& element = static_cast<CheckedElement&>(*added);
    element.SetToolDiameter(2000);
    element.depth = 1000;
    element.SetPosition({100, 200});
    const ToolTable tools({Tool(2000, 3000, "T2")});

    PropertyInfo depth = *element.GetProperty("Depth", true);
    depth.SetText("4 mm");
    const MessageList refused = SetPropertyAndValidate(element, depth, tools, true);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front().def, &HoleMessageDefs()[1]);
    EXPECT_EQ(element.depth, 1000);
    EXPECT_EQ(element.GetPosition(), Element::Position(100, 200));

    depth.SetText("2 mm");
    EXPECT_TRUE(SetPropertyAndValidate(element, depth, tools, false).empty());
    EXPECT_EQ(element.depth, 1000);
    EXPECT_TRUE(SetPropertyAndValidate(element, depth, tools, true).empty());
    EXPECT_EQ(element.depth, 2000);

    // A warning does not block.
    element.raise = {12};
    depth.SetText("2.5 mm");
    EXPECT_EQ(SetPropertyAndValidate(element, depth, tools, true).size(), 1u);
    EXPECT_EQ(element.depth, 2500);

    // Several at once; nothing changed means no validation at all.
    PropertyInfo x = *element.GetProperty("X", true);
    x.SetText("7 mm");
    depth.SetText("5 mm");
    EXPECT_EQ(element.ApplyPropertiesChecked({x, depth}, tools, true).size(), 2u);
    EXPECT_EQ(element.GetPosition(), Element::Position(100, 200));
    EXPECT_EQ(element.depth, 2500);
    CheckedElement untouched(panel);
    const PropertyInfo unchanged("Unchanged", PropertyKind::IntegerValue, 1, "", "");
    EXPECT_TRUE(untouched.ApplyPropertiesChecked({unchanged}, tools, true).empty());
    EXPECT_TRUE(untouched.GetWorkingMessages().empty());
}

TEST(SetPropertyAndValidate, WithoutPanelNothingIsApplied)
{
    auto panel = MakePanel();
    CheckedElement element(panel);
    panel.reset();
    PropertyInfo x = *element.GetProperty("X", true);
    x.SetText("7 mm");
    EXPECT_TRUE(SetPropertyAndValidate(element, x, ToolTable(), true).empty());
    EXPECT_EQ(element.GetPosition(), Element::Position(0, 0));
}

TEST(GetPropertyDisplayName, RowsPatternAndUnknownKeys)
{
    EXPECT_EQ(GetPropertyDisplayName("Pen12"), "Stift 12");
    EXPECT_EQ(GetPropertyDisplayName("Pen"), "Stift ");
    EXPECT_EQ(GetPropertyDisplayName("pen3"), "pen3");
    EXPECT_EQ(GetPropertyDisplayName("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(GetPropertyDisplayName("HelpElement"), "Nicht fertigen");
    EXPECT_EQ(GetPropertyDisplayName("IgnoreInProd"), "Nicht fertigen");
    EXPECT_EQ(GetPropertyDisplayName("x"), "x");
    EXPECT_EQ(GetPropertyDisplayName("OuterContourOnly"), wxString(L"Nur äußere Kontur"));
    EXPECT_EQ(GetPropertyDisplayName("VAlignList"), "auf Mittellinie\nauf Grundlinie");
}

TEST(ParseKeyValueList, OneCharacterKeysWithStartAndStep)
{
    const auto settings = ParseKeyValueList("A=100:2; B = 5 ;CC=1;=3;D=x7:-2;A=4");
    const std::map<wchar_t, std::pair<std::int32_t, std::int32_t>> expected = {
        {L'A', {4, 1}}, {L'B', {5, 1}}, {L'D', {0, -2}}};
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(ParseKeyValueList("A=100:2").at(L'A'), std::make_pair(100, 2));
    EXPECT_TRUE(ParseKeyValueList("").empty());
}

} // namespace

TEST(IsKey, SameLengthAndLettersInAnyCase)
{
    const struct {
        const char* key;
        const wchar_t* name;
        bool same;
    } cases[] = {
        {"Diameter", L"diameter", true},
        {"DIAMETER", L"Diameter", true},
        {"Diam", L"Diameter", false},
        {"Diameters", L"Diameter", false},
        {"Diametex", L"Diameter", false},
        {"", L"", true},
        {"", L"X", false},
        {"X", L"", false},
        {"Pen1/Tool", L"pen1/tool", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsKey(c.key, c.name), c.same) << c.key;
}
