// The configuration of this program's tests, in place before the first test:
// the engraving configuration (EngravingPanel.h), whose colour template the
// engravings are drawn with. The program's record names it before the first
// test, so every test of the program draws on this one configuration.
#include "EngravingPanel.h"

#include <gtest/gtest.h>

namespace {

struct Configuration : testing::Environment {
    void SetUp() override { PanelTest::UseEngravingConfiguration(); }
};
[[maybe_unused]] testing::Environment* const configuration = testing::AddGlobalTestEnvironment(new Configuration);

} // namespace
