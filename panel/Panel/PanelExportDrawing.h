// The panel drawn for an export: its outline and elements minted into a 2D
// drafter and the drafted drawings drawn by an artist, and the page they
// are drawn on. The vector exports and the weighing draw the panel so.
#pragma once

#include "Display/Drafter2dBase.h"
#include "Drawing/Artist.h"
#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn::PWCore {

class Platte;

// How the outline reaches the drafter.
enum class OutlineInput {
    WithView,
    Border
};

// Mints the outline (GetDrawInfo, GetAttributes) into the drafter's outline
// input and every other element, groups ahead of their members, item by
// item (Mint) into Put, then draws each drafted drawing with its attributes.
// Throws Halvorn::RuntimeError "Error in PanelExporter::Export : Panel must
// not be null.", Halvorn::ValueError "Border must not be null." (nothing
// drafted or drawn) and Halvorn::TypeError "Unkown drawing type." for a
// result that holds no drafted drawings; errors of the elements, the
// drafter and the artist pass on.
void ExportPanel(Halvorn::Drafter2dBase& drafter, Halvorn::Artist& artist, const Platte* panel,
                 std::int32_t attributeMode, OutlineInput outline);

// The page of an export: the size of the outline extents (millimetres) and
// the translation that moves their lower left corner to the origin.
struct ExportPage {
    Point<double, 0u> size;
    Point<double, 0u> shift;
};
ExportPage ExportPageOf(const Platte& panel);

} // namespace Halvorn::PWCore
