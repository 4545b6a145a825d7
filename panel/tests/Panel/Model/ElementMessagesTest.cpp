// Validation messages: the working and committed states, the common tool
// check, the panel's validation with the automatic tool, the message lists
// and what messages say after their panel or element is gone.
#include "CatalogueLoader.h"
#include "CheckedElement.h"
#include "LogRecorder.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementValidation.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <clocale>

#include <wx/log.h>

using namespace Halvorn::PWCore;
using PanelTest::AdminFlagsScope;
using PanelTest::CheckedElement;
using PanelTest::MakePanel;
using PanelTest::Tool;

namespace {

// The numbers are indexes into the hole table, so these tests can name a message by its place
// there.
std::vector<std::uint32_t> Ids(const MessageList& messages)
{
    return PanelTest::MessageNumbers(messages, HoleMessageDefs());
}

TEST(ElementMessages, ResetRaiseCommitAndCollect)
{
    const auto panel = MakePanel();
    CheckedElement element(panel);
    const ToolTable tools;
    // Raised in descending order on purpose: the result comes back in the order of the table, 5
    // before 9.
    element.raise = {9, 5};

    // A trial run fills the working set only; the committed set of a first
    // run is all inactive.
    const MessageList trial = element.Validate(tools, false, false);
    EXPECT_EQ(Ids(trial), (std::vector<std::uint32_t>{5, 9}));
    // Both sets have one entry for each definition in the table, 0 to 12, whether or not it is
    // active. That is why they can be indexed by message number.
    ASSERT_EQ(element.GetWorkingMessages().size(), 13u);
    ASSERT_EQ(element.GetCommittedMessages().size(), 13u);
    EXPECT_TRUE(element.GetMessages(1).empty());
    // New means active in this run but not in the committed set, which is still inactive here.
    EXPECT_TRUE(element.GetWorkingMessages()[5].isNew);

    // A committed run: GetMessages reports it, by severity.
    element.Validate(tools, true, false);
    EXPECT_EQ(Ids(element.GetMessages(1)), (std::vector<std::uint32_t>{5, 9}));
    // The argument is the lowest severity to report, so 5 leaves out message 5, which is less
    // severe, and keeps message 9.
    EXPECT_EQ(Ids(element.GetMessages(5)), (std::vector<std::uint32_t>{9}));
    const ElementMessage first = element.GetMessages(1).front();
    EXPECT_EQ(first.elementIds, (std::vector<std::uint32_t>{element.GetId()}));
    EXPECT_EQ(first.text, wxString(HoleMessageDefs()[5].text));
    EXPECT_EQ(first.panel.lock(), panel);

    // Raised again while committed: not new.
    element.raise = {5};
    element.Validate(tools, false, false);
    // Message 5 is in the committed set from the run before, so it is no longer new, while 9 was
    // not raised again and is inactive. GetMessages() still reports both, since it reads the
    // committed set until CommitMessages() replaces it.
    EXPECT_FALSE(element.GetWorkingMessages()[5].isNew);
    EXPECT_FALSE(element.GetWorkingMessages()[9].active);
    EXPECT_EQ(Ids(element.GetMessages(1)), (std::vector<std::uint32_t>{5, 9}));
    element.CommitMessages();
    EXPECT_EQ(Ids(element.GetMessages(1)), (std::vector<std::uint32_t>{5}));
}

TEST(ElementMessages, NumberOutsideTheTableIsLoggedAndIgnored)
{
    CheckedElement element(MakePanel());
    // The table ends at 12, so 13 is the first number outside it. The second number does not fit
    // into a signed 32-bit integer either. Both are logged and passed over, and the valid 7 that
    // follows is still raised.
    element.raise = {13, 4000000000u, 7};
    PanelTest::LogRecorder log;
    const MessageList messages = element.Validate(ToolTable(), false, false);
    EXPECT_EQ(Ids(messages), (std::vector<std::uint32_t>{7}));
    EXPECT_EQ(element.GetWorkingMessages().size(), 13u);
    EXPECT_EQ(log.At(wxLOG_Error).size(), 2u);
}

TEST(ElementMessages, UnknownToolAtThePanelsThickness)
{
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // The string returned by setlocale() may be overwritten by the next call, so it is copied
    // before the locale changes.
    const std::string savedLocale = saved ? saved : "C";
    // The expected text contains 2.5 and 2.0 with a point, which depends on the numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    const auto panel = MakePanel();
    panel->SetDefaultThickness(2000);
    CheckedElement element(panel);
    element.SetToolDiameter(2500);
    // The table knows only a tool of diameter 2000, so 2500 is named as unknown with its diameter.
    // The element goes through the panel, and the text therefore shows the panel's thickness of
    // 2000 as 2.0 mm.
    const MessageList messages = element.Validate(ToolTable({Tool(2000, 7900, "T2")}), false, false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, wxString(L"Das manuell ausgewählte Werkzeug (Unbekannt [2.5 mm]) kann bei dieser "
                                              L"Materialdicke (2.0 mm) nicht verwendet werden."));
    EXPECT_EQ(messages.front().GetSeverity(), 4);
    EXPECT_TRUE(HasBlockingMessages(messages));
    {
        // Severity 4 blocks with these flags too, unlike the severity 3 messages in the list test
        // further down. The scope ends before the locale is restored.
        const AdminFlagsScope admin(0x01);
        EXPECT_TRUE(HasBlockingMessages(messages));
        EXPECT_TRUE(messages.front().IsBlocking());
    }
    std::setlocale(LC_NUMERIC, savedLocale.c_str());
}

TEST(ElementMessages, RaisedTextsTakeOnlyTranslationsWithTheSamePlaceholders)
{
    ASSERT_TRUE(TestSupport::UseCatalogue(PW_TEST_CATALOG_DIR, "en", "pw_test_messages"));
    CheckedElement element(MakePanel());
    element.SetToolDiameter(2500);
    // The catalogue's text of message 1 has its placeholders swapped.
    const MessageList messages = element.Validate(ToolTable(), false, false);
    // The text is already formatted in the message, so the catalogue can go before the checks.
    // Otherwise a failing assertion would leave it in place for the tests that follow.
    wxTranslations::Set(nullptr);
    ASSERT_EQ(messages.size(), 1u);
    // The comparison stops after the 2, before the decimal separator, because this test leaves the
    // numeric locale alone.
    EXPECT_TRUE(messages.front().text.StartsWith(L"Das manuell ausgewählte Werkzeug (Unbekannt [2"))
        << messages.front().text;
}

TEST(ElementMessages, ShippedCataloguesTranslateTheCommonAndEdgeMachiningMessages)
{
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    const std::string savedLocale = saved ? saved : "C";
    std::setlocale(LC_NUMERIC, "C");
    // A translation whose placeholders differ from the German text would be
    // passed over, leaving the German text.
    for (const char* language : {"en_US", "fr"}) {
        ASSERT_TRUE(TestSupport::UseCatalogue(PW_LOCALES_DIR, language, "PWLib")) << language;
        const MessageDefs& defs = BevelMessageDefs();
        // MessageFormat() falls back to the German text, so a result that differs from it shows
        // that a translation exists and that its placeholders were accepted.
        for (std::size_t i = 0; i < defs.size(); ++i)
            EXPECT_NE(MessageFormat(defs[i]), wxString(defs[i].text)) << language << " message " << i;
    }
    const auto panel = MakePanel();
    panel->SetDefaultThickness(2000);
    CheckedElement element(panel);
    element.SetToolDiameter(2500);
    // The catalogue of the last language in the loop is still in use, hence the French text
    // expected below. Changing the order of the languages would change this message.
    const MessageList messages = element.Validate(ToolTable(), false, false);
    wxTranslations::Set(nullptr);
    std::setlocale(LC_NUMERIC, savedLocale.c_str());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, wxString(L"L'outil sélectionné manuellement (Inconnu [2.5 mm]) ne peut pas être "
                                              L"utilisé pour cette épaisseur de matériau (2.0 mm)."));
}

