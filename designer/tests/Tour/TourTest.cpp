// The whole road as one test: each step runs only when the ones before it
// passed, and a failure names the step it happened in.
#include "Tour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Tour, APersonGoesTheWholeRoadThroughBothPrograms)
{
    Tour::Road road;
    const std::vector<std::pair<std::string, std::function<void(Tour::Road&)>>> steps = {
        {"1 start with a new panel", Tour::StartWithNewPanel},
        {"2 place the elements", Tour::PlaceElements},
        {"3 errors, price and 3D view", Tour::CheckPriceAndView},
        {"4 save, close and reopen", Tour::SaveCloseAndReopen},
        {"5 export and read back", Tour::ExportAndReadBack},
        {"6 import a DXF drawing", Tour::ImportDxfDrawing},
        {"7 script and tool server", Tour::ScriptAndToolServer},
        {"8 order the panel", Tour::OrderThePanel},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE("step " + name);
        step(road);
        ASSERT_FALSE(HasFailure()) << "the road stopped at step " << name;
    }
}

} // namespace
