// Deformations: the linear part of a map of the plane, of two kinds behind
// one interface. DeformationInfo is given by a rotation angle, two scale
// factors and a shear factor; CompositeDeformation by a general 2x2 matrix.
// Both are plain values; every deformation the library builds by itself
// carries the tolerance 1e-10.
//
// "Below" means strictly less throughout. A DeformationInfo compares its
// parameters with its tolerance itself; a CompositeDeformation compares with
// eps = tolerance * max(|m00|, |m01|, |m10|, |m11|), so that its tests scale
// with the matrix; a value that is exactly zero always counts as below eps,
// so that the zero matrix (eps 0) is handled like any other. The inversion
// of both compares the determinant with the tolerance itself.
#pragma once

#include "Geometry/DeformMatrix.h"

#include <iosfwd>

namespace Halvorn {

class DeformationInfo;
class Transformation;

// The tolerance of every deformation the library builds by itself.
inline constexpr double DefaultDeformationTolerance = 1e-10;

class Deformation {
public:
    virtual ~Deformation() = default;

    // True when the linear part is the identity within the tolerance.
    virtual bool IsIdentity() const = 0;
    // True when the map preserves lengths: a rotation, possibly with a mirror.
    virtual bool IsRigid() const = 0;
    // True when the map preserves angles: a rotation and a uniform scale,
    // possibly with a mirror.
    virtual bool IsSimilarity() const = 0;
    // True when the map is a rotation of an axis-parallel scaling: the images
    // of the x and the y axis are orthogonal.
    virtual bool HasNoShear() const = 0;
    // The same map as a DeformationInfo (tolerance 1e-10 when converted).
    // Throws Halvorn::NotAvailableError "No Retranslation possible" for a
    // rank-one matrix whose two columns are parallel and both non-zero.
    virtual DeformationInfo ToDeformationInfo() const = 0;
    // The linear matrix of the map.
    virtual DeformMatrix GetLinearMatrix() const = 0;
    // The matrix as R(theta) U with U upper-triangular.
    virtual DeformDecomposition ScaleShearPart() const = 0;
    // The angle theta of the decomposition (for a DeformationInfo its angle,
    // as stored).
    virtual double Rotation() const = 0;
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

    // |theta|, |sx - 1|, |sy - 1| and |s| all below the tolerance; the angle
    // is taken as stored, so 2 pi is not the identity.
    bool IsIdentity() const override;
    // ||sx| - 1| below the tolerance and IsSimilarity.
    bool IsRigid() const override;
    // HasNoShear and ||sx| - |sy|| below the tolerance.
    bool IsSimilarity() const override;
    // |s| below the tolerance.
    bool HasNoShear() const override;
    // A copy of itself.
    DeformationInfo ToDeformationInfo() const override;
    // cos theta sx, (s cos theta - sin theta) sy, sin theta sx,
    // (s sin theta + cos theta) sy.
    DeformMatrix GetLinearMatrix() const override;
    // theta with U = [[sx, s sy], [0, sy]] (sy keeps its sign).
    DeformDecomposition ScaleShearPart() const override;
    // The angle as stored (not reduced).
    double Rotation() const override;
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

// A general 2x2 matrix, stored unchanged. Its tests are relative to the
// largest coefficient (see the top of this file).
class CompositeDeformation : public Deformation {
public:
    CompositeDeformation(double tolerance, const DeformMatrix& matrix) : Deformation(tolerance), matrix_(matrix) {}

    // |m00 - 1|, |m11 - 1|, |m10| and |m01| all below eps.
    bool IsIdentity() const override;
    // IsSimilarity and ||det| - 1| below eps.
    bool IsRigid() const override;
    // |m10 + m01| and |m00 - m11| below eps (a rotation with a uniform
    // scale), or |m10 - m01| and |m11 + m00| below eps (the same mirrored).
    bool IsSimilarity() const override;
    // The two columns are orthogonal within eps: with |m00| below eps when
    // |m10| or |m11| is; else with |m10| below eps when |m01| is; else when
    // |m11 / m00 + m01 / m10| is below eps.
    bool HasNoShear() const override;
    // The parameters of the decomposition, tolerance 1e-10: angle theta,
    // sx = u00, sy = u11, shear u01 / u11 for a regular matrix (0 when |u01|
    // is below eps); for a rank-one or zero matrix the parameters that
    // reproduce it with non-negative sy and zero shear. Throws
    // Halvorn::NotAvailableError "No Retranslation possible" when the columns
    // are parallel and both non-zero.
    DeformationInfo ToDeformationInfo() const override;
    // The stored matrix.
    DeformMatrix GetLinearMatrix() const override;
    // The rotation that takes the first column onto the x axis, turned by pi
    // where needed so that u11 is never negative: theta lies in (-pi, pi]
    // and a mirror shows as a negative u00. A first column that is zero
    // within eps takes the angle 0 (or pi / 2 when |m10| > |m00|) before
    // that turn.
    DeformDecomposition ScaleShearPart() const override;
    // theta of ScaleShearPart.
    double Rotation() const override;
    DeformMatrix InverseMatrix() const override;

private:
    DeformMatrix matrix_;
};

// "DeformationInfo( angle, sx, sy, shear)" in the stream's number format;
// the tolerance is not written.
std::ostream& operator<<(std::ostream& out, const DeformationInfo& deformation);

// "CompositeDeformation( DeformMatrix(m00, m01, m10, m11), tolerance )" in
// the stream's number format.
std::ostream& operator<<(std::ostream& out, const CompositeDeformation& deformation);

} // namespace Halvorn
