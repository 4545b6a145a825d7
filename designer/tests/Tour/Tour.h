// The road a person takes through both programs, as one test: the design
// program started in this process as its own start-up starts it (with a
// fresh home folder), driven through its windows (menu commands, dialogs
// filled and confirmed, the canvas clicked); the ordering program started by
// the design program as a process of its own. Each step is a function of
// its own file; the test runs them in order and stops at the first that
// fails, naming it.
#pragma once

#include <filesystem>
#include <string>

class MainFrame;
class hvnCanvasPlatte;

namespace Tour {

// What the steps hand on to each other.
struct Road {
    // The fresh home folder of the run (HOME), and a folder for the user's
    // files inside it.
    std::filesystem::path home;
    std::filesystem::path files;
    // Where the pictures go: "<build>/designer/tests/tour".
    std::filesystem::path pictures;
    // The program's main window, and the canvas of the panel the road draws.
    MainFrame* frame = nullptr;
    hvnCanvasPlatte* canvas = nullptr;
    // The saved panel file ("front.plw" in files), once saved.
    std::filesystem::path panelFile;
    hvnCanvasPlatte* importedCanvas = nullptr; // the panel imported from a DXF drawing (6), until 7 closes it
};

// Writes the picture of the window (the main window when null) as
// "NN-<step>.png" into the pictures folder; fails the test when it cannot.
void Picture(Road& road, int number, const std::string& step, void* window = nullptr);

// The steps, in the road's order.
void StartWithNewPanel(Road& road);   // 1: start, a new panel 160 x 100 mm, 2 mm aluminium
void PlaceElements(Road& road);       // 2: holes, cut-out, pocket, "POWER", the hole too close to an edge
void CheckPriceAndView(Road& road);   // 3: error pane empty, price shown, 3D view with its holes
void SaveCloseAndReopen(Road& road);  // 4: "front.plw", closed, opened from the recent files
void ExportAndReadBack(Road& road);   // 5: PDF, SVG, DXF, STEP, GLB read back by outside readers
void ImportDxfDrawing(Road& road);    // 6: an outline with three holes through the import wizard
void ScriptAndToolServer(Road& road); // 7: a script from the script manager; a tool server client
void OrderThePanel(Road& road);       // 8: to the ordering program, the order sent and received

} // namespace Tour