TEST(ElementMessages, ShippedCataloguesNameEveryShippedTool)
{
    const wxString shipped = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    std::vector<wxString> german;
    {
        // Without a catalogue the names come out in German, and they serve as the reference for
        // both languages. The table is read again for each language below.
        wxTranslations::Set(nullptr);
        const ToolTable tools(shipped, "Werkzeug");
        for (std::int32_t i = 0; i < tools.GetCount(); ++i) {
            Halvorn::MultiLangString name = tools.GetTool(i).Name;
            german.push_back(name.get());
        }
    }
    // Guards against an empty or nearly empty table, for which the loops below would pass without
    // comparing anything.
    ASSERT_GT(german.size(), 10u);
    for (const char* language : {"en_US", "fr"}) {
        ASSERT_TRUE(TestSupport::UseCatalogue(PW_LOCALES_DIR, language, "PWLib")) << language;
        const ToolTable tools(shipped, "Werkzeug");
        // The names are compared by index, so the tables must have the same length before an entry
        // of the German list is used.
        ASSERT_EQ(static_cast<std::size_t>(tools.GetCount()), german.size());
        for (std::int32_t i = 0; i < tools.GetCount(); ++i) {
            Halvorn::MultiLangString name = tools.GetTool(i).Name;
            EXPECT_NE(name.get(), german[static_cast<std::size_t>(i)]) << language;
        }
    }
    wxTranslations::Set(nullptr);
}

