// The whole road as one test: each step runs only when the ones before it
// passed, and a failure names the step it happened in. However the road
// ends, the program ends with it, cleanly.
#include "Tour.h"
#include "TourProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ends the program and removes the home folder when the test leaves.
class ProgramEnd {
public:
    explicit ProgramEnd(Tour::Road& road) : road_(road) {}
    ~ProgramEnd()
    {
        SCOPED_TRACE("the program's end");
        Tour::EndProgram(road_);
    }
    ProgramEnd(const ProgramEnd&) = delete;
    ProgramEnd& operator=(const ProgramEnd&) = delete;

private:
    Tour::Road& road_;
};

TEST(Tour, APersonGoesTheWholeRoadThroughBothPrograms)
{
    Tour::Road road;
    // The pictures of an earlier run go: those of this run are what it saw.
    road.pictures = PW_TOUR_DIR;
    std::error_code ignored;
    std::filesystem::remove_all(road.pictures, ignored);
    std::filesystem::create_directories(road.pictures);
    const ProgramEnd end(road);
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
