/*
 * Pins the fixed message tables of the element types and the functions that turn an entry into
 * text for the user. Tables lists the table functions with their expected sizes, and two tests
 * walk that list to check severities, the entries shared at the start and the conversions used.
 * Further tests compare chosen entries with their exact German texts and format them without a
 * catalogue. The MessageCatalogue fixture then installs an English test catalogue and removes it
 * again, so the translation tests leave no state behind for tests that expect German.
 */
#include "Panel/Model/ElementMessageTables.h"

#include "CatalogueLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/translation.h>

#include <set>

using namespace Halvorn::PWCore;

namespace {

// The table is reached through a function pointer, so building this list calls no table function;
// the call happens inside the tests. The name serves failure output alone.
struct Table {
    const char* name;
    const MessageDefs& (*defs)();
    std::size_t entries;
};

// The sizes are exact. Adding or removing a message in a table means changing its number here as
// well.
const Table Tables[] = {
    {"Border", BorderMessageDefs, 17},
    {"Hole", HoleMessageDefs, 13},
    {"RectHole", RectHoleMessageDefs, 11},
    {"Plane", PlaneMessageDefs, 21},
    {"TextGravur", TextGravurMessageDefs, 13},
    {"LibElement", LibElementMessageDefs, 6},
    {"HPGLGravur", HPGLGravurMessageDefs, 14},
    {"DHole", DHoleMessageDefs, 10},
    {"GravurItem", GravurItemMessageDefs, 16},
    {"SlotCircle", SlotCircleMessageDefs, 10},
    {"TMacroObject", MacroObjectMessageDefs, 7},
    {"DXFContour", DXFContourMessageDefs, 9},
    {"Bolt", BoltMessageDefs, 10},
    {"GraphItem", GraphItemMessageDefs, 14},
    {"Bevel", BevelMessageDefs, 10},
    {"TCategoryObject", CategoryObjectMessageDefs, 9},
};

TEST(MessageTables, EveryTableStartsWithTheCommonEntries)
{
    // Border serves as the reference. It is also the first row of the list, so it is once compared
    // with itself, which passes trivially.
    const MessageDefs& first = BorderMessageDefs();
    for (const Table& table : Tables) {
        const MessageDefs& defs = table.defs();
        // Fatal on purpose: the loop below reads indexes 0 to 4, and a table shorter than that
        // would be read past its end. The smallest expected size is 6.
        ASSERT_EQ(defs.size(), table.entries) << table.name;
        for (std::size_t i = 0; i < 5; ++i) {
            // The common entries must agree in severity as well as in text, position by position.
            EXPECT_EQ(defs[i].severity, first[i].severity) << table.name << " " << i;
            EXPECT_STREQ(defs[i].text, first[i].text) << table.name << " " << i;
        }
        for (const MessageDef& def : defs) {
            // Severities stay within 1 to 5, both ends included.
            EXPECT_GE(def.severity, 1) << table.name;
            EXPECT_LE(def.severity, 5) << table.name;
            EXPECT_FALSE(def.flag);
        }
    }
    EXPECT_TRUE(EmptyMessageDefs().empty());
    // Comparing addresses shows that repeated calls hand out one and the same object, not equal
    // copies.
    EXPECT_EQ(&EmptyMessageDefs(), &EmptyMessageDefs());
}

TEST(MessageTables, PlaceholdersAreTheFourThatCallersFill)
{
    // Conversions are compared as text, so a message with "%.2f" or "%i" would fail here although
    // printf accepts both. A new conversion needs an entry in this set.
    const std::set<wxString> known = {"%ls", "%d", "%.1f", "%.0f"};
    for (const Table& table : Tables) {
        for (const MessageDef& def : table.defs()) {
            for (const wxString& conversion : ConversionSpecifications(def.text))
                EXPECT_TRUE(known.count(conversion))
                    << table.name << ": " << conversion << " in " << wxString(def.text);
        }
    }
}

TEST(MessageTables, EntriesKeepTheirExactTexts)
{
    // The number is an index counted from 0: LibElementMessageDefs with number 5 names the last of
    // its 6 entries.
    struct Entry {
        const MessageDefs& (*defs)();
        std::size_t number;
        std::int32_t severity;
        const wchar_t* text;
    } const entries[] = {
        {BorderMessageDefs, 8, 3,
         L"Fehler: Das größere Maß der Frontplatte ist zu groß oder die Frontplatte ist zu dünn. \nSollten Sie solch "
         L"eine Platte unbedingt brauchen, setzen Sie sich bitte mit uns in Verbindung."},
        {BorderMessageDefs, 11, 1, L"%ls"},
        {HoleMessageDefs, 12, 2,
         L"Warnung: Die Tiefe des Sacklochs ist größer als oder genauso groß wie die Dicke des Materials. \nSomit ist "
         L"die Bohrung ein Durchbruch."},
        {RectHoleMessageDefs, 7, 5,
         L"Fehler: Die angegebene Höhe ist zu klein (Höhe < Fräserdurchmesser). \nBitte geben Sie eine größere an oder "
         L"wählen Sie ein kleiners Werkzeug."},
        {PlaneMessageDefs, 19, 4, L"Ein runder Durchbruch mit Gewinde kann nicht in eine Planfäche umgewandelt werden"},
        {TextGravurMessageDefs, 5, 4,
         L"Fehler: Die Option \"Weiß drucken\" muss aktiv sein, wenn Reinweiß als Gravurfarbe ausgewählt ist."},
        {TextGravurMessageDefs, 11, 5, L"Fehler: Die Schriftgröße ist zu klein für den Fräsdurchmesser"},
        {TextGravurMessageDefs, 12, 4, L"Fehler: Die Schriftart \"%ls\" kann diese Zeichen nicht gravieren: %ls"},
        {LibElementMessageDefs, 5, 5, L"Fehler: Dieses Bibliothekselement wird nicht mehr unterstützt"},
        {HPGLGravurMessageDefs, 13, 3, L"Die Stiftzuordnung ist fehlerhaft."},
        {DHoleMessageDefs, 9, 2, L"Warnung: Diese D-Bohrung entspricht einem (teuren) rechteckigen Durchbruch."},
        {GravurItemMessageDefs, 15, 5,
         L"Fehler: Die Fläche ist zu klein ( (Höhe oder Breite)+Linienbreite < Werkzeugdurchmesser )."},
        {SlotCircleMessageDefs, 8, 5, L"Fehler: Die Bogenlänge is zu groß (>360°)."},
        {MacroObjectMessageDefs, 6, 4, L"Bitte wählen Sie einen Namen für das Makro aus."},
        {DXFContourMessageDefs, 8, 5,
         L"Fehler: Die angegebene Skalierung ist zu klein (Skalierung < Fräserdurchmesser). \nBitte geben Sie eine "
         L"größere an oder wählen Sie ein kleineres Werkzeug."},
        {BoltMessageDefs, 9, 2, L"Warnung: Das verbleibende Restmaterial ist sehr dünn."},
        {GraphItemMessageDefs, 13, 2,
         L"Achtung: Bei dieser Materialfarbe wird ein Unterdrucken von weißer Farbe dringend empfohlen."},
        {BevelMessageDefs, 9, 4,
         L"Fehler: Beim Rahmen wird zwischen der vorderen und hinteren Bearbeitung ein Abstand \nvon 0,6 mm benötigt. "
         L"Bitte reduzieren Sie die Tiefen."},
        {CategoryObjectMessageDefs, 8, 4, L"Bitte wählen Sie eine Kategorie aus."},
    };
    for (const Entry& entry : entries) {
        // The index is not checked here; it relies on the table sizes that the first test pins.
        const MessageDef& def = entry.defs()[entry.number];
        EXPECT_EQ(def.severity, entry.severity) << wxString(entry.text);
        // Compares characters, not pointers. Spaces and line breaks inside the text count too, for
        // example the space in front of "\n".
        EXPECT_STREQ(def.text, entry.text);
    }
}

TEST(MessageTables, WithoutCatalogueTheGermanTextIsFormatted)
{
    // No catalogue is installed at this point, so the entry's own text is the format. The two
    // strings fill its two "%ls" in order.
    EXPECT_EQ(FormatMessageText(BorderMessageDefs()[0], wxString("T1"), wxString("T2")),
              wxString(L"Das automatische Werkzeug wurde nach Änderung der Materialdicke neu ausgewählt (Alt: T1, "
                       L"Neu: T2)"));
    EXPECT_EQ(FormatMessageText(BorderMessageDefs()[6], 1, 3),
              wxString(L"Fehler: Die Eckenradien 1 und 3 überlappen sich. Bitte verkleinern Sie einen dieser Radien."));
    // The format of this entry is a bare "%ls", so the caller's text comes out unchanged.
    EXPECT_EQ(FormatMessageText(BorderMessageDefs()[11], wxString(L"Farbe blasst aus")), wxString(L"Farbe blasst aus"));
    // 1.25 is exactly representable in binary, which makes "%.1f" a true tie. It goes to the even
    // digit, giving 1.2 and not 1.3.
    EXPECT_EQ(FormatMessageText(BoltMessageDefs()[6], 1.25),
              wxString(L"Fehler: Das Material ist zu dünn um den Bolzen bzw. die Buchse darauf zu platzieren. \nDie "
                       L"erforderliche Mindestdicke beträgt 1.2 mm."));
    EXPECT_EQ(FormatMessageText(DHoleMessageDefs()[5]), wxString(L"Fehler: Der Durchmesser ist zu klein."));
    // "%.0f" rounds instead of cutting off: 72.4 becomes 72 and 150.6 becomes 151. Only this part
    // of the message is compared, after conversion to UTF-8.
    EXPECT_THAT(FormatMessageText(GraphItemMessageDefs()[12], 72.4, 150.6).ToStdString(wxConvUTF8),
                testing::HasSubstr("72 x 151 DPI"));
}

TEST(MessageTables, ConversionSpecificationsInTheirOrder)
{
    using testing::ElementsAre;
    // "%%" prints a percent sign and takes no argument, so it is left out of the list.
    EXPECT_THAT(ConversionSpecifications("%d of %.1f%% (%ls)"), ElementsAre("%d", "%.1f", "%ls"));
    EXPECT_THAT(ConversionSpecifications("100%% sure"), ElementsAre());
    // Flags, width, precision and length modifier stay in one piece with the conversion letter. A
    // lone "%" at the end is reported as well, which would make the placeholder test above reject
    // such a message.
    EXPECT_THAT(ConversionSpecifications("%-08.3lf and %"), ElementsAre("%-08.3lf", "%"));
}

class MessageCatalogue : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a catalogue that cannot be loaded
    // is reported once instead of as wrong texts.
    void SetUp() override { ASSERT_TRUE(TestSupport::UseCatalogue(PW_TEST_CATALOG_DIR, "en", "pw_test_messages")); }
    // Translations are global to the process. Setting null deletes the installed object; without
    // this, later tests would see English.
    void TearDown() override { wxTranslations::Set(nullptr); }
};