TEST(ElementMessages, ToolCheckNamesATooShortToolAndSkipsElementsWithoutTool)
{
    const auto panel = MakePanel();
    CheckedElement element(panel);
    element.depth = 5000;
    const ToolTable tools({Tool(2000, 3000, L"Fräser 2 mm")});
    // No tool diameter has been set yet, so the check is skipped although the depth of 5000 is
    // more than the only tool can reach.
    EXPECT_TRUE(element.Validate(tools, false, false).empty());

    element.SetToolDiameter(2000);
    const MessageList messages = element.Validate(tools, false, false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().text.Find(L"(Fräser 2 mm)"), wxNOT_FOUND);
    // The tool reaches 3000. A depth of 5000 was reported above, but exactly 3000 is still
    // accepted.
    element.depth = 3000;
    EXPECT_TRUE(element.Validate(tools, false, false).empty());
}

TEST(ElementMessages, ValidateElementTriesTheAutomaticToolWithoutKeep)
{
    const auto panel = MakePanel();
    CheckedElement element(panel);
    element.depth = 1000;
    element.SetToolDiameter(2000);
    element.SetAutoTool(true);
    // An index into the table below, counted from 0: the automatic choice is T3 with diameter
    // 3000, while the element starts with T2.
    element.autoTool = 1;
    const ToolTable tools({Tool(2000, 7900, "T2"), Tool(3000, 7900, "T3")});

    // Without keep the automatic tool is used only for the check. The message names the old and
    // the new tool, but the element has its 2000 back afterwards and nothing is committed.
    const MessageList trial = ValidateElement(element, tools, false);
    ASSERT_EQ(trial.size(), 1u);
    EXPECT_EQ(trial.front().GetSeverity(), 1);
    EXPECT_NE(trial.front().text.Find("(Alt: T2, Neu: T3)"), wxNOT_FOUND);
    EXPECT_EQ(element.GetToolDiameter(), 2000);
    EXPECT_TRUE(element.GetMessages(1).empty());

    // With keep the same run leaves the new diameter in the element and commits the message, so
    // GetMessages() reports it.
    const MessageList kept = ValidateElement(element, tools, true);
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_EQ(element.GetToolDiameter(), 3000);
    EXPECT_EQ(element.GetMessages(1).size(), 1u);

    // Without "AutoTool" the tool stays.
    element.SetAutoTool(false);
    element.SetToolDiameter(2000);
    // The automatic choice still offers T3, but it is not consulted now. T2 reaches deep enough
    // for 1000, so no message remains.
    EXPECT_TRUE(ValidateElement(element, tools, true).empty());
    EXPECT_EQ(element.GetToolDiameter(), 2000);
}

