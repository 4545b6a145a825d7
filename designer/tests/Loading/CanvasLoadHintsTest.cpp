// The hints after loading, with the real panel (the canvas statics' tests
// use a stand-in of it, so these run in an executable of their own).
#include "Canvas/CanvasLoadHints.h"

#include "Other/UserNotices.h"
#include "Panel/Platte.h"
#include "RecordedNotices.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(CanvasLoadHints, CorrectedTextEngravingsAreHinted)
{
    const PanelTest::RecordedNotices notices;
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    ShowLoadHints(*panel);
    EXPECT_TRUE(notices.hints.empty());
    panel->SetCorrectedTextEngravings(true);
    ShowLoadHints(*panel);
    EXPECT_EQ(notices.HintNumbers(), std::vector<std::int32_t>{10005});
}

} // namespace
