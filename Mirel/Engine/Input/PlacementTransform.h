// The placement of a figure built from dimensions: scaled by an x and a y
// scale, then rotated (and, for arcs, mirrored) before its points go into
// the engine's input figure.
#pragma once

#include <cstdint>

#include "Figures/DPoint.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct PlacementTransform {
    double rotation = 0.0; // degrees
    double reserved1 = 0.0;
    double reserved2 = 0.0;
    double xScale = 1.0;
    double yScale = 1.0;
    double thirdFactor = 1.0;
    bool active = false;
    bool mirror = false;
    // The rotation matrix by columns: (m11, m21) = (cos, sin), (m12, m22) =
    // (-sin, cos).
    double m11 = 1.0;
    double m21 = 0.0;
    double m12 = 0.0;
    double m22 = 1.0;

    // An active transform rotating by degrees, scales 1, no mirror.
    static PlacementTransform Rotation(double degrees);
    // The matrix of the rotation angle.
    void SetRotation(double degrees);
};

// Places (x, y): each coordinate scaled and rounded half away from zero,
// then rotated and rounded again. 0, or -1 with the point unchanged when
// the transform is missing or inactive.
std::int32_t PlaceIntPoint(std::int32_t& x, std::int32_t& y, const PlacementTransform* t);
// The same for an input point; an arc centre (typ 3) of a mirroring
// transform gets var1 11 when its var1 is 0 or less, else 0, and an
// ellipse (typ 8) gets var3 += 1000 x the rotation, rounded.
std::int32_t PlaceChainPoint(ChainPoint& p, const PlacementTransform* t);
// The same placing without any rounding.
std::int32_t PlaceDoublePoint(DPoint& p, const PlacementTransform* t);

} // namespace Halvorn::Mirel