TEST(ElementMessages, EdgeMachiningMessagesFollowTheElementsAndNameTheOwner)
{
    const auto panel = MakePanel();
    panel->SetDefaultThickness(4000);
    // The panel takes over the element, and the reference is valid only as long as the panel owns
    // it.
    CheckedElement& element = static_cast<CheckedElement&>(*panel->AppendElement(std::make_unique<CheckedElement>()));
    element.raise = {5};
    element.GetBevel()->SetFrontShape(45);
    // The depth of 4500 is more than the panel's thickness of 4000, which brings up messages of
    // the edge machining in addition to the one the element raises itself.
    element.GetBevel()->SetFrontDepth(4500);
    const MessageList messages = element.Validate(ToolTable(), true, false);
    ASSERT_EQ(messages.size(), 3u);
    const auto third = messages.At(2);
    // The addresses of the definitions are compared, because equal numbers in the two tables do
    // not mean the same message. The element's own message precedes those of the edge.
    EXPECT_EQ(messages.At(0)->def, &HoleMessageDefs()[5]);
    EXPECT_EQ(messages.At(1)->def, &BevelMessageDefs()[6]);
    EXPECT_EQ(third->def, &BevelMessageDefs()[8]);
    // The message comes from the edge's table but carries the id of the element that owns the
    // edge, so its display name is that of the hole.
    EXPECT_EQ(third->elementIds, (std::vector<std::uint32_t>{element.GetId()}));
    EXPECT_EQ(third->GetDisplayName(), "Bohrung");
    EXPECT_EQ(element.GetMessages(1).size(), 3u);
    // An index behind the last message or below 0 gives end(), so callers can compare the result
    // and need no range check beforehand.
    EXPECT_EQ(messages.At(3), messages.end());
    EXPECT_EQ(messages.At(-1), messages.end());
}

TEST(MessageList, BlockingAndRemovingByMode)
{
    const MessageDef error{3, L"e"};
    const MessageDef warning{2, L"w"};
    MessageList messages;
    // These messages have no panel; they name the settings record themselves, and the
    // administrator mode is taken from there.
    messages.push_back(ElementMessage{{}, {1}, {}, &error, "first", &PanelTest::TestSettings()});
    messages.push_back(ElementMessage{{}, {1}, {}, &warning, "second", &PanelTest::TestSettings()});
    messages.push_back(ElementMessage{{}, {1}, {}, &error, "third", &PanelTest::TestSettings()});
    {
        const AdminFlagsScope admin(0x08);
        EXPECT_FALSE(HasBlockingMessages(messages));
        EXPECT_FALSE(messages.front().IsBlocking());
        EXPECT_EQ(GetSeverityColour(messages.front()), wxColour(255, 0, 255));
        // RemoveMinor() changes the list it is called on, so each mode works on a copy and the
        // original keeps its three messages.
        MessageList copy = messages;
        copy.RemoveMinor();
        // Whatever does not block is removed. In this mode that includes severity 3, so nothing is
        // left; in the normal mode below only the warning goes, and the two errors keep their
        // order.
        EXPECT_TRUE(copy.empty());
    }
    {
        const AdminFlagsScope normal(0x02); // not an administrator bit
        EXPECT_TRUE(HasBlockingMessages(messages));
        EXPECT_EQ(GetSeverityColour(messages.front()), wxColour(255, 0, 0));
        MessageList copy = messages;
        copy.RemoveMinor();
        ASSERT_EQ(copy.size(), 2u);
        EXPECT_EQ(copy.front().text, "first");
        EXPECT_EQ(copy.back().text, "third");
        copy.RemoveIf([](const ElementMessage& m) { return m.text == "first"; });
        EXPECT_EQ(copy.size(), 1u);
    }
    // Neither a panel nor a settings record is given here, and a warning still has its colour.
    EXPECT_EQ(GetSeverityColour(ElementMessage{{}, {1}, {}, &warning, ""}), wxColour(0, 0, 255));
    EXPECT_EQ(GetSeverityName(5), "Undrawable");
    EXPECT_EQ(GetSeverityName(0), "Unknown");
}

// A message blocks by the administrator mode of its own panel's program: two
// records in one process, only one of them in administrator mode, neither
// the process's.
TEST(MessageList, BlockingByTheModeOfTheMessagesPanel)
{
    const AdminFlagsScope process(0x02);
    // Each record is a copy of its own, so changing the flags does not touch the shared test
    // settings. Both are declared before the panels and therefore outlive them at the end of the
    // test.
    GlobalSettingsRecord admin = PanelTest::TestSettings();
    admin.AdminFlags = 0x08;
    GlobalSettingsRecord normal = PanelTest::TestSettings();
    normal.AdminFlags = 0x02;
    const auto adminPanel = std::make_shared<Platte>(admin);
    const auto normalPanel = std::make_shared<Platte>(normal);
    const MessageDef error{3, L"e"};
    MessageList ofAdmin;
    // No settings record is passed here, which leaves the panel as the source of the mode. The
    // definition is the same in both lists, so only the panels can account for the different
    // results.
    ofAdmin.push_back(ElementMessage{adminPanel, {1}, {}, &error, "admin"});
    MessageList ofNormal;
    ofNormal.push_back(ElementMessage{normalPanel, {1}, {}, &error, "normal"});

    EXPECT_FALSE(ofAdmin.front().IsBlocking());
    EXPECT_FALSE(HasBlockingMessages(ofAdmin));
    EXPECT_EQ(GetSeverityColour(ofAdmin.front()), wxColour(255, 0, 255));
    EXPECT_TRUE(ofNormal.front().IsBlocking());
    EXPECT_TRUE(HasBlockingMessages(ofNormal));
    EXPECT_EQ(GetSeverityColour(ofNormal.front()), wxColour(255, 0, 0));
}

