// The wrapper of the pocket, with the operations of its script class
// Cavity: six kinds (0 circular, 1 rectangular, 2 rectangle in rectangle, 3
// circle in circle, 4 circle in rectangle, 5 rectangle in circle), kept as
// the pocket's "Shape" (0, 1, 19, 16, 17, 18), and its values by key in
// millimetres (a value times 1000 rounded to the nearest to micrometres). Every
// write is validated by itself; a kind method that fails keeps the kind and
// the values it wrote before.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

namespace Scripting {

class ScriptSession;

class Cavity : public Element {
public:
    // The kinds.
    enum CavType : std::int32_t {
        Circular = 0,
        Rectangular = 1,
        RectInRect = 2,
        CircleInCircle = 3,
        CircleInRect = 4,
        RectInCircle = 5,
    };

    // A new pocket for the current script panel with "Depth" 1 mm (validated),
    // then ApplyName.
    Cavity(ScriptSession& session, const wxString& name);
    Cavity(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    // The kind, then its values in the order of the parameters ("Diameter",
    // "Width", "Height", "Depth", "InnerW", "InnerH", "InnerD", "CornerR",
    // "InnerR", "InnerX", "InnerY").
    void MakeCircular(double diameter, double depth);
    void MakeRectangular(double width, double height, double depth, double cornerRadius);
    void MakeRectInRect(double width, double height, double depth, double innerWidth, double innerHeight,
                        double cornerRadius, double innerCornerRadius, double offsetX, double offsetY);
    void MakeCircleInCircle(double diameter, double depth, double innerDiameter, double offsetX, double offsetY);
    void MakeCircleInRect(double width, double height, double depth, double innerDiameter, double cornerRadius,
                          double offsetX, double offsetY);
    void MakeRectInCircle(double diameter, double depth, double innerWidth, double innerHeight,
                          double innerCornerRadius, double offsetX, double offsetY);
    // Writes the kind's "Shape".
    void SetType(CavType kind);
    // The kind of "Shape"; another shape logs the error "Cavity::Type():
    // Unsupported PlaneForm <n>" and gives 1.
    std::int32_t Type() const;

    double Depth() const;
    // "Diameter" is the height of a rectangular pocket, "InnerH" the
    // diameter of a round island.
    double Diameter() const;
    double CornerRadius() const;
    double WidthInner() const;
    double HeightInner() const;
    double OffsetX() const;
    double OffsetY() const;
    double DiameterInner() const;
    double RadiusInner() const;
    // Each its own key only; the kind stays.
    void SetDepth(double depth);
    void SetDiameter(double diameter);
    void SetCornerRadius(double radius);
    void SetWidthInner(double width);
    void SetHeightInner(double height);
    void SetOffsetX(double x);
    void SetOffsetY(double y);
    void SetDiameterInner(double diameter);
    void SetRadiusInner(double radius);
};

} // namespace Scripting
