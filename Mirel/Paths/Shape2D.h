// The shapes that the recognition of imported drawings produces: an outline
// (with holes where a shape has any), its box and a text form, with the
// confidence of the recognition. BasicShape2D makes a shape of one curve: the
// object is both the shape and that curve, and it keeps the contour it was
// recognised from. BasicShape2dVar and Shape2dVar hold shapes by value.
#pragma once

#include "Curves/Arc.h"
#include "Curves/Circle.h"
#include "Geometry/Rect.h"
#include "Paths/Path.h"
#include "Paths/RoundedRect.h"
#include "Support/StoredType.h"

#include <cstddef>
#include <type_traits>
#include <variant>
#include <vector>

#include <wx/string.h>

namespace Halvorn {

// The one rule by which import shapes compare numbers: a and b are equal
// when |a - b| < (max(|a|, |b|) + 1) * factor. Relative, so near 1000 mm the
// default factor allows about 0.01 mm, near 0 about 1e-5 mm.
bool ShapeValuesEqual(double a, double b, double factor = 1e-5);

// Whether the two boxes have equal smaller and larger x and y by
// ShapeValuesEqual, each box's corners taken in whatever order they are
// stored.
bool ShapeBoxesEqual(const Rect<double, 0u>& a, const Rect<double, 0u>& b, double factor = 1e-5);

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
    // The fitted form with its own outline as the source contour.
    explicit BasicShape2D(const T& curve, double confidence = 1.0)
        : Shape2D(confidence), T(curve), sourcePath(Outline(curve))
    {
    }
    // The fitted form, the contour it was recognised from and the confidence.
    BasicShape2D(const T& curve, Path source, double confidence)
        : Shape2D(confidence), T(curve), sourcePath(std::move(source))
    {
    }

    // One path: a circle as one full circle from its start point, an arc as
    // one arc from its start point, a path as it is, a rounded rectangle as
    // its RoundedRectToPath outline.
    std::vector<Path> Paths() const override { return {Outline(*this)}; }
    // The curve's box with the fine set and method 2. This also answers the
    // curve interface's BoundingBox of the object. A rounded rectangle gives
    // the rectangle of its two corners, as they are stored.
    Rect<double, 0u> BoundingBox() const override;
    // The width times the height of that box.
    double BoxArea() const override;
    // The curve's (or rectangle's) text form, a line break, then
    // "Confidence: " and the confidence.
    wxString ToString() const override;

    // Rounded rectangles only: whether the two are the same shape, each
    // number compared by ShapeValuesEqual with the factor tolerance: the
    // bounding boxes, then the corner radii, then the rectangles' own
    // corners (smaller and larger x and y).
    bool IsSameShape(const BasicShape2D& other, double tolerance) const requires std::is_same_v<T, RoundedRect>;

    // The closed contour the shape was recognised from, unchanged.
    Path sourcePath;

private:
    static Path Outline(const T& curve);
};

extern template class BasicShape2D<Circle>;
extern template class BasicShape2D<Arc>;
extern template class BasicShape2D<Path>;
extern template class BasicShape2D<RoundedRect>;

// The alternative numbers of BasicShape2dVar, by which the kind is tested.
inline constexpr std::size_t CircleShapeIndex = 0;
inline constexpr std::size_t ArcShapeIndex = 1;
inline constexpr std::size_t RoundedRectShapeIndex = 2;
inline constexpr std::size_t PathShapeIndex = 3;

// Exactly one basic shape, by value. Copying copies the shape, assignment
// replaces it.
class BasicShape2dVar {
public:
    using Alternatives =
        std::variant<BasicShape2D<Circle>, BasicShape2D<Arc>, BasicShape2D<RoundedRect>, BasicShape2D<Path>>;

    template <class S>
    requires std::is_constructible_v<Alternatives, S&&> BasicShape2dVar(S&& shape) : held_(std::forward<S>(shape)) {}

    // 0 circle, 1 arc, 2 rounded rectangle, 3 path.
    std::size_t Index() const { return held_.index(); }
    // The held shape through the family base.
    const Shape2D& Base() const;
    Shape2D& Base();
    // The held shape as S; Halvorn::TypeError "Requested type '<S>' is not
    // the stored." when it is of another kind.
    template <class S>
    const S& Get() const
    {
        if (const S* held = std::get_if<S>(&held_))
            return *held;
        ThrowNotStored(typeid(S));
    }
    template <class S>
    S& Get()
    {
        if (S* held = std::get_if<S>(&held_))
            return *held;
        ThrowNotStored(typeid(S));
    }
    const Alternatives& Variant() const { return held_; }

private:
    Alternatives held_;
};

// An outline with holes. Its confidence is always 0.
class CompositeShape2D : public Shape2D {
public:
    // Copies both. Throws Halvorn::Error "Error during construction of
    // CompositeShape2D : must have at least one inner shape" when inner is
    // empty.
    CompositeShape2D(const BasicShape2dVar& outer, const std::vector<BasicShape2dVar>& inner);

    // The outer shape's paths, then those of every hole in list order.
    std::vector<Path> Paths() const override;
    // Those of the outer shape.
    Rect<double, 0u> BoundingBox() const override;
    double BoxArea() const override;
    // The outer text, " { ", the holes' texts separated by ", ", " }".
    wxString ToString() const override;

    const BasicShape2dVar& Outer() const { return outer_; }
    const std::vector<BasicShape2dVar>& Inner() const { return inner_; }

private:
    BasicShape2dVar outer_;
    std::vector<BasicShape2dVar> inner_;
};

// The alternative numbers of Shape2dVar.
inline constexpr std::size_t BasicShapeIndex = 0;
inline constexpr std::size_t CompositeShapeIndex = 1;

// A shape that may be basic or composite, by value: the form in which shapes
// are stored, copied and reported.
class Shape2dVar {
public:
    using Alternatives = std::variant<BasicShape2dVar, CompositeShape2D>;

    Shape2dVar(const BasicShape2dVar& shape) : held_(shape) {}
    Shape2dVar(const CompositeShape2D& shape) : held_(shape) {}

    // 0 basic, 1 composite.
    std::size_t Index() const { return held_.index(); }
    // The held shape through the family base.
    const Shape2D& Base() const;
    // The alternative S; Halvorn::TypeError as BasicShape2dVar::Get.
    template <class S>
    const S& Get() const
    {
        if (const S* held = std::get_if<S>(&held_))
            return *held;
        ThrowNotStored(typeid(S));
    }

private:
    Alternatives held_;
};

} // namespace Halvorn
