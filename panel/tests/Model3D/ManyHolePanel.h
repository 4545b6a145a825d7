// A panel solid whose front and back faces have many holes: 100 x 50 x 2 mm
// with a chamfered outline, a blind hole over its edge, two pockets touching
// along a side, a blind hole in a pocket, a hole over the right edge and a
// grid of 11 columns of 3 rows of holes, 7.5 by 4.5 apart, of three radii.
#pragma once

#include "Model3D/PanelAssembly.h"

#include "PanelObjects.h"
#include "Solids.h"

#include <gtest/gtest.h>

inline TopoDS_Shape ManyHolePanel()
{
    using namespace PanelObjects;
    using namespace Halvorn::PWCore;
    MintingObject outline = Outline(100, 50, 2000);
    outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, M_PI / 4);
    std::list<MintingObject> elements{Object(Solids::CirclePath({0, 0}, 2), 500, {1, 25}),
                                      Pocket({30, 15}, 20, 10, 2, 1000), Pocket({50, 15}, 20, 10, 2, 1200),
                                      Object(Solids::CirclePath({0, 0}, 1.5), 1500, {40, 21}), Hole({99.2, 40}, 1.5)};
    for (int column = 0; column < 11; ++column)
        for (int row = 0; row < 3; ++row)
            elements.push_back(Hole({7.5 + 7.5 * column, 33.5 + 4.5 * row}, 1.1 + 0.3 * row));
    Halvorn::PWCore::PanelAssembly assembly;
    assembly.Assemble(outline, {}, elements);
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    return assembly.solid;
}
