// Deformations: the linear part of a map of the plane, of two kinds behind
// one interface. DeformationInfo is given by a rotation angle, two scale
// factors and a shear factor; CompositeDeformation by a general 2x2 matrix.
// Both are plain values; every deformation the library builds by itself
// carries the tolerance 1e-10.
#pragma once

#include "Paths/DeformMatrix.h"

namespace Halvorn {

class Transformation;

// The tolerance of every deformation the library builds by itself.
inline constexpr double DefaultDeformationTolerance = 1e-10;

class Deformation {
public:
    virtual ~Deformation() = default;

    // The linear matrix of the map.
    virtual DeformMatrix GetLinearMatrix() const = 0;

    // The inverse of the linear matrix, by InvertMatrix2x2 with the
    // deformation's own tolerance. Throws Halvorn::NotAvailableError "Tried
    // to invert singular matrix!" for a singular matrix.
    virtual DeformMatrix InverseMatrix() const = 0;

    // The threshold of the tests and of the inversion.
    double Tolerance() const { return tolerance_; }

protected:
    explicit Deformation(double tolerance) : tolerance_(tolerance) {}
    Deformation(const Deformation&) = default;
    Deformation& operator=(const Deformation&) = default;

private:
    double tolerance_;
};

// Rotation angle theta, scales sx and sy (negative for a mirror, zero for a
// degenerate map) and shear s; the matrix is R(theta) [[1, s], [0, 1]]
// diag(sx, sy), so (u, v) goes to sx u (cos, sin) + sy v (s cos - sin,
// s sin + cos) of theta.
class DeformationInfo : public Deformation {
public:
    // The identity: angle 0, scales 1, shear 0.
    explicit DeformationInfo(double tolerance = DefaultDeformationTolerance)
        : DeformationInfo(tolerance, 0.0, 1.0, 1.0, 0.0)
    {
    }
    DeformationInfo(double tolerance, double angle, double scaleX, double scaleY, double shear)
        : Deformation(tolerance), angle_(angle), scaleX_(scaleX), scaleY_(scaleY), shear_(shear)
    {
    }

    // cos theta sx, (s cos theta - sin theta) sy, sin theta sx,
    // (s sin theta + cos theta) sy.
    DeformMatrix GetLinearMatrix() const override;
    DeformMatrix InverseMatrix() const override;

    // The rotation angle as stored (not reduced).
    double Angle() const { return angle_; }
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }
    double Shear() const { return shear_; }

    // The composition of two transformations, b applied first: the same as
    // Transformation::Compose (a, b).
    static Transformation Compose(const Transformation& a, const Transformation& b);

private:
    double angle_;
    double scaleX_;
    double scaleY_;
    double shear_;
};

// A general 2x2 matrix, stored unchanged.
class CompositeDeformation : public Deformation {
public:
    CompositeDeformation(double tolerance, const DeformMatrix& matrix) : Deformation(tolerance), matrix_(matrix) {}

    // The stored matrix.
    DeformMatrix GetLinearMatrix() const override;
    DeformMatrix InverseMatrix() const override;

private:
    DeformMatrix matrix_;
};

} // namespace Halvorn