TEST_F(MessageCatalogue, TranslationsWithTheSamePlaceholdersAreUsed)
{
    // The translated format takes the same single text argument as the German one.
    EXPECT_EQ(FormatMessageText(HoleMessageDefs()[6], wxString("2.5 mm")),
              wxString("Error: the thread cannot be made at this depth. \nA blind hole of at most 2.5 mm would be "
                       "possible"));
    // One catalogue entry serves every table that holds the text.
    EXPECT_EQ(FormatMessageText(GraphItemMessageDefs()[12], 72.0, 96.0),
              wxString("Warning: resolution too low: 72 x 96 DPI (100% needs 300DPI)"));
    // Three tables hold this message. MessageFormat returns the format before arguments are filled
    // in, and this one has none to fill.
    for (const MessageDef* def :
         {&HPGLGravurMessageDefs()[12], &DXFContourMessageDefs()[5], &GraphItemMessageDefs()[5]})
        EXPECT_EQ(MessageFormat(*def), wxString("Please choose a file."));
}

TEST_F(MessageCatalogue, OtherPlaceholdersOrAnotherKeyLeaveTheGermanText)
{
    // A translation with other conversions would read arguments the caller
    // never passed.
    EXPECT_EQ(MessageFormat(BoltMessageDefs()[6]), wxString(BoltMessageDefs()[6].text));
    // The fallback still formats: the numbers 1 and 3 end up in the German text.
    EXPECT_EQ(FormatMessageText(BorderMessageDefs()[6], 1, 3),
              wxString(L"Fehler: Die Eckenradien 1 und 3 überlappen sich. Bitte verkleinern Sie einen dieser Radien."));
    EXPECT_EQ(MessageFormat(BorderMessageDefs()[1]), wxString(BorderMessageDefs()[1].text));
    EXPECT_EQ(MessageFormat(SlotCircleMessageDefs()[5]), wxString(SlotCircleMessageDefs()[5].text));
}

} // namespace
