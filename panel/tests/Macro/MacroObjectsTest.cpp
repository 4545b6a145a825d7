// The macro and category elements: their names in several languages as
// properties, their checks and messages, and the item data of a name.
#include "MacroFixtures.h"
#include "TestSettings.h"

#include "Macro/CategoryObject.h"
#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"
#include "Macro/MacroItemData.h"
#include "Macro/MacroObject.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Halvorn::PWCore::Element;
using Halvorn::PWCore::GetPropertyInt;
using Halvorn::PWCore::GetPropertyText;
using Halvorn::PWCore::MessageList;
using Halvorn::PWCore::PropertyInfo;
using PanelTest::TestSettings;

using MacroObjectsTest = MacroTest::ScratchFolder;

// Makes a text property to hand to SetProperty directly, whose return value the tests check. The
// key may carry a language, as in "TranslationFR/Name"; a plain "Name" means the current language.
PropertyInfo Text(const wxString& key, const wxString& text)
{
    return PropertyInfo(key, Halvorn::PWCore::PropertyKind::TextValue, text, wxString());
}

// Reduces messages to their UTF-8 texts in the order given, so that a comparison covers wording,
// number and order at once.
std::vector<std::string> Texts(const MessageList& messages)
{
    std::vector<std::string> texts;
    for (const auto& message : messages)
        texts.push_back(message.text.utf8_string());
    return texts;
}

TEST_F(MacroObjectsTest, NamesAreKeptPerLanguage)
{
    // Index 4 stands for ES_MX here: the plain "Name" set below is read back under
    // TranslationES_MX, although LanguageCode is still "DE". The fixture sets the index back to 0
    // for the next test.
    TestSettings().Language = 4;
    TMacroObject macro(TestSettings());
    EXPECT_EQ(macro.GetType(), 1u);
    const auto list = macro.GetProperty("TranslationList", true);
    ASSERT_TRUE(list);
    // Six languages are offered before any name is set. The list comes only when the second
    // argument is true, and a listed language without a name reads as empty text.
    EXPECT_EQ(list->unitOrLabels,
              "TranslationDE\nTranslationEN\nTranslationES\nTranslationES_MX\nTranslationFR\nTranslationZH_CN");
    EXPECT_FALSE(macro.GetProperty("TranslationList", false));
    EXPECT_EQ(GetPropertyText(macro, "TranslationFR/Name", false), "");

    EXPECT_TRUE(macro.SetProperty(Text("Name", "Conector")));
    EXPECT_EQ(GetPropertyText(macro, "TranslationES_MX/Name", false), "Conector");
    // A language outside the six is taken in when a name is set for it, and is sorted into the
    // list: IT comes between FR and ZH_CN.
    EXPECT_TRUE(macro.SetProperty(Text("TranslationIT/Name", "Connettore")));
    EXPECT_EQ(macro.GetProperty("TranslationList", true)->unitOrLabels,
              "TranslationDE\nTranslationEN\nTranslationES\nTranslationES_MX\nTranslationFR\nTranslationIT\n"
              "TranslationZH_CN");
    // Other last parts and lower-case codes change nothing, and say so.
    EXPECT_TRUE(macro.SetProperty(Text("TranslationDE/Text", "x")));
    EXPECT_TRUE(macro.SetProperty(Text("Translationde/Name", "x")));
    EXPECT_EQ(GetPropertyText(macro, "TranslationDE/Name", false), "");
    // An unknown language gives no property at all, unlike FR above, which gives an empty one.
    EXPECT_FALSE(macro.GetProperty("TranslationXX/Name", false));

    macro.SetPropertyInt("Category", 7);
    EXPECT_EQ(macro.categoryId, 7);
    EXPECT_EQ(GetPropertyInt(macro, "Category"), 7);
    // The group's own keys stay, and are set as the group's.
    EXPECT_TRUE(macro.GetProperty("RefPoint", false));
    macro.SetPropertyInt("RefPoint", 4);
    EXPECT_EQ(GetPropertyInt(macro, "RefPoint"), 4);
    TCategoryObject category(TestSettings());
    EXPECT_EQ(category.GetType(), 0u);
    EXPECT_FALSE(category.GetProperty("RefPoint", false));
}

TEST_F(MacroObjectsTest, AMacroNeedsACategoryAndANameInItsLanguage)
{
    TMacroObject macro(TestSettings());
    // The name is English while the current language is German, so it does not count and both
    // messages come, the one about the category first.
    macro.SetProperty(Text("TranslationEN/Name", "Socket"));
    EXPECT_EQ(Texts(macro.Validate(Halvorn::PWCore::ElementPanel::GetDefaultToolTable(PanelTest::TestSettings()), false,
                                   false)),
              (std::vector<std::string>{"Bitte wählen Sie eine Kategorie aus.",
                                        "Bitte wählen Sie einen Namen für das Makro aus."}));
    // With false as its second argument Validate returns the messages without keeping them in the
    // element; the category test below passes true and finds them again through GetMessages(1).
    EXPECT_TRUE(macro.GetMessages(1).empty());
    macro.SetPropertyInt("Category", 3);
    macro.SetPropertyText("Name", "Buchse");
    EXPECT_TRUE(
        macro.Validate(Halvorn::PWCore::ElementPanel::GetDefaultToolTable(PanelTest::TestSettings()), true, false)
            .empty());
}

