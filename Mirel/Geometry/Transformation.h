// An affine map of the plane: one deformation (a DeformationInfo or a
// CompositeDeformation, never neither) followed by a translation, so that q
// goes to M q + t. Placements of drawings, elements and curves are these
// maps; Placement is the same type.
#pragma once

#include "Geometry/Deformation.h"
#include "Geometry/Point.h"

#include <array>
#include <variant>

namespace Halvorn {

class Transformation {
public:
    // The alternatives in their fixed order: DeformationInfo first.
    using DeformationUnion = std::variant<DeformationInfo, CompositeDeformation>;

    // The identity: the identity DeformationInfo (tolerance 1e-10), no translation.
    Transformation() = default;
    // A pure translation: the identity DeformationInfo and t.
    explicit Transformation(const Point<double, 0u>& translation) : translation_(translation) {}
    Transformation(const DeformationInfo& deformation, const Point<double, 0u>& translation)
        : deformation_(deformation), translation_(translation)
    {
    }
    Transformation(const CompositeDeformation& deformation, const Point<double, 0u>& translation)
        : deformation_(deformation), translation_(translation)
    {
    }

    // The deformation held, through the common interface.
    const Deformation& GetDeformation() const;
    // The alternative held.
    const DeformationUnion& Alternatives() const { return deformation_; }
    const Point<double, 0u>& Translation() const { return translation_; }

    // M q + t.
    Point<double, 0u> Apply(const Point<double, 0u>& q) const;

    // The map that applies b first and then a: always a CompositeDeformation
    // with tolerance 1e-10 and matrix Ma Mb (even when both hold a
    // DeformationInfo), and the translation Ma tb + ta. Checks nothing: a
    // singular matrix gives a singular result.
    static Transformation Compose(const Transformation& a, const Transformation& b);

    // The six coefficients (a, b, c, d, e, f) = (m00, m10, m01, m11, tx, ty)
    // in the order SVG and PDF write a matrix: x' = a x + c y + e,
    // y' = b x + d y + f.
    static std::array<double, 6> ToAffine(const Transformation& transformation);

    // The inverse of ToAffine: a CompositeDeformation [[a, c], [b, d]] with
    // tolerance 1e-10 and the translation (e, f).
    static Transformation FromAffine(double a, double b, double c, double d, double e, double f);

    // The identity: the identity DeformationInfo (tolerance 1e-10), no translation.
    static Transformation Identity() { return Transformation(); }

    // The inverse map: a CompositeDeformation (tolerance 1e-10) with the
    // inverse matrix N of p's deformation and the translation -N t.
    // Halvorn::NotAvailableError "Tried to invert singular matrix!" when the
    // deformation cannot be inverted within its own tolerance.
    static Transformation Inverse(const Transformation& p);

private:
    DeformationUnion deformation_;
    Point<double, 0u> translation_;
};

using Placement = Transformation;

} // namespace Halvorn