TEST(ElementMessage, ElementsDisplayNameAndOrderWithALostPanel)
{
    auto panel = MakePanel();
    auto* high = static_cast<CheckedElement*>(panel->AppendElement(std::make_unique<CheckedElement>()));
    auto* left = static_cast<CheckedElement*>(panel->AppendElement(std::make_unique<CheckedElement>(panel, 5)));
    auto* right = static_cast<CheckedElement*>(panel->AppendElement(std::make_unique<CheckedElement>()));
    // One element lies higher than the other two, and those two share the same y, so the order
    // below can be checked by y first and by x second.
    high->SetPosition({0, 5000});
    left->SetPosition({1000, 0});
    right->SetPosition({2000, 0});
    const MessageDef def{2, L"w"};
    // The lambda captures the panel by reference, so a message made after the panel is reset would
    // have none from the start. The message to be kept is made before that for this reason.
    auto about = [&](std::vector<std::uint32_t> ids, MessageSubject subject = {}) {
        return ElementMessage{panel, std::move(ids), std::move(subject), &def, ""};
    };

    const ElementMessage two = about({right->GetId(), 12345, left->GetId()});
    // The elements follow the order of the ids, right before left, and the unknown id 12345 is
    // skipped without leaving a gap.
    EXPECT_EQ(two.GetElements(), (std::vector<Element*>{right, left}));
    EXPECT_EQ(about({left->GetId()}).GetDisplayName(), wxString(L"Planfläche"));
    EXPECT_EQ(about({12345}).GetDisplayName(), "");
    // A subject given as text takes the place of the element's name, even though the id is known.
    EXPECT_EQ(about({left->GetId()}, wxString("Rahmen 3")).GetDisplayName(), "Rahmen 3");
    EXPECT_EQ(about({}).GetFirstElement(), nullptr);
    EXPECT_EQ(*about({left->GetId()}).GetLocation(), Element::Position(1000, 0));
    // Only the list of ids is consulted here, so an id that belongs to no element still counts.
    EXPECT_TRUE(two.ConcernsElementId(12345));
    EXPECT_TRUE(two.ConcernsElementId(left->GetId()));
    EXPECT_FALSE(two.ConcernsElementId(high->GetId()));

    // With equal severity the element with the larger y comes first, and with equal y the one with
    // the smaller x: 5000 before 0, then x 1000 before 2000.
    EXPECT_TRUE(about({high->GetId()}).Precedes(about({left->GetId()})));
    EXPECT_TRUE(about({left->GetId()}).Precedes(about({right->GetId()})));
    EXPECT_FALSE(about({right->GetId()}).Precedes(about({left->GetId()})));
    const MessageDef error{4, L"e"};
    // Severity outranks position: the error about the right element precedes the warning about the
    // higher one.
    EXPECT_TRUE((ElementMessage{panel, {right->GetId()}, {}, &error, ""}).Precedes(about({high->GetId()})));

    MessageList list;
    list.push_back(two);
    list.push_back(about({left->GetId(), high->GetId()}));
    std::vector<Element*> distinct = list.GetDistinctElements();
    std::vector<Element*> expected = {high, left, right};
    // The distinct elements come back ordered by address, which differs from run to run, so the
    // expected list is sorted in the same way. The left element occurs in both messages but is
    // listed once.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(distinct, expected);

    // The id is read while the element still exists; the pointer is invalid once the panel is
    // gone.
    const std::uint32_t leftId = left->GetId();
    const ElementMessage kept = about({leftId});
    panel.reset();
    // The message does not keep its panel alive, so everything that needs an element turns out
    // empty. Its ids remain and can still be asked for.
    EXPECT_TRUE(kept.GetElements().empty());
    EXPECT_EQ(kept.GetDisplayName(), "");
    EXPECT_EQ(kept.GetFirstElement(), nullptr);
    EXPECT_FALSE(kept.GetLocation());
    EXPECT_TRUE(kept.ConcernsElementId(leftId));
    // A message never precedes itself, as sorting requires, and this also holds when no element
    // can be found.
    EXPECT_FALSE(kept.Precedes(kept));
}

