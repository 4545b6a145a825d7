/*
 * Gives import shapes their outlines, boxes, areas and texts. A shape of one curve turns that
 * curve into a path and measures it; a composite asks its outer shape and, for paths and text, its
 * holes too. The holders hand out their stored shape through Base as a reference, from which
 * virtual dispatch finds the right kind.
 */
#include "Paths/Shape2D.h"

#include "Geometry/RelativelyEqual.h"
#include "Support/Goof.h"

#include <sstream>

namespace Halvorn {

bool ShapeValuesEqual(double a, double b, double factor)
{
    return RelativelyEqual(a, b, factor);
}

bool ShapeBoxesEqual(const Rect<double, 0u>& a, const Rect<double, 0u>& b, double factor)
{
    return ShapeValuesEqual(a.Left(), b.Left(), factor) && ShapeValuesEqual(a.Bottom(), b.Bottom(), factor) &&
           ShapeValuesEqual(a.Right(), b.Right(), factor) && ShapeValuesEqual(a.Top(), b.Top(), factor);
}

template <class T>
Path BasicShape2D<T>::Outline(const T& curve)
{
    if constexpr (std::is_same_v<T, Arc>) {
        Path path(curve.StartPoint());
        path.AppendArc(Path::SeqArc(curve.EndPoint(), curve.Sweep()));
        return path;
    } else if constexpr (std::is_same_v<T, RoundedRect>) {
        // Path's own rectangle constructor would draw sharp corners.
        return RoundedRectToPath(curve);
    } else {
        return Path(curve);
    }
}

template <class T>
Rect<double, 0u> BasicShape2D<T>::BoundingBox() const
{
    if constexpr (std::is_same_v<T, RoundedRect>)
        return Rect<double, 0u>(this->first, this->second);
    else
        return T::BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
}

template <class T>
double BasicShape2D<T>::BoxArea() const
{
    const Rect<double, 0u> box = BoundingBox();
    return box.Width() * box.Height();
}

template <class T>
wxString BasicShape2D<T>::ToString() const
{
    std::ostringstream text;
    text << static_cast<const T&>(*this) << "\n"
         << "Confidence: " << Confidence();
    return wxString::FromUTF8(text.str());
}

template <class T>
bool BasicShape2D<T>::IsSameShape(const BasicShape2D& other,
                                  double tolerance) const requires std::is_same_v<T, RoundedRect>
{
    // Some compilers (clang 14) instantiate a member for every explicit
    // instantiation below, its constraint unmet or not.
    if constexpr (std::is_same_v<T, RoundedRect>) {
        const Rect<double, 0u>& own = *this;
        const Rect<double, 0u>& others = other;
        // The tests stop at the first mismatch. With a tolerance of 1e-5, radii 5 and 5.00005
        // match, as their difference 0.00005 is below 6.00005 * 1e-5.
        return ShapeBoxesEqual(BoundingBox(), other.BoundingBox(), tolerance) &&
               ShapeValuesEqual(this->radius, other.radius, tolerance) && ShapeBoxesEqual(own, others, tolerance);
    } else
        return false;
}

// The members are defined only in this file, so a further T needs its own line here or the link
// fails.
template class BasicShape2D<Circle>;
template class BasicShape2D<Arc>;
template class BasicShape2D<Path>;
template class BasicShape2D<RoundedRect>;

const Shape2D& BasicShape2dVar::Base() const
{
    // The return type is spelled out because std::visit needs the same one from every alternative.
    // The reference holds only while this object keeps its current shape.
    return std::visit([](const auto& shape) -> const Shape2D& { return shape; }, held_);
}

Shape2D& BasicShape2dVar::Base()
{
    return std::visit([](auto& shape) -> Shape2D& { return shape; }, held_);
}

CompositeShape2D::CompositeShape2D(const BasicShape2dVar& outer, const std::vector<BasicShape2dVar>& inner)
    : Shape2D(0.0), outer_(outer), inner_(inner)
{
    if (inner_.empty())
        throw Error("Error during construction of CompositeShape2D : must have at least one inner shape");
}

std::vector<Path> CompositeShape2D::Paths() const
{
    // An outer shape with two holes gives three paths, the outer one at the front.
    std::vector<Path> paths = outer_.Base().Paths();
    for (const BasicShape2dVar& hole : inner_)
        for (Path& path : hole.Base().Paths())
            paths.push_back(std::move(path));
    return paths;
}

Rect<double, 0u> CompositeShape2D::BoundingBox() const
{
    return outer_.Base().BoundingBox();
}

double CompositeShape2D::BoxArea() const
{
    return outer_.Base().BoxArea();
}

wxString CompositeShape2D::ToString() const
{
    wxString text = outer_.Base().ToString() + " { ";
    // For outer O and holes A and B this gives "O { A, B }", each part with its own confidence;
    // the composite's is not written.
    for (std::size_t i = 0; i < inner_.size(); ++i)
        text += (i ? ", " : "") + inner_[i].Base().ToString();
    return text + " }";
}

const Shape2D& Shape2dVar::Base() const
{
    // With two alternatives, a failed get_if leaves the composite; a basic holder is unwrapped
    // once more to reach the shape itself.
    if (const auto* basic = std::get_if<BasicShape2dVar>(&held_))
        return basic->Base();
    return std::get<CompositeShape2D>(held_);
}

} // namespace Halvorn
