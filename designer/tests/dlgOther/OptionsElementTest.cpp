// The program options as an element: the defaults of an empty store, the
// keys saved by group and administrator mode, lengths in the element's
// unit, the web-shop login's read-only rule, the old stored form of the
// password, and the start and close of the main window. The tests
// OptionsSecretTest.* run against a real Secret Service (tests/RunWithKeyring.sh
// of the panel library); outside it the session bus cannot be reached.
#include "dlgOther/Options/OptionsElement.h"

#include "Other/GlobalSettings.h"
#include "Other/ShopCredentials.h"
#include "Panel/Model/PropertyInfo.h"
#include "Support/EncipheredText.h"
#include "TestSettings.h"

#include "LogRecorder.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/config.h>

using Halvorn::PWCore::PropertyInfo;
using TestSupport::TestSettingsStore;

namespace {

// The number of entries directly in the group.
std::size_t EntriesIn(const TestSettingsStore& store, const wxString& group)
{
    // wxConfig counts the entries of its current path, so the path is moved to the group and put
    // back, leaving later relative keys unaffected. The false argument leaves subgroups out of the
    // count.
    const wxString previous = store->GetPath();
    store->SetPath(group);
    const std::size_t count = store->GetNumberOfEntries(false);
    store->SetPath(previous);
    return count;
}

// Reads any entry as text, numbers too. The marker for a missing key keeps it apart from a key
// stored with an empty text.
std::string Stored(const TestSettingsStore& store, const wxString& key)
{
    wxString value;
    return store->Read(key, &value) ? value.utf8_string() : "<none>";
}

PropertyInfo Descriptor(const TOptionsElement& options, const wchar_t* key)
{
    const std::optional<PropertyInfo> info = options.GetProperty(key, true);
    EXPECT_TRUE(info.has_value()) << wxString(key);
    return info.value_or(PropertyInfo(key, false, wxString()));
}

// Writes the login as earlier versions kept it: the e-mail in plain text, the password enciphered
// with that e-mail. The two belong together; the password cannot be read back with another
// address.
void WriteOldLogin(const TestSettingsStore& store, const wxString& email, const wxString& password)
{
    store->Write("/GlobalOptions/ShopUser", email);
    store->Write("/GlobalOptions/ShopPass", Halvorn::EncipherText(email, password));
}

TEST(OptionsElement, AnEmptyStoreGivesTheDefaults)
{
    const TestSettingsStore store;
    const TOptionsElement options(*store);
    // The lengths have kind 7 and are compared as whole micrometres, so a grid size of 500 is 0.5
    // mm. A Language of -1 means that none was chosen yet.
    const struct {
        const wchar_t* key;
        std::int32_t kind;
        std::int32_t value;
    } cases[] = {
        {L"AlignGrid", 3, 0},    {L"ShowGrid", 3, 0},    {L"MinGridDist", 2, 4},     {L"GridSizeX", 7, 500},
        {L"GridSizeY", 7, 500},  {L"GridOffsetX", 7, 0}, {L"GridOffsetY", 7, 0},     {L"ShowRef", 3, 1},
        {L"WireMode", 3, 1},     {L"CrossWire", 3, 1},   {L"OriginX", 7, 0},         {L"OriginY", 7, 0},
        {L"Units", 5, 0},        {L"Language", 5, -1},   {L"MouseWheelMode", 5, 0},  {L"AntiAlias", 3, 1},
        {L"CheckUpdates", 3, 1}, {L"UseWebshop", 3, 0},  {L"UseWebshopLogin", 3, 0},
    };
    for (const auto& c : cases) {
        const PropertyInfo info = Descriptor(options, c.key);
        EXPECT_EQ(info.kind, c.kind) << wxString(c.key);
        EXPECT_EQ(info.GetInt(), c.value) << wxString(c.key);
    }
    EXPECT_EQ(Descriptor(options, L"ShopUser").text, "");
    EXPECT_EQ(Descriptor(options, L"ShopPass").text, "");
    // The labels of a choice come in one text, parted by line breaks, and their order gives the
    // values: 0 is Millimeter, 1 is Zoll.
    EXPECT_EQ(Descriptor(options, L"Units").unitOrLabels, "Millimeter\nZoll");
    EXPECT_EQ(Descriptor(options, L"MouseWheelMode").unitOrLabels,
              "Normal: Zoom / Strg: Scrollen\nNormal: Scrollen / Strg: Zoom");
    // Asking with true brings read-only properties but does not invent one: an unknown key still
    // gives no value.
    EXPECT_FALSE(options.GetProperty("Diameter", true));
}

TEST(OptionsElement, SavingWritesEveryKeyOfItsGroupButTheLogin)
{
    // The administrator keys exist only in administrator mode; the login
    // never goes to the settings store.
    for (const std::int32_t flags : {0, 0x04}) {
        // A new store for each pass, or the keys of the first would be counted again in the
        // second.
        const TestSettingsStore store;
        TOptionsElement options(*store);
        // Set after loading and before the first query, since the flags decide which keys the
        // element offers and saves.
        options.GlobalOptions.AdminFlags = flags;
        EXPECT_EQ(options.GetProperty("StandardView", true).has_value(), flags != 0);
        options.SaveOptions(*store);
        options.SaveGlobalOptions(*store);
        // The 13 are the grid, origin, cross-wire, reference and unit keys, the same in both
        // modes. The global group has 6 keys, and 8 in administrator mode, StandardView among
        // them. An option added to either group changes these numbers.
        EXPECT_EQ(EntriesIn(store, "/Options"), 13u) << flags;
        EXPECT_EQ(EntriesIn(store, "/GlobalOptions"), flags == 0 ? 6u : 8u) << flags;
        EXPECT_EQ(Stored(store, "/GlobalOptions/StandardView"), flags == 0 ? "<none>" : "0");
        EXPECT_EQ(Stored(store, "/GlobalOptions/ShopUser"), "<none>");
        EXPECT_EQ(Stored(store, "/Options/ShowRef"), "1");
        // The language is written even when none was chosen, as -1, so a reader of the store must
        // expect that value.
        EXPECT_EQ(Stored(store, "/GlobalOptions/Language"), "-1");
    }
}

TEST(OptionsElement, LengthsAreShownInTheElementsUnitAndStoredInMicrometres)
{
    const TestSettingsStore store;
    // 1270 micrometres come out even in both units: 1.27 mm, and 1270 / 25400 = 0.05 inch.
    store->Write("/Options/GridSizeX", 1270L);
    const struct {
        std::int32_t unit;
        double shown;
    } cases[] = {{0, 1.27}, {1, 0.05}};
    for (const auto& c : cases) {
        TOptionsElement options(*store);
        // The unit changes after the value was loaded, and the save that follows must still write
        // 1270. The unit therefore governs what a descriptor shows, not what the element holds.
        options.SetUnitSystem(c.unit);
        const PropertyInfo info = Descriptor(options, L"GridSizeX");
        EXPECT_DOUBLE_EQ(info.GetDouble(), c.shown) << c.unit;
        options.SaveOptions(*store);
        EXPECT_EQ(Stored(store, "/Options/GridSizeX"), "1270") << c.unit;
    }
}

TEST(OptionsElement, StoredValuesAreLoadedAndOthersKeepTheirDefaults)
{
    const TestSettingsStore store;
    store->Write("/Options/ShowGrid", 1L);
    store->Write("/Options/Units", 1L);
    store->Write("/Options/OriginY", -2500L);
    store->Write("/GlobalOptions/MouseWheelMode", 1L);
    store->Write("/GlobalOptions/CheckUpdates", 0L);
    // Not a number of 32 bits, and a text: both left out.
    store->Write("/Options/MinGridDist", "4294967297");
    store->Write("/Options/GridSizeY", "viel");
    // Read only in administrator mode.
    store->Write("/GlobalOptions/StandardView", 1L);

    const TOptionsElement options(*store);
    EXPECT_TRUE(options.PanelOptions.GridView);
    EXPECT_EQ(options.PanelOptions.Units, 1);
    // A negative origin is a valid length and is loaded as it stands.
    EXPECT_EQ(options.PanelOptions.Origin.y, -2500);
    // The default. 4294967297 is 2 to the power of 32 plus 1, so cutting it down to 32 bits would
    // have given 1 here.
    EXPECT_EQ(options.PanelOptions.GridMinDiff, 4);
    EXPECT_EQ(options.PanelOptions.GridSize.y, 500);
    EXPECT_EQ(options.GlobalOptions.MouseWheelMode, 1);
    EXPECT_FALSE(options.GlobalOptions.CheckUpdates);
    // The stored 1 has no effect, as the element was loaded without administrator flags.
    EXPECT_FALSE(options.GlobalOptions.StandardView);
}

TEST(OptionsElement, SettingAKeyChangesItsOptionOnly)
{
    TOptionsElement options;
    options.GlobalOptions.AdminFlags = 0x08;
    // Each row pairs a descriptor with a check of the field it must reach. The rows run on one
    // element, so their changes add up. The key alignGRID still sets the option AlignGrid: letter
    // case does not matter.
    const struct {
        PropertyInfo descriptor;
        std::function<bool(const TOptionsElement&)> changed;
    } cases[] = {
        {PropertyInfo(L"alignGRID", true, wxString()), [](auto& o) { return o.PanelOptions.GridOn; }},
        {PropertyInfo(L"OriginX", 7, 12000, "0", wxString()), [](auto& o) { return o.PanelOptions.Origin.x == 12000; }},
        {PropertyInfo(L"Language", 5, 2, wxString(), wxString()),
         [](auto& o) { return o.GlobalOptions.Language == 2; }},
        // ProductionHelper keeps the number it is given.
        {PropertyInfo(L"ProductionHelper", 2, 7, wxString(), wxString()),
         [](auto& o) { return o.GlobalOptions.ProductionHelper == 7; }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(options.SetProperty(c.descriptor));
        EXPECT_TRUE(c.changed(options)) << c.descriptor.key;
    }
    const GlobalSettingsRecord before = options.GlobalOptions;
    // An unknown key also returns true, so the result does not tell whether anything was set; the
    // two options read below must be as they were.
    EXPECT_TRUE(options.SetProperty(PropertyInfo(L"Diameter", 2, 5, wxString(), wxString())));
    EXPECT_EQ(options.GlobalOptions.Language, before.Language);
    EXPECT_EQ(options.PanelOptions.GridSize.x, 500);
}

TEST(OptionsElement, TheLoginIsReadOnlyUnlessTheWebShopAndItsLoginAreOn)
{
    // One switch alone is not enough, whichever it is; both must be on before the login can be
    // edited.
    const struct {
        bool webshop;
        bool login;
        bool readOnly;
    } cases[] = {{true, false, true}, {false, true, true}, {true, true, false}};
    for (const auto& c : cases) {
        TOptionsElement options;
        options.GlobalOptions.UseWebshop = c.webshop;
        options.GlobalOptions.UseWebshopLogin = c.login;
        for (const wchar_t* key : {L"ShopUser", L"ShopPass"}) {
            // With false a read-only property gives no value at all. With true it comes with its
            // readOnly mark, so a caller can still show it.
            EXPECT_EQ(options.GetProperty(key, false).has_value(), !c.readOnly) << wxString(key);
            const std::optional<PropertyInfo> created = options.GetProperty(key, true);
            ASSERT_TRUE(created);
            EXPECT_EQ(created->readOnly, c.readOnly) << wxString(key);
        }
    }
}

TEST(OptionsElement, ANewE_MailKeepsThePassword)
{
    TOptionsElement options;
    // The password comes first, under the old e-mail. A change of the address must carry it over,
    // although the stored forms tie a password to its address.
    options.SetProperty(PropertyInfo(L"ShopPass", 4, "geheim", wxString()));
    options.SetProperty(PropertyInfo(L"ShopUser", 4, "neu@shop.example", wxString()));
    EXPECT_EQ(options.GlobalOptions.ShopUser, "neu@shop.example");
    EXPECT_EQ(Descriptor(options, L"ShopPass").text, "geheim");
}

TEST(OptionsElement, ThePasswordOfEarlierVersionsIsReadBack)
{
    const TestSettingsStore store;
    WriteOldLogin(store, "a@b.example", "geheim");
    TOptionsElement options(*store);
    EXPECT_EQ(options.GlobalOptions.ShopUser, "a@b.example");
    EXPECT_EQ(options.GetShopPassword(), "geheim");
    // The old e-mail reads the password back before it changes.
    options.SetProperty(PropertyInfo(L"ShopUser", 4, "c@d.example", wxString()));
    EXPECT_EQ(options.GetShopPassword(), "geheim");

    // A text that was not made by the enciphering gives an empty password and no exception. The
    // fresh element reads the changed store.
    store->Write("/GlobalOptions/ShopPass", "kein gespeicherter Text");
    EXPECT_EQ(TOptionsElement(*store).GetShopPassword(), "");
}

TEST(OptionsElement, AnUnreachableCredentialStoreIsLoggedAndChangesNothing)
{
    // The variable marks the run that has a Secret Service. The save would succeed there, and the
    // error expected below would not come.
    if (std::getenv("PW_SECRET_SERVICE") != nullptr)
        GTEST_SKIP() << "the Secret Service is reachable in this run";
    const TestSettingsStore store;
    WriteOldLogin(store, "a@b.example", "geheim");
    // The enciphered text itself is kept for comparison, so a rewritten entry would show even if
    // it held the same password.
    const std::string before = Stored(store, "/GlobalOptions/ShopPass");
    TOptionsElement options(*store);
    // Made before the save, so that it receives the errors logged there.
    const PanelTest::LogRecorder log;
    options.SaveGlobalOptions(*store);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("not available"), std::string::npos) << log.Errors()[0];
    // The old entries are taken away once the login has reached the protected store, not before.
    // After a failed save the login is still here, and a later save can move it.
    EXPECT_EQ(Stored(store, "/GlobalOptions/ShopPass"), before);
    EXPECT_EQ(Stored(store, "/GlobalOptions/ShopUser"), "a@b.example");
}

TEST(OptionsElement, WithoutALoginNothingIsStored)
{
    const TestSettingsStore store;
    const PanelTest::LogRecorder log;
    // With no login there is nothing to hand to the Secret Service. Trying it all the same would
    // log an error in a run that cannot reach it.
    TOptionsElement(*store).SaveGlobalOptions(*store);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(OptionsElement, TheMainWindowStartsFromTheStoredOptionsAndSavesItsOwn)
{
    const TestSettingsStore store;
    // The program's record, another than the test program's, which stays
    // as it is.
    const GlobalSettingsRecord own = PanelTest::TestSettings();
    GlobalSettingsRecord program = own;
    store->Write("/Options/GridSizeX", 2000L);
    store->Write("/Options/CrossWire", 0L);
    store->Write("/GlobalOptions/CheckUpdates", 0L);
    store->Write("/GlobalOptions/AntiAlias", 0L);
    store->Write("/GlobalOptions/Language", 1L);
    store->Write("/GlobalOptions/MouseWheelMode", 1L);
    // Differs from the stored 1, so the check after loading can tell a value left alone from one
    // that was read.
    program.MouseWheelMode = 0;

    // The panel options go into these presets and the global ones into the program's record;
    // loading and saving both take the two together.
    Halvorn::PWCore::PanelSettings presets;
    LoadProgramOptions(program, *store, presets);
    EXPECT_EQ(presets.GridSize.x, 2000);
    EXPECT_FALSE(presets.CrossWire);
    EXPECT_FALSE(program.CheckUpdates);
    EXPECT_FALSE(program.AntiAlias);
    EXPECT_EQ(program.Language, 1);
    // The start takes three switches only: the others were read before.
    EXPECT_EQ(program.MouseWheelMode, 0);

    // Changed after loading, like options set while the program runs; the close must write these
    // values and not the ones it started from.
    presets.GridSize.y = 250;
    program.UseWebshop = true;
    SaveProgramOptions(program, *store, presets);
    EXPECT_EQ(Stored(store, "/Options/GridSizeY"), "250");
    EXPECT_EQ(Stored(store, "/GlobalOptions/UseWebshop"), "1");
    // The save writes the whole global group from the record, so the 0 that loading left in place
    // replaces the stored 1.
    EXPECT_EQ(Stored(store, "/GlobalOptions/MouseWheelMode"), "0");
    // Loading and saving worked on the record passed in; the test program's own must show none of
    // the stored zeros.
    const GlobalSettingsRecord& after = PanelTest::TestSettings();
    EXPECT_EQ(after.CheckUpdates, own.CheckUpdates);
    EXPECT_EQ(after.AntiAlias, own.AntiAlias);
    EXPECT_EQ(after.Language, own.Language);
}

// A first start has no language of the user's choice: the one the start-up
// chose (English here) stays, so that the options dialog shows it and the
// close stores it.
TEST(OptionsElement, WithoutAChosenLanguageTheStartUpsLanguageStays)
{
    const TestSettingsStore store;
    GlobalSettingsRecord program = PanelTest::TestSettings();
    // Stands for the start-up's choice. The store is empty, and its default of -1 must not
    // overwrite it.
    program.Language = 1;
    Halvorn::PWCore::PanelSettings presets;
    LoadProgramOptions(program, *store, presets);
    EXPECT_EQ(program.Language, 1);
    SaveProgramOptions(program, *store, presets);
    EXPECT_EQ(Stored(store, "/GlobalOptions/Language"), "1");
    // A language in the store wins over the one in the record, so the user's choice replaces the
    // 1.
    store->Write("/GlobalOptions/Language", 2L);
    LoadProgramOptions(program, *store, presets);
    EXPECT_EQ(program.Language, 2);
    // A store that says "never chosen" leaves it as well.
    store->Write("/GlobalOptions/Language", -1L);
    LoadProgramOptions(program, *store, presets);
    EXPECT_EQ(program.Language, 2);
}

// Against the real Secret Service; skipped outside RunWithKeyring.sh.
class OptionsSecretTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp leaves out the test's body, but GoogleTest still calls TearDown, which
        // therefore asks for the variable itself.
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            GTEST_SKIP() << "runs against a Secret Service in designer_dlgother_secret_service_tests";
        // An empty e-mail and password remove the protected entry, which outlives a single test.
        // The record is copied after this, so saved_ is the state without a login.
        StoreShopCredentials(PanelTest::TestSettings(), store.get(), wxString(), wxString());
        saved_ = PanelTest::TestSettings();
    }
    void TearDown() override
    {
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            return;
        // Clears the entry first and puts the record back second, so neither the service nor the
        // shared record carries a login into the next test.
        StoreShopCredentials(PanelTest::TestSettings(), store.get(), wxString(), wxString());
        PanelTest::TestSettings() = saved_;
    }

