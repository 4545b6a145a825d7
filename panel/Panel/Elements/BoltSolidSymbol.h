// The 3D symbol of a bolt: the sizes of its solid, which the 3D model
// builds (Model3D/BoltShapes.h, BoltSolidScene) where it places the bolt.
#pragma once

#include "Panel/Model/ElementDrawInfo.h"

#include <memory>

namespace Halvorn::PWCore {

// A stud or standoff, or a press nut, in millimetres.
struct BoltSolid {
    // A press nut; else a stud or standoff.
    bool nut = false;
    double length = 0.0;
    // How far a stud's collar lies below the panel's face; 0 for nuts.
    double depthOffset = 0.0;
    // The radius of the shaft or tube (the catalogue's P1 halved).
    double bodyRadius = 0.0;
    double plateRadius = 0.0;
    double coreRadius = 0.0;
    double socketHeight = 0.0;
    // A standoff, whose shaft is bored through; false for nuts.
    bool standoff = false;

    friend bool operator==(const BoltSolid&, const BoltSolid&) = default;
};

class BoltSolidSymbol : public ElementSymbol {
public:
    explicit BoltSolidSymbol(const BoltSolid& solid_) : solid(solid_) {}
    std::unique_ptr<ElementSymbol> Clone() const override { return std::make_unique<BoltSolidSymbol>(*this); }

    BoltSolid solid;
};

} // namespace Halvorn::PWCore
