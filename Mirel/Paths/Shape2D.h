// The shapes that the recognition of imported drawings produces: an outline
// (with holes where a shape has any), its box and a text form, with the
// confidence of the recognition. BasicShape2D makes a shape of one curve: the
// object is both the shape and that curve.
#pragma once

#include "Curves/Arc.h"
#include "Curves/Circle.h"
#include "Geometry/Rect.h"
#include "Paths/Path.h"
#include "Paths/RoundedRect.h"

#include <vector>

#include <wx/string.h>

namespace Halvorn {

class Shape2D {
public:
    // The outline, and the holes where the shape has any.
    virtual std::vector<Path> Paths() const = 0;
    // The axis-aligned box.
    virtual Rect<double, 0u> BoundingBox() const = 0;
    // The box's width times its height.
    virtual double BoxArea() const = 0;
    // The text form of the shape followed by its confidence.
    virtual wxString ToString() const = 0;

    virtual ~Shape2D() = default;

    // How sure the recognition is of the shape.
    double Confidence() const { return confidence_; }
    void SetConfidence(double confidence) { confidence_ = confidence; }

protected:
    explicit Shape2D(double confidence) : confidence_(confidence) {}
    Shape2D(const Shape2D&) = default;
    Shape2D& operator=(const Shape2D&) = default;

private:
    double confidence_;
};

// A shape of one curve (Circle, Arc or Path) or of a RoundedRect.
template <class T>
class BasicShape2D : public Shape2D, public T {
public:
    explicit BasicShape2D(const T& curve, double confidence = 1.0) : Shape2D(confidence), T(curve) {}

    // One path: a circle as one full circle from its start point, an arc as
    // one arc from its start point, a path as it is, a rounded rectangle as
    // its RoundedRectToPath outline.
    std::vector<Path> Paths() const override;
    // The curve's box with the fine set and method 2. This also answers the
    // curve interface's BoundingBox of the object. A rounded rectangle gives
    // the rectangle of its two corners, as they are stored.
    Rect<double, 0u> BoundingBox() const override;
    // The width times the height of that box.
    double BoxArea() const override;
    // The curve's (or rectangle's) text form, a line break, then
    // "Confidence: " and the confidence.
    wxString ToString() const override;
};

extern template class BasicShape2D<Circle>;
extern template class BasicShape2D<Arc>;
extern template class BasicShape2D<Path>;
extern template class BasicShape2D<RoundedRect>;

} // namespace Halvorn
