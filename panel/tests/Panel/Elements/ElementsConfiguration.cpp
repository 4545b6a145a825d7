// The configuration of this program's tests, in place before the first test:
// the engraving configuration (EngravingPanel.h). The colour template, the
// tool table and the material list are read once per configuration folder;
// the program's record names this one before the first test.
#include "EngravingPanel.h"

#include <gtest/gtest.h>

namespace {

struct Configuration : testing::Environment {
    void SetUp() override { PanelTest::UseEngravingConfiguration(); }
};
[[maybe_unused]] testing::Environment* const configuration = testing::AddGlobalTestEnvironment(new Configuration);

} // namespace