// A list looks up its first elements in one search of each panel and sorts
// exactly as the messages compare one by one: two panels, an unknown id, a
// message without ids and one whose panel is gone, over three severities.
TEST(MessageList, FirstElementsAndSortAsTheMessagesOneByOne)
{
    auto first = MakePanel();
    auto second = MakePanel();
    auto gone = MakePanel();
    std::vector<Element*> elements;
    for (int i = 0; i < 6; ++i) {
        // Elements 2 and 5 go to the second panel, the other four to the first. The message loop
        // below repeats this choice so that each message names the panel that holds its element.
        auto& panel = i % 3 == 2 ? second : first;
        Element* element = panel->AppendElement(std::make_unique<CheckedElement>());
        // Messages find their elements by id, so two elements of one panel must not share one.
        panel->MakeIdsUnique(*element);
        // The remainders scatter the positions but repeat some y values: elements 1 and 4 lie at
        // (4000, 2000) and (1000, 2000), so x has to decide between them.
        element->SetPosition({(i * 7919) % 5 * 1000, (i * 104729) % 3 * 1000});
        elements.push_back(element);
    }
    Element* lost = gone->AppendElement(std::make_unique<CheckedElement>());
    const MessageDef hint{1, L"h"};
    const MessageDef warning{2, L"w"};
    const MessageDef error{3, L"e"};
    const MessageDef* defs[] = {&hint, &warning, &error};

    MessageList list;
    for (int i = 0; i < 24; ++i) {
        // Each element gets four messages, and the severity repeats with it: messages 0, 6, 12 and
        // 18 agree in element and severity. Their order among themselves is therefore part of the
        // comparison too.
        Element* element = elements[static_cast<std::size_t>(i % 6)];
        auto panel = i % 6 % 3 == 2 ? second : first;
        std::vector<std::uint32_t> ids = {element->GetId(), elements[0]->GetId()};
        list.push_back(ElementMessage{panel, ids, {}, defs[i % 3], wxString::Format("%d", i)});
    }
    list.push_back(ElementMessage{first, {99999}, {}, &warning, "unknown"});
    list.push_back(ElementMessage{first, {}, wxString("Rahmen"), &warning, "no ids"});
    // The id is taken from the element before its panel is released in the next step; afterwards
    // the pointer must not be used.
    list.push_back(ElementMessage{gone, {lost->GetId()}, {}, &error, "gone"});
    gone.reset();

    std::vector<Element*> oneByOne;
    // Messages without an element contribute a null pointer, so the list has one entry for each
    // message and can be compared place by place.
    for (const ElementMessage& message : list)
        oneByOne.push_back(message.GetFirstElement());
    EXPECT_EQ(list.GetFirstElements(), oneByOne);

    // Copied before sorting, so that both ways of sorting start from the same order. Otherwise
    // messages that compare equal could end up in different places.
    MessageList expected = list;
    expected.sort([](const ElementMessage& a, const ElementMessage& b) { return a.Precedes(b); });
    list.SortByPrecedence();
    std::vector<wxString> sorted;
    std::vector<wxString> wanted;
    for (const ElementMessage& message : list)
        sorted.push_back(message.text);
    for (const ElementMessage& message : expected)
        wanted.push_back(message.text);
    // Each message has a text of its own, so equal texts in the same order mean the same order of
    // messages.
    EXPECT_EQ(sorted, wanted);

    // Repeated and unknown ids keep their places in one search.
    const ElementMessage many{
        first, {elements[1]->GetId(), 99999, elements[1]->GetId(), elements[0]->GetId()}, {}, &warning, ""};
    // The repeated id gives its element twice, and the unknown 99999 between them is dropped, so
    // four ids lead to three entries.
    EXPECT_EQ(many.GetElements(), (std::vector<Element*>{elements[1], elements[1], elements[0]}));
}

} // namespace
