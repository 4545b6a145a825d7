// The hints after loading, with the real panel (the canvas statics' tests
// use a stand-in of it, so these run in an executable of their own).
#include "Canvas/CanvasLoadHints.h"

#include "Other/Hooks.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(CanvasLoadHints, CorrectedTextEngravingsAreHinted)
{
    std::vector<std::int32_t> shown;
    HintHook = [&](std::int32_t hint, bool, wxWindow*) { shown.push_back(hint); };
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    ShowLoadHints(*panel);
    EXPECT_TRUE(shown.empty());
    panel->SetCorrectedTextEngravings(true);
    ShowLoadHints(*panel);
    EXPECT_EQ(shown, std::vector<std::int32_t>{10005});
    HintHook = nullptr;
}

} // namespace