    TestSettingsStore store;

private:
    GlobalSettingsRecord saved_;
};

TEST_F(OptionsSecretTest, AnOldLoginMovesIntoTheProtectedStoreAtTheNextSave)
{
    WriteOldLogin(store, "a@b.example", "geheim");
    TOptionsElement options(*store);
    EXPECT_EQ(Descriptor(options, L"ShopPass").text, "geheim");
    // Loading alone leaves the old entries in place; the move happens in this save.
    options.SaveGlobalOptions(*store);

    // Asks the Secret Service directly, not the element, which could answer from what it holds in
    // memory.
    const std::optional<ShopLogin> stored = LookupProtectedShopLogin();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->email, "a@b.example");
    EXPECT_EQ(stored->password, "geheim");
    // Both old keys must be gone, or a copy of the password would remain in the settings store.
    EXPECT_EQ(Stored(store, "/GlobalOptions/ShopUser"), "<none>");
    EXPECT_EQ(Stored(store, "/GlobalOptions/ShopPass"), "<none>");

    // The next element reads the protected entry; saving it unchanged
    // leaves the entry alone, a new password replaces it.
    TOptionsElement next(*store);
    // The move took the e-mail out of the settings store, so the new element has to be given it
    // before it can ask for the matching password.
    next.GlobalOptions.ShopUser = "a@b.example";
    EXPECT_EQ(next.GetShopPassword(), "geheim");
    next.SaveGlobalOptions(*store);
    next.SetProperty(PropertyInfo(L"ShopPass", 4, "neu", wxString()));
    next.SaveGlobalOptions(*store);
    const std::optional<ShopLogin> replaced = LookupProtectedShopLogin();
    ASSERT_TRUE(replaced);
    // The new password was set without naming the address again; the entry must keep it.
    EXPECT_EQ(replaced->email, "a@b.example");
    EXPECT_EQ(replaced->password, "neu");
}

TEST_F(OptionsSecretTest, ANewE_MailIsStoredWithTheKeptPassword)
{
    StoreShopCredentials(PanelTest::TestSettings(), store.get(), "a@b.example", "geheim");
    TOptionsElement options;
    // The element is made without a store and takes the login from the record that was passed to
    // the call above.
    options.GlobalOptions = PanelTest::TestSettings();
    // Changes the address alone. The save has to fetch the password that was stored with the old
    // address and write it with the new one.
    options.SetProperty(PropertyInfo(L"ShopUser", 4, "c@d.example", wxString()));
    options.SaveGlobalOptions(*store);
    const std::optional<ShopLogin> stored = LookupProtectedShopLogin();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->email, "c@d.example");
    EXPECT_EQ(stored->password, "geheim");
    // Emptying both removes the entry.
    options.SetProperty(PropertyInfo(L"ShopUser", 4, wxString(), wxString()));
    options.SetProperty(PropertyInfo(L"ShopPass", 4, wxString(), wxString()));
    options.SaveGlobalOptions(*store);
    EXPECT_FALSE(LookupProtectedShopLogin());
}

} // namespace
