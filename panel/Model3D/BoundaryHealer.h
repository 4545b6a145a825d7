// The mesher's healing of discretised face boundaries, for faces of many
// holes in time linear in their boundary points: OpenCASCADE's own healer
// compares each wire of a face with every other one.
#pragma once

#include <IMeshTools_ModelAlgo.hxx>

namespace Halvorn::PWCore {

// A model healer for BRepMesh_IncrementalMesh's context. Faces of fewer than
// ManyWires wires are healed by OpenCASCADE's BRepMesh_ModelHealer as
// before. A face of more has the ends of each wire's consecutive edges
// joined in its parameter space and its wires checked against each other in
// one grid (LoopsComeNear); a face whose wires come near each other or
// themselves, cannot be read as closed loops, or carries a status, is left
// to OpenCASCADE's healer, and when that healer refines an edge, the whole
// model is healed by it again, so that each face sees the refined edges.
class BoundaryHealer : public IMeshTools_ModelAlgo {
public:
    static constexpr int ManyWires = 24;

    DEFINE_STANDARD_RTTIEXT(BoundaryHealer, IMeshTools_ModelAlgo)

protected:
    // Heals the model as described above; false when OpenCASCADE's healer
    // fails.
    Standard_Boolean performInternal(const Handle(IMeshData_Model) & model, const IMeshTools_Parameters& parameters,
                                     const Message_ProgressRange& range) override;
};

} // namespace Halvorn::PWCore
