// The program context's notices: put on the context's record by the start
// and taken off again when the context goes, so that a record that outlives
// its context (a test program's) keeps no notices that are gone.
#include "App/DesignerContext.h"

#include "Other/GlobalSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignerContext, ItsNoticesAreOnItsRecordUntilItGoes)
{
    GlobalSettingsRecord settings;
    {
        DesignerContext context(settings);
        EXPECT_EQ(settings.Notices, nullptr);
        context.UseNotices();
        EXPECT_EQ(settings.Notices, &context.notices);
    }
    EXPECT_EQ(settings.Notices, nullptr);
}

} // namespace
