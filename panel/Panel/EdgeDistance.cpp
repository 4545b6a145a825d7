// The drill holes too close to the panel's edge: the web of material left
// between a hole's wall and the rectangular outline, measured against what
// the material needs, as the error list shows it; and those that miss the
// panel altogether.
#include "Panel/EdgeDistance.h"

#include "Panel/Platte.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/MessageDef.h"

#include <algorithm>
#include <cmath>

namespace Halvorn::PWCore {

namespace {

constexpr MessageDef TooCloseToEdge{
    MessageSeverity::Warning,
    L"Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte. \nDer Steg zum Rand sollte mindestens %.1f mm "
    L"breit sein."};

constexpr MessageDef OutsideThePanel{MessageSeverity::Warning,
                                     L"Warnung: Die Bohrung liegt au\u00dferhalb der Frontplatte."};

// The thinnest web a panel of the thickness bears (micrometres).
constexpr std::int32_t ThinnestWeb = 1000;

// How far the point (micrometres, in the outline's own frame) lies inside
// the rounded rectangle of the outline: the distance to its nearest edge,
// negative outside.
double DepthInside(const Border& outline, double x, double y)
{
    const double w = outline.GetWidth();
    const double h = outline.GetHeight();
    const double r1 = outline.GetCornerR(), r2 = outline.GetCornerR2(), r3 = outline.GetCornerR3(),
                 r4 = outline.GetCornerR4();
    // The corners as the outline draws them: 1 lower left, 2 lower right, 3
    // upper right, 4 upper left; each with its centre and whether the point
    // lies in the corner's square.
    const struct {
        double radius, cx, cy;
        bool inCorner;
    } corners[] = {
        {r1, r1, r1, x < r1 && y < r1},
        {r2, w - r2, r2, x > w - r2 && y < r2},
        {r3, w - r3, h - r3, x > w - r3 && y > h - r3},
        {r4, r4, h - r4, x < r4 && y > h - r4},
    };
    for (const auto& corner : corners)
        if (corner.radius > 0 && corner.inCorner)
            return corner.radius - std::hypot(x - corner.cx, y - corner.cy);
    return std::min({x, w - x, y, h - y});
}

} // namespace

MessageList EdgeDistanceMessages(Platte& panel)
{
    MessageList messages;
    const Border* outline = panel.GetBorder();
    if (outline == nullptr || outline->GetBorderShape() != BorderShape::Rectangle)
        return messages;
    const std::int32_t web = std::max(panel.GetThickness(), ThinnestWeb);
    const Halvorn::Point<long, 3u> corner = outline->GetPosition();
    panel.ForEachElement(
        [&](Element& element) {
            const auto* hole = dynamic_cast<const Hole*>(&element);
            if (hole == nullptr)
                return;
            // A countersink opens the hole wider at the front.
            const double radius = (hole->GetCountersunk() != 0 ? std::max(hole->GetDiameter(), hole->GetConeDia())
                                                               : hole->GetDiameter()) /
                                  2.0;
            const Halvorn::Point<long, 3u> at = hole->GetPosition();
            const double x = static_cast<double>(at.x - corner.x) * outline->GetMirrorSign();
            const double y = static_cast<double>(at.y - corner.y);
            const double depth = DepthInside(*outline, x, y);
            if (depth - radius >= web)
                return;
            // A hole that misses the panel is no matter of its web.
            const bool outside = depth <= -radius;
            ElementMessage message;
            message.panel = panel.weak_from_this();
            message.elementIds = {hole->GetId()};
            message.def = outside ? &OutsideThePanel : &TooCloseToEdge;
            message.text =
                outside ? FormatMessageText(OutsideThePanel) : FormatMessageText(TooCloseToEdge, web / 1000.0);
            messages.push_back(std::move(message));
        },
        false);
    return messages;
}

} // namespace Halvorn::PWCore