TEST_F(MacroObjectsTest, ACategoryCannotMoveBelowItself)
{
    // A chain in which 7 lies below 1, 8 below 7 and 9 below 8. The category being edited is 7, so
    // 1 is a valid parent, 7 is itself, 8 its child and 9 its grandchild, which is found only by
    // following the parents over more than one step (9, 8, 7).
    const auto file = MakeDatabase("tree.pml", "INSERT INTO Categories VALUES (1, NULL), (7, 1), (8, 7), (9, 8);");
    MacroDatabase db(TestSettings(), Path(file), true);
    // Refers to db by pointer, so db is declared first and outlives it.
    hvnMacroItemData item(7, &db, MacroItemKindCategory);
    const struct {
        std::int32_t parent;
        std::vector<std::string> messages;
    } cases[] = {
        {1, {}},
        {7, {"Fehler: Eine Kategorie kann nicht in sich selbst sein."}},
        {8, {"Fehler: Die übergeorde Kategorie kann nicht eine Untergeordnete sein."}},
        {9, {"Fehler: Die übergeorde Kategorie kann nicht eine Untergeordnete sein."}},
        {-1, {"Bitte wählen Sie eine Kategorie aus."}},
    };
    for (const auto& c : cases) {
        TCategoryObject category(TestSettings());
        // Tells the check which stored category is being edited; without its id a parent could not
        // be recognised as the category itself or one below it.
        category.itemData = &item;
        category.SetPropertyText("Name", "Sieben");
        category.SetPropertyInt("Category", c.parent);
        EXPECT_EQ(Texts(category.Validate(Halvorn::PWCore::ElementPanel::GetDefaultToolTable(PanelTest::TestSettings()),
                                          true, false)),
                  c.messages)
            << c.parent;
        EXPECT_EQ(Texts(category.GetMessages(1)), c.messages);
    }
    // Standing for a macro, only the name counts.
    hvnMacroItemData macroItem(7, &db, MacroItemKindMacro);
    TCategoryObject info(TestSettings());
    info.itemData = &macroItem;
    info.SetPropertyInt("Category", -1);
    EXPECT_EQ(Texts(info.Validate(Halvorn::PWCore::ElementPanel::GetDefaultToolTable(PanelTest::TestSettings()), false,
                                  false)),
              std::vector<std::string>{"Bitte wählen Sie einen Namen für das Makro aus."});
}

TEST_F(MacroObjectsTest, ACategoryCopiesOnlyCategories)
{
    TCategoryObject source(TestSettings());
    source.SetPropertyText("Name", "Quelle");
    source.SetPropertyInt("Category", 4);
    TCategoryObject copy(TestSettings());
    EXPECT_TRUE(copy.CopyFrom(source));
    EXPECT_EQ(GetPropertyText(copy, "Name", false), "Quelle");
    EXPECT_EQ(copy.categoryId, 4);
    // Copying onto itself succeeds and must leave the values alone.
    EXPECT_TRUE(copy.CopyFrom(copy));
    TMacroObject macro(TestSettings());
    // A macro is refused as a source, and the refusal leaves the category number at 4.
    EXPECT_FALSE(copy.CopyFrom(macro));
    EXPECT_EQ(copy.categoryId, 4);
}

TEST_F(MacroObjectsTest, TheItemDataOfANameComesFromTheFirstDatabaseThatHasIt)
{
    // "Gleich" is a macro in the first database and, in other case and language, a category in the
    // second. Only the order of the databases decides which one a search finds.
    const auto first = MakeDatabase("first.pml", "INSERT INTO Objects VALUES (3, 1, 0, x'');"
                                                 "INSERT INTO Objects_trns VALUES (3, 'DE', 'Gleich');");
    const auto second = MakeDatabase("second.pml", "INSERT INTO Categories VALUES (5, NULL);"
                                                   "INSERT INTO Categories_trns VALUES (5, 'EN', 'gleich');"
                                                   "INSERT INTO Objects VALUES (6, 5, 0, x'');"
                                                   "INSERT INTO Objects_trns VALUES (6, 'EN', 'Nur hier');");
    // Points the standard library at a folder that does not exist. Without a store the list still
    // starts with that default entry, which is removed so that the two databases made here get
    // index 0 and 1.
    TestSettings().DataPath = Path(folder.path() / "none/");
    MacroFileList list(TestSettings(), nullptr);
    list.RemoveAt(0);
    list.Add(Path(first), true);
    list.Add(Path(second), true);
    const hvnMacroItemData same(list, "GLEICH");
    EXPECT_EQ(same.id, 3);
    // The item points at the list's own entry, so the list has to outlive the item.
    EXPECT_EQ(same.database, &list[0]);
    EXPECT_EQ(same.kind, MacroItemKindMacro);
    // Found by its English name although the current language is German, and again without regard
    // to case.
    const hvnMacroItemData only(list, "nur hier");
    EXPECT_EQ(only.id, 6);
    EXPECT_EQ(only.database, &list[1]);
    const hvnMacroItemData none(list, "fehlt");
    EXPECT_EQ(none.id, -1);
    EXPECT_EQ(none.database, nullptr);
    // The kind is macro even when nothing was found, so a caller has to look at the id of -1 or
    // the null database to tell.
    EXPECT_EQ(none.kind, MacroItemKindMacro);
}

} // namespace
