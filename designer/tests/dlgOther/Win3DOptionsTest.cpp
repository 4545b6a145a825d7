// The 3D display settings: loading from "/DisplayOptions3D/" without a range
// check, and saving with the validation in memory afterwards.
#include "dlgOther/View3D/Win3DOptions.h"

#include "Other/GlobalSettings.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/config.h>

using Halvorn::PWCore::DefaultWin3DOptions;
using Halvorn::PWCore::Win3DOptions;
using TestSupport::TestSettingsStore;

namespace {

class Win3DOptionsTest : public ::testing::Test {
protected:
    long Stored(const char* name) const
    {
        // Read leaves the value alone when the key is missing, so a setting that was never written
        // comes back as -999, which no test here expects.
        long value = -999;
        store->Read(wxString("/DisplayOptions3D/") + name, &value);
        return value;
    }

    TestSettingsStore store;
    Win3DOptions options = DefaultWin3DOptions;
};

TEST_F(Win3DOptionsTest, AnEmptyStoreLeavesTheDefaultsAndWritesNothing)
{
    options = DefaultWin3DOptions;
    Halvorn::PWCore::LoadDisplayOptions3D(store.get(), options);
    EXPECT_EQ(options, DefaultWin3DOptions);
    // Loading must not write the defaults back: a key that was missing before the load is still
    // missing after it.
    for (const char* name : {"WindowFGColor", "WindowBGColor", "WindowGradient", "AntiAlias3D", "ProjectionMode"})
        EXPECT_FALSE(store->HasEntry(wxString("/DisplayOptions3D/") + name)) << name;
}

TEST_F(Win3DOptionsTest, TheDefaultColoursAreStoredSignedAndReadBack)
{
    EXPECT_EQ(DefaultWin3DOptions.windowFGColor, 0xffa48e7bu);
    options = DefaultWin3DOptions;
    Halvorn::PWCore::SaveDisplayOptions3D(store.get(), options);
    // The unsigned colour is stored as a signed 32-bit number: 0xffa48e7b is 4288974459, and less
    // 2^32 that gives -5992837.
    EXPECT_EQ(Stored("WindowFGColor"), -5992837);
    EXPECT_EQ(Stored("WindowBGColor"), -14277082);
    EXPECT_EQ(Stored("WindowGradient"), 5);
    EXPECT_EQ(Stored("AntiAlias3D"), 4);
    EXPECT_EQ(Stored("ProjectionMode"), 0);
    // Each field differs from its default here, so a key that the load skipped would show in the
    // comparison.
    options = Win3DOptions{1, 2, 0, 0, 1};
    Halvorn::PWCore::LoadDisplayOptions3D(store.get(), options);
    EXPECT_EQ(options, DefaultWin3DOptions);
}

TEST_F(Win3DOptionsTest, ALoadedValueIsNotCheckedUntilTheNextSave)
{
    store->Write("/DisplayOptions3D/AntiAlias3D", 3L);
    Halvorn::PWCore::LoadDisplayOptions3D(store.get(), options);
    EXPECT_EQ(options.antiAlias3D, 3);
    Halvorn::PWCore::SaveDisplayOptions3D(store.get(), options);
    // The save writes the value as it was loaded and validates only the options in memory, so the
    // store holds 3 while the options hold 2.
    EXPECT_EQ(Stored("AntiAlias3D"), 3);
    EXPECT_EQ(options.antiAlias3D, 2);
}

struct ValidateCase {
    Win3DOptions before;
    Win3DOptions after;
};

TEST(Win3DOptions, ValidateBringsTheEnumeratedFieldsIntoRange)
{
    // The fields run foreground, background, gradient, antialias, projection. Antialias keeps 0, 6
    // and 8, while 10 and -2 become 8, and 3 and -3 become 2. A gradient of -1 or 9 falls back to
    // 5, a projection of -1 or 2 to 0. The colours 7 and 9 stay as they are.
    const ValidateCase cases[] = {
        {{7, 9, 5, 6, 1}, {7, 9, 5, 6, 1}}, {{7, 9, 5, 10, 0}, {7, 9, 5, 8, 0}}, {{7, 9, 5, -2, 0}, {7, 9, 5, 8, 0}},
        {{7, 9, 5, 3, 0}, {7, 9, 5, 2, 0}}, {{7, 9, 5, -3, 0}, {7, 9, 5, 2, 0}}, {{7, 9, 5, 0, -1}, {7, 9, 5, 0, 0}},
        {{7, 9, 5, 0, 2}, {7, 9, 5, 0, 0}}, {{7, 9, -1, 0, 0}, {7, 9, 5, 0, 0}}, {{7, 9, 9, 0, 0}, {7, 9, 5, 0, 0}},
        {{7, 9, 0, 0, 0}, {7, 9, 0, 0, 0}}, {{7, 9, 8, 8, 1}, {7, 9, 8, 8, 1}},
    };
    for (const ValidateCase& c : cases) {
        Win3DOptions options = c.before;
        options.Validate();
        EXPECT_EQ(options, c.after) << c.before.windowGradient << " " << c.before.antiAlias3D << " "
                                    << c.before.projectionMode;
    }
}

} // namespace
