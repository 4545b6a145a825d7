// The view placement of a preview canvas: the map from drawing millimetres to
// device pixels, changed by pan and zoom requests; every change is announced.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Transformation.h"

#include <boost/signals2/signal.hpp>

namespace Halvorn {

class PlacementModel {
public:
    // The identity placement.
    PlacementModel() = default;

    // Adds the shift (device pixels) to the translation, emits Changed and
    // gives the model.
    PlacementModel& Translate(const Point<double, 0u>& shift);
    // Replaces the placement T by S∘T with S(q) = factor (q - centre) +
    // centre, so that the device point under centre stays; the deformation
    // becomes composite. No limit on the resulting scale. Emits Changed and
    // gives the model.
    PlacementModel& Zoom(double factor, const Point<double, 0u>& centre);
    // Takes the placement as it is (keeping its kind of deformation) and
    // emits Changed.
    PlacementModel& SetTransformation(const Transformation& transformation);

    const Transformation& GetTransformation() const { return transformation_; }

    // Emitted after each change with the new placement.
    boost::signals2::signal<void(const Transformation&)> Changed;

private:
    Transformation transformation_;
};

} // namespace Halvorn
