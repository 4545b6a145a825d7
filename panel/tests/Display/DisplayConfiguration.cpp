// The configuration of this program's tests, in place before the first test:
// the engraving configuration (EngravingPanel.h), whose colour template the
// engravings are drawn with. The template, the tool table and the material
// list are read once per process, at their first use, so every test of the
// program draws on this one configuration.
#include "EngravingPanel.h"

#include <gtest/gtest.h>

namespace {

struct Configuration : testing::Environment {
    void SetUp() override { PanelTest::UseEngravingConfiguration(); }
};
[[maybe_unused]] testing::Environment* const configuration = testing::AddGlobalTestEnvironment(new Configuration);

} // namespace
