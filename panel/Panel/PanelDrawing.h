// What the panel's drawing into displays is built from: the elements in
// drawing order with their reference points, the drawing type of a view and
// the contour lines of free contours.
#pragma once

#include "Display/Display2D.h"
#include "Panel/Model/ElementDrawInfo.h"

#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

class Display;
class Element;
class Platte;

struct DrawList {
    // Every element that is no group, in drawing order: a group gives way to
    // its members, in member order, at every depth.
    std::vector<Element*> elements;
    // One entry per element and per group; a group's own entry follows its
    // members' entries.
    std::vector<Halvorn::Marker> referencePoints;
};

// The draw list of the panel's top-level elements in list order.
DrawList CollectDrawList(const Platte& panel);

// The 2D display's drawing type of a view: views 1 to 6 give 2, 2, 1, 0, 0,
// 6; any other view 0.
std::int32_t DrawingTypeByView(std::int32_t view);

// For a 2D display of drawing type 2 and a DXF contour or a free-contour
// outline: a deferred object whose symbol is a drawing of the element's
// outlines and holes as dashed light grey lines one pixel wide, with the
// placement and display flags of the element's minting object. Nothing
// otherwise.
void AddContourLines(Display& display, const Element& element, const MintingObject& object);

// Keys the area's colours to the panel colour of the panel's outline;
// nothing for a panel without outline.
void KeyAreaToPanelColour(TDrawArea& area, const Platte& panel);

// The material values of an outline from its material list; zeros where
// the list, the material, the colour or its substance is missing.
PanelMaterialInfo LookUpPanelMaterial(const Element& outline);

} // namespace Halvorn::PWCore
