/*
 * Works out from a panel's own elements what its exported models should measure, so that a test
 * can hold them against an outside reader's figures. The volume starts as the outline's plate and
 * loses each round hole, rectangular cut-out and rectangular pocket in turn, while a tolerance
 * grows alongside for what a model may do differently. Each removal is taken off in full, so the
 * sum holds for features that lie within the outline and do not overlap.
 */
#include "PanelMeasures.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tour {

namespace {

// The panel's lengths are in micrometres; dividing by this double gives millimetres without
// integer truncation.
constexpr double Millimetre = 1000.0;

// The area of a rectangle whose corners are rounded with the radius, mm².
double RoundedRectangleArea(double width, double height, double radius)
{
    // Four rounded corners together leave out a square of twice the radius less its circle: 20 x
    // 10 with radius 3 gives 200 - 0.858 * 9, about 192.3.
    return width * height - (4 - std::numbers::pi) * radius * radius;
}

} // namespace

PanelMeasures MeasurePanel(const Halvorn::PWCore::Platte& panel)
{
    using namespace Halvorn::PWCore;
    PanelMeasures measures;
    const Border* outline = panel.GetBorder();
    if (outline == nullptr)
        return measures;
    measures.width = outline->GetWidth() / Millimetre;
    measures.height = outline->GetHeight() / Millimetre;
    measures.thickness = outline->GetThickness() / Millimetre;
    double area = measures.width * measures.height;
    // The outline's corners can differ, so each takes off its own quarter of that amount, about
    // 0.215 times its radius squared; a radius of 0 takes nothing.
    for (const std::int32_t radius :
         {outline->GetCornerR(), outline->GetCornerR2(), outline->GetCornerR3(), outline->GetCornerR4()})
        area -= (4 - std::numbers::pi) / 4 * std::pow(radius / Millimetre, 2);
    measures.volume = area * measures.thickness;
    for (const Element* element : CollectElements(&panel, false, false)) {
        ++measures.elements;
        measures.positions.emplace_back(element->GetPosition().x / Millimetre, element->GetPosition().y / Millimetre);
        // The branches exclude one another, so an element changes the volume at most once. One
        // that fits none of them still counts in the number of elements and the positions.
        if (const auto* hole = dynamic_cast<const Hole*>(element)) {
            measures.holeDiameters.push_back(hole->GetDiameter());
            const double radius = hole->GetDiameter() / Millimetre / 2;
            measures.volume -= std::numbers::pi * radius * radius * measures.thickness;
            // A circle of 64 facets misses at most its sagitta all round.
            measures.volumeTolerance +=
                2 * std::numbers::pi * radius * radius * (1 - std::cos(std::numbers::pi / 64)) * measures.thickness;
        } else if (const auto* cutOut = dynamic_cast<const RectHole*>(element)) {
            measures.cornerRadii.push_back(cutOut->GetEffectiveCornerRadius() / Millimetre);
            measures.volume -= RoundedRectangleArea(cutOut->GetWidth() / Millimetre, cutOut->GetHeight() / Millimetre,
                                                    cutOut->GetEffectiveCornerRadius() / Millimetre) *
                               measures.thickness;
        } else if (const auto* pocket = dynamic_cast<const Plane*>(element);
                   pocket != nullptr && pocket->GetPocketShape() == PlaneShape::Rectangle) {
            // A pocket takes off its own depth, not the panel's thickness.
            measures.cornerRadii.push_back(pocket->GetEffectiveCornerRadius() / Millimetre);
            measures.volume -= RoundedRectangleArea(pocket->GetWidth() / Millimetre, pocket->GetHeight() / Millimetre,
                                                    pocket->GetEffectiveCornerRadius() / Millimetre) *
                               pocket->GetPocketDepth() / Millimetre;
        } else if (IsEngravingType(element->GetType())) {
            ++measures.engravings;
            // An engraving leaves the volume alone and widens the tolerance by its whole bounding
            // rectangle cut to the engraving depth, which is more than its strokes remove.
            const auto size = element->GetSize();
            measures.volumeTolerance +=
                size.x / Millimetre * (size.y / Millimetre) * EngravedElement::EngravingDepth / Millimetre;
        }
    }
    // The rest of what a model's triangulation or its reader's integration
    // may give away.
    measures.volumeTolerance += measures.volume * 1e-4;
    return measures;
}

std::vector<std::tuple<long, long, long>> RoundHoles(const Halvorn::PWCore::Platte& panel)
{
    std::vector<std::tuple<long, long, long>> holes;
    for (const Halvorn::PWCore::Element* element : Halvorn::PWCore::CollectElements(&panel, false, false))
        if (const auto* hole = dynamic_cast<const Halvorn::PWCore::Hole*>(element))
            holes.emplace_back(hole->GetDiameter(), hole->GetPosition().x, hole->GetPosition().y);
    // Tuples compare by diameter, then x, then y, so the result does not depend on the order of
    // the elements. Equal holes at the same place stay as separate entries.
    std::sort(holes.begin(), holes.end());
    return holes;
}

} // namespace Tour
