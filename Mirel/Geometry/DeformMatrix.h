// The 2x2 matrix of the linear part of a map of the plane, its inverse and
// its split into a rotation and an upper-triangular rest. A point (x, y) is
// a column vector: its image is (m00 x + m01 y, m10 x + m11 y).
#pragma once

#include "Geometry/Point.h"

namespace Halvorn {

struct DeformMatrix {
    double m00 = 1.0;
    double m01 = 0.0;
    double m10 = 0.0;
    double m11 = 1.0;

    // m00 m11 - m01 m10.
    double Determinant() const { return m00 * m11 - m01 * m10; }

    // The image of p.
    Point<double, 0u> Apply(const Point<double, 0u>& p) const { return {m00 * p.x + m01 * p.y, m10 * p.x + m11 * p.y}; }

    friend bool operator==(const DeformMatrix&, const DeformMatrix&) = default;
};

// A matrix written as R(angle) upper, where R(a) = [[cos a, -sin a],
// [sin a, cos a]] and upper is upper-triangular (upper.m10 = 0).
struct DeformDecomposition {
    double angle = 0.0;
    DeformMatrix upper;
};

// The product a b: the map that applies b first, then a.
DeformMatrix operator*(const DeformMatrix& a, const DeformMatrix& b);

// The inverse (m11, -m01, -m10, m00) / det. The tolerance is absolute: when
// |det| is below it, throws Halvorn::NotAvailableError "Tried to invert
// singular matrix!" (a determinant equal to the tolerance still inverts).
DeformMatrix InvertMatrix2x2(const DeformMatrix& matrix, double tolerance);

} // namespace Halvorn
