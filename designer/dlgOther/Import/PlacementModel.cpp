/*
 * Applies each placement request to the one stored transformation and emits Changed afterwards, so
 * a slot that calls GetTransformation sees the same placement it was handed.
 */
#include "dlgOther/Import/PlacementModel.h"

#include "Geometry/PlacementOperations.h"

namespace Halvorn {

PlacementModel& PlacementModel::Translate(const Point<double, 0u>& shift)
{
    const Point<double, 0u> moved(transformation_.Translation().x + shift.x, transformation_.Translation().y + shift.y);
    // The visitor rebuilds the transformation around the deformation it already has, so a shift
    // keeps its kind.
    std::visit([&](const auto& deformation) { transformation_ = Transformation(deformation, moved); },
               transformation_.Alternatives());
    Changed(transformation_);
    return *this;
}

PlacementModel& PlacementModel::Zoom(double factor, const Point<double, 0u>& centre)
{
    DxfPreviewZoom(transformation_, factor, centre);
    Changed(transformation_);
    return *this;
}

PlacementModel& PlacementModel::SetTransformation(const Transformation& transformation)
{
    transformation_ = transformation;
    Changed(transformation_);
    return *this;
}

} // namespace Halvorn
