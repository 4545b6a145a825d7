#include "Geometry/Deformation.h"

#include "Geometry/Transformation.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace Halvorn {

namespace {
constexpr double pi = std::numbers::pi;
// The double cosine of pi / 2, used while the first column is zero.
constexpr double cosineOfQuarterTurn = 6.123233995736766e-17;

// An angle turned by pi, kept inside (-pi, pi] when it started there.
double TurnedByPi(double angle)
{
    return angle <= 0.0 ? angle + pi : angle - pi;
}

// The threshold of the composite tests: the tolerance scaled by the largest
// coefficient.
double RelativeEpsilon(const DeformMatrix& m, double tolerance)
{
    return tolerance * std::max({std::fabs(m.m00), std::fabs(m.m01), std::fabs(m.m10), std::fabs(m.m11)});
}

// Below eps, or exactly zero: the zero matrix has eps 0, and its zero
// coefficients must still count as zero (no division by them).
bool Negligible(double value, double eps)
{
    return std::fabs(value) < eps || value == 0.0;
}
} // namespace

// ---- DeformationInfo ------------------------------------------------------

bool DeformationInfo::IsIdentity() const
{
    const double tol = Tolerance();
    return std::fabs(angle_) < tol && std::fabs(scaleX_ - 1.0) < tol && std::fabs(scaleY_ - 1.0) < tol &&
           std::fabs(shear_) < tol;
}

bool DeformationInfo::IsRigid() const
{
    return std::fabs(std::fabs(scaleX_) - 1.0) < Tolerance() && IsSimilarity();
}

bool DeformationInfo::IsSimilarity() const
{
    return HasNoShear() && std::fabs(std::fabs(scaleX_) - std::fabs(scaleY_)) < Tolerance();
}

bool DeformationInfo::HasNoShear() const
{
    return std::fabs(shear_) < Tolerance();
}

DeformationInfo DeformationInfo::ToDeformationInfo() const
{
    return *this;
}

DeformMatrix DeformationInfo::GetLinearMatrix() const
{
    const double c = std::cos(angle_);
    const double s = std::sin(angle_);
    return {c * scaleX_, (shear_ * c - s) * scaleY_, s * scaleX_, (shear_ * s + c) * scaleY_};
}

DeformDecomposition DeformationInfo::ScaleShearPart() const
{
    return {angle_, {scaleX_, shear_ * scaleY_, 0.0, scaleY_}};
}

double DeformationInfo::Rotation() const
{
    return angle_;
}

DeformMatrix DeformationInfo::InverseMatrix() const
{
    return InvertMatrix2x2(GetLinearMatrix(), Tolerance());
}

Transformation DeformationInfo::Compose(const Transformation& a, const Transformation& b)
{
    return Transformation::Compose(a, b);
}

// ---- CompositeDeformation -------------------------------------------------

bool CompositeDeformation::IsIdentity() const
{
    const DeformMatrix& m = matrix_;
    const double eps = RelativeEpsilon(m, Tolerance());
    return Negligible(m.m00 - 1.0, eps) && Negligible(m.m11 - 1.0, eps) && Negligible(m.m10, eps) &&
           Negligible(m.m01, eps);
}

bool CompositeDeformation::IsRigid() const
{
    return IsSimilarity() && Negligible(std::fabs(matrix_.Determinant()) - 1.0, RelativeEpsilon(matrix_, Tolerance()));
}

bool CompositeDeformation::IsSimilarity() const
{
    const DeformMatrix& m = matrix_;
    const double eps = RelativeEpsilon(m, Tolerance());
    const bool turned = Negligible(m.m10 + m.m01, eps) && Negligible(m.m00 - m.m11, eps);
    const bool mirrored = Negligible(m.m10 - m.m01, eps) && Negligible(m.m11 + m.m00, eps);
    return turned || mirrored;
}

bool CompositeDeformation::HasNoShear() const
{
    const DeformMatrix& m = matrix_;
    const double eps = RelativeEpsilon(m, Tolerance());
    if (Negligible(m.m00, eps))
        return Negligible(m.m10, eps) || Negligible(m.m11, eps);
    if (Negligible(m.m10, eps))
        return Negligible(m.m01, eps);
    return Negligible(m.m11 / m.m00 + m.m01 / m.m10, eps);
}

