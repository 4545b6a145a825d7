/*
 * Maps the script's pocket kinds and millimetre values onto properties of a Plane element. The
 * kind methods first write the shape and then call the single setters one after another; a setter
 * and its getter here share one key. ShapeOfKind links kinds and shapes in both directions:
 * SetType indexes it and Type searches it, so its order must follow CavType.
 */
#include "Scripting/Facade/CavityWrapper.h"

#include "Panel/Elements/Plane.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"

#include <iterator>

#include <wx/log.h>

namespace Scripting {

namespace {

namespace Shape = Halvorn::PWCore::PlaneShape;

// The shape of each kind, by kind number.
constexpr std::int32_t ShapeOfKind[] = {Shape::Circle,         Shape::Rectangle,         Shape::RectangleInRectangle,
                                        Shape::CircleInCircle, Shape::CircleInRectangle, Shape::RectangleInCircle};

} // namespace

// The depth is written as an integer in micrometres, past the scaling of SetDepth: 1000 is 1 mm.
// The new element must be taken over first, since the write goes to it.
Cavity::Cavity(ScriptSession& session, const wxString& name_) : Element(session, ScriptElementType::Cavity, name_)
{
    TakeNewElement(std::make_unique<Halvorn::PWCore::Plane>(PanelForNewElement(session)));
    SetIntProperty(*element, "Depth", 1000);
    ApplyName();
}

// Writes no inner key, so island values from an earlier kind are not reset here.
void Cavity::MakeCircular(double diameter, double depth)
{
    SetType(Circular);
    SetDiameter(diameter);
    SetDepth(depth);
}

void Cavity::MakeRectangular(double width, double height, double depth, double cornerRadius)
{
    SetType(Rectangular);
    SetWidth(width);
    SetHeight(height);
    SetDepth(depth);
    SetCornerRadius(cornerRadius);
}

void Cavity::MakeRectInRect(double width, double height, double depth, double innerWidth, double innerHeight,
                            double cornerRadius, double innerCornerRadius, double offsetX, double offsetY)
{
    SetType(RectInRect);
    SetWidth(width);
    SetHeight(height);
    SetDepth(depth);
    SetWidthInner(innerWidth);
    SetHeightInner(innerHeight);
    SetCornerRadius(cornerRadius);
    SetRadiusInner(innerCornerRadius);
    SetOffsetX(offsetX);
    SetOffsetY(offsetY);
}

// The island's diameter has a key of its own: a 30 mm pocket with a 10 mm island writes 30000
// under "Diameter" and 10000 under "InnerD".
void Cavity::MakeCircleInCircle(double diameter, double depth, double innerDiameter, double offsetX, double offsetY)
{
    SetType(CircleInCircle);
    SetDiameter(diameter);
    SetDepth(depth);
    SetDiameterInner(innerDiameter);
    SetOffsetX(offsetX);
    SetOffsetY(offsetY);
}

void Cavity::MakeCircleInRect(double width, double height, double depth, double innerDiameter, double cornerRadius,
                              double offsetX, double offsetY)
{
    SetType(CircleInRect);
    SetWidth(width);
    SetHeight(height);
    SetDepth(depth);
    SetDiameterInner(innerDiameter);
    SetCornerRadius(cornerRadius);
    SetOffsetX(offsetX);
    SetOffsetY(offsetY);
}

// Takes no outer corner radius, as the outer shape is round; the one radius given rounds the
// island.
void Cavity::MakeRectInCircle(double diameter, double depth, double innerWidth, double innerHeight,
                              double innerCornerRadius, double offsetX, double offsetY)
{
    SetType(RectInCircle);
    SetDiameter(diameter);
    SetDepth(depth);
    SetWidthInner(innerWidth);
    SetHeightInner(innerHeight);
    SetRadiusInner(innerCornerRadius);
    SetOffsetX(offsetX);
    SetOffsetY(offsetY);
}

// The kind is the table index, so callers must pass one of the enumerators; RectInRect, for
// example, picks entry 2.
void Cavity::SetType(CavType kind)
{
    SetIntProperty(*element, "Shape", ShapeOfKind[kind]);
}

// Searches the table from shape back to kind: a circle in a rectangle has shape 17, found at index
// 4, and that index is the kind.
std::int32_t Cavity::Type() const
{
    const std::int32_t shape = GetIntProperty(*element, "Shape");
    for (std::int32_t kind = 0; kind < static_cast<std::int32_t>(std::size(ShapeOfKind)); ++kind)
        if (ShapeOfKind[kind] == shape)
            return kind;
    wxLogError("Cavity::Type(): Unsupported PlaneForm %d", static_cast<int>(shape));
    // A shape the table lacks still yields a valid kind; only the log tells it from a true
    // rectangle.
    return Rectangular;
}

double Cavity::Depth() const
{
    return GetScaledProperty(*element, "Depth");
}

double Cavity::Diameter() const
{
    return GetScaledProperty(*element, "Diameter");
}

double Cavity::CornerRadius() const
{
    return GetScaledProperty(*element, "CornerR");
}

double Cavity::WidthInner() const
{
    return GetScaledProperty(*element, "InnerW");
}

double Cavity::HeightInner() const
{
    return GetScaledProperty(*element, "InnerH");
}

double Cavity::OffsetX() const
{
    return GetScaledProperty(*element, "InnerX");
}

double Cavity::OffsetY() const
{
    return GetScaledProperty(*element, "InnerY");
}

double Cavity::DiameterInner() const
{
    return GetScaledProperty(*element, "InnerD");
}

double Cavity::RadiusInner() const
{
    return GetScaledProperty(*element, "InnerR");
}

void Cavity::SetDepth(double depth)
{
    SetScaledProperty(*element, "Depth", depth);
}

void Cavity::SetDiameter(double diameter)
{
    SetScaledProperty(*element, "Diameter", diameter);
}

// Scaled and rounded to whole micrometres: 0.0126 mm becomes 12.6 and is written as 13.
void Cavity::SetCornerRadius(double radius)
{
    SetScaledProperty(*element, "CornerR", radius);
}

void Cavity::SetWidthInner(double width)
{
    SetScaledProperty(*element, "InnerW", width);
}

void Cavity::SetHeightInner(double height)
{
    SetScaledProperty(*element, "InnerH", height);
}

void Cavity::SetOffsetX(double x)
{
    SetScaledProperty(*element, "InnerX", x);
}

void Cavity::SetOffsetY(double y)
{
    SetScaledProperty(*element, "InnerY", y);
}

void Cavity::SetDiameterInner(double diameter)
{
    SetScaledProperty(*element, "InnerD", diameter);
}

void Cavity::SetRadiusInner(double radius)
{
    SetScaledProperty(*element, "InnerR", radius);
}

} // namespace Scripting