DeformationInfo CompositeDeformation::ToDeformationInfo() const
{
    const DeformMatrix& m = matrix_;
    const DeformDecomposition split = ScaleShearPart();
    const DeformMatrix& u = split.upper;
    const double eps = RelativeEpsilon(m, Tolerance());
    double theta = split.angle;

    if (!Negligible(u.m00, eps) && !Negligible(u.m11, eps)) {
        const double shear = Negligible(u.m01, eps) ? 0.0 : u.m01 / u.m11;
        return DeformationInfo(DefaultDeformationTolerance, theta, u.m00, u.m11, shear);
    }
    if (!Negligible(u.m00, eps)) {
        // Rank one with a non-zero first column: only a zero second column
        // can be written with a zero y scale.
        if (!Negligible(u.m01, eps))
            throw NotAvailableError("No Retranslation possible");
        if (u.m00 < 0.0)
            return DeformationInfo(DefaultDeformationTolerance, TurnedByPi(theta), -u.m00, 0.0, 0.0);
        return DeformationInfo(DefaultDeformationTolerance, theta, u.m00, u.m11, 0.0);
    }
    // The first column is zero: the rotation is chosen so that the second
    // column lies on the rotated y axis.
    double sy = u.m11;
    if (!Negligible(u.m01, eps)) {
        if (std::fabs(u.m11) > std::fabs(u.m01))
            theta -= std::atan(u.m01 / u.m11);
        else
            theta += std::atan(u.m11 / u.m01) - pi / 2.0;
        sy = std::cos(theta) * m.m11 - std::sin(theta) * m.m01;
    }
    if (sy < 0.0) {
        theta = TurnedByPi(theta);
        sy = -sy;
    }
    return DeformationInfo(DefaultDeformationTolerance, theta, 0.0, sy, 0.0);
}

DeformMatrix CompositeDeformation::GetLinearMatrix() const
{
    return matrix_;
}

DeformDecomposition CompositeDeformation::ScaleShearPart() const
{
    const DeformMatrix& m = matrix_;
    // The larger coordinate of the first column is the pivot, so that the
    // quotient under the arc tangent stays within [-1, 1].
    const bool steep = std::fabs(m.m10) > std::fabs(m.m00);
    const double base = steep ? pi / 2.0 : 0.0;
    const double pivot = steep ? std::fabs(m.m10) : std::fabs(m.m00);
    double theta = base;
    double c = steep ? cosineOfQuarterTurn : 1.0;
    double s = steep ? 1.0 : 0.0;
    if (pivot > RelativeEpsilon(m, Tolerance())) {
        theta = base + std::atan(steep ? m.m00 / -m.m10 : m.m10 / m.m00);
        c = std::cos(theta);
        s = std::sin(theta);
    }
    DeformMatrix u{c * m.m00 + s * m.m10, c * m.m01 + s * m.m11, 0.0, c * m.m11 - s * m.m01};
    if (u.m11 < 0.0) {
        theta = TurnedByPi(theta);
        u.m00 = -u.m00;
        u.m01 = -u.m01;
        u.m11 = -u.m11;
    }
    return {theta, u};
}

double CompositeDeformation::Rotation() const
{
    return ScaleShearPart().angle;
}

DeformMatrix CompositeDeformation::InverseMatrix() const
{
    return InvertMatrix2x2(matrix_, Tolerance());
}

// ---- Text forms -----------------------------------------------------------

std::ostream& operator<<(std::ostream& out, const DeformationInfo& deformation)
{
    return out << "DeformationInfo( " << deformation.Angle() << ", " << deformation.ScaleX() << ", "
               << deformation.ScaleY() << ", " << deformation.Shear() << ")";
}

std::ostream& operator<<(std::ostream& out, const CompositeDeformation& deformation)
{
    const DeformMatrix m = deformation.GetLinearMatrix();
    return out << "CompositeDeformation( DeformMatrix(" << m.m00 << ", " << m.m01 << ", " << m.m10 << ", " << m.m11
               << "), " << deformation.Tolerance() << " )";
}

} // namespace Halvorn
