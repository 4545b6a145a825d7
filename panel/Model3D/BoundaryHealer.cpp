#include "Model3D/BoundaryHealer.h"

#include "Model3D/LoopContacts.h"

#include <BRepMesh_ModelHealer.hxx>
#include <IMeshData_Curve.hxx>
#include <IMeshData_Edge.hxx>
#include <IMeshData_Face.hxx>
#include <IMeshData_Model.hxx>
#include <IMeshData_PCurve.hxx>
#include <IMeshData_Wire.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Standard_ProgramError.hxx>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

IMPLEMENT_STANDARD_RTTIEXT(Halvorn::PWCore::BoundaryHealer, IMeshTools_ModelAlgo)

namespace Halvorn::PWCore {

namespace {

// Some faces of a model, with all its edges: what OpenCASCADE's healer is
// given of a model whose other faces are healed here.
class FaceSelection : public IMeshData_Model {
public:
    FaceSelection(const Handle(IMeshData_Model) & whole, std::vector<IMeshData::IFaceHandle> faces)
        : IMeshData_Model(whole->GetShape()), whole_(whole), faces_(std::move(faces))
    {
    }
    Standard_Real GetMaxSize() const override { return whole_->GetMaxSize(); }
    Standard_Integer FacesNb() const override { return static_cast<Standard_Integer>(faces_.size()); }
    const IMeshData::IFaceHandle& AddFace(const TopoDS_Face&) override
    {
        throw Standard_ProgramError("FaceSelection: no face is added to a selection");
    }
    const IMeshData::IFaceHandle& GetFace(const Standard_Integer index) const override
    {
        return faces_[static_cast<std::size_t>(index)];
    }
    Standard_Integer EdgesNb() const override { return whole_->EdgesNb(); }
    const IMeshData::IEdgeHandle& AddEdge(const TopoDS_Edge&) override
    {
        throw Standard_ProgramError("FaceSelection: no edge is added to a selection");
    }
    const IMeshData::IEdgeHandle& GetEdge(const Standard_Integer index) const override
    {
        return whole_->GetEdge(index);
    }

private:
    Handle(IMeshData_Model) whole_;
    std::vector<IMeshData::IFaceHandle> faces_;
};

struct EdgeState {
    double deflection = 0;
    int points = 0;
};

std::vector<EdgeState> EdgeStates(const IMeshData_Model& model)
{
    std::vector<EdgeState> states;
    for (int index = 0; index < model.EdgesNb(); ++index) {
        const IMeshData::IEdgeHandle& edge = model.GetEdge(index);
        const int points = edge->GetCurve().IsNull() ? -1 : edge->GetCurve()->ParametersNb();
        states.push_back({edge->GetDeflection(), points});
    }
    return states;
}

bool SameStates(const std::vector<EdgeState>& before, const std::vector<EdgeState>& after)
{
    return std::equal(
        before.begin(), before.end(), after.begin(), after.end(),
        [](const EdgeState& a, const EdgeState& b) { return a.deflection == b.deflection && a.points == b.points; });
}

// The end of a discretised pcurve: its first point (0) or its last (1).
gp_Pnt2d& EndOf(const IMeshData::IPCurveHandle& curve, int end)
{
    return curve->GetPoint(end == 0 ? 0 : curve->ParametersNb() - 1);
}

// Which ends of two pcurves lie closest together: {end of a, end of b}.
std::pair<int, int> ClosestEnds(const IMeshData::IPCurveHandle& a, const IMeshData::IPCurveHandle& b)
{
    std::pair<int, int> best{1, 0};
    double bestDistance = std::numeric_limits<double>::max();
    for (const std::pair<int, int>& ends : std::array<std::pair<int, int>, 4>{{{1, 0}, {1, 1}, {0, 0}, {0, 1}}}) {
        const double distance = EndOf(a, ends.first).SquareDistance(EndOf(b, ends.second));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = ends;
        }
    }
    return best;
}

// Joins the ends of the wire's consecutive edges and appends the wire to
// the loops as a closed polygon: each joint takes the point where the later
// edge of the wire starts, the joint that closes the wire the point where
// its last edge ends. False, with nothing changed, when the wire cannot be
// walked as one loop (an edge without its pcurve or with fewer than two
// points, an internal edge, an end shared by both joints of an edge).
bool JoinWire(IMeshData_Face& face, const IMeshData_Wire& wire, BoundaryLoops& loops)
{
    const int count = wire.EdgesNb();
    if (count == 0)
        return false;
    std::vector<IMeshData::IPCurveHandle> curves;
    for (int index = 0; index < count; ++index) {
        const IMeshData::IEdgePtr& edge = wire.GetEdge(index);
        if (edge == nullptr)
            return false;
        const IMeshData::IPCurveHandle& curve = edge->GetPCurve(&face, wire.GetEdgeOrientation(index));
        if (curve.IsNull() || curve->IsInternal() || curve->ParametersNb() < 2)
            return false;
        curves.push_back(curve);
    }
    // The end at which each edge is entered from the one before and the end
    // at which it is left to the next.
    std::vector<int> entry(static_cast<std::size_t>(count)), exit(static_cast<std::size_t>(count));
    if (count == 1) {
        entry[0] = 0;
        exit[0] = 1;
    } else {
        for (int index = 0; index < count; ++index) {
            const std::size_t before = static_cast<std::size_t>((index + count - 1) % count);
            std::pair<int, int> ends = ClosestEnds(curves[before], curves[static_cast<std::size_t>(index)]);
            // Two edges meet twice, at their other ends the second time.
            if (count == 2 && index == 1)
                ends = {1 - entry[0], 1 - exit[1]};
            exit[before] = ends.first;
            entry[static_cast<std::size_t>(index)] = ends.second;
        }
        for (int index = 0; index < count; ++index)
            if (entry[static_cast<std::size_t>(index)] == exit[static_cast<std::size_t>(index)])
                return false;
    }

    for (int index = 0; index < count; ++index) {
        const std::size_t current = static_cast<std::size_t>(index);
        if (index + 1 < count)
            EndOf(curves[current], exit[current]) = EndOf(curves[current + 1], entry[current + 1]);
        else
            EndOf(curves[0], entry[0]) = EndOf(curves[current], exit[current]);
    }

    std::vector<gp_Pnt2d> loop;
    for (std::size_t index = 0; index < curves.size(); ++index) {
        const IMeshData::IPCurveHandle& curve = curves[index];
        const int last = curve->ParametersNb() - 1;
        // Every point but the one where the edge is left, which starts the next.
        if (entry[index] == 0)
            for (int point = 0; point < last; ++point)
                loop.push_back(curve->GetPoint(point));
        else
            for (int point = last; point > 0; --point)
                loop.push_back(curve->GetPoint(point));
    }
    loops.push_back(std::move(loop));
    return true;
}

// Joins the face's wires and checks them against each other; false when the
// face is left to OpenCASCADE's healer. A face is joined only once all its
// wires can be.
bool HealFace(const IMeshData::IFaceHandle& face)
{
    if (face->GetStatusMask() != IMeshData_NoError)
        return false;
    for (int index = 0; index < face->WiresNb(); ++index)
        if (face->GetWire(index).IsNull())
            return false;
    BoundaryLoops loops;
    for (int index = 0; index < face->WiresNb(); ++index)
        if (!JoinWire(*face, *face->GetWire(index), loops))
            return false;
    double xMin = std::numeric_limits<double>::max(), yMin = xMin;
    double xMax = std::numeric_limits<double>::lowest(), yMax = xMax;
    for (const std::vector<gp_Pnt2d>& loop : loops)
        for (const gp_Pnt2d& point : loop) {
            xMin = std::min(xMin, point.X());
            xMax = std::max(xMax, point.X());
            yMin = std::min(yMin, point.Y());
            yMax = std::max(yMax, point.Y());
        }
    // Wider than any tolerance at which two discretised boundaries could be
    // taken for touching, so that every face where they might is left to
    // the thorough check.
    const double tolerance = 1e-7 * std::max({1.0, xMax - xMin, yMax - yMin});
    return !LoopsComeNear(loops, tolerance);
}

} // namespace

Standard_Boolean BoundaryHealer::performInternal(const Handle(IMeshData_Model) & model,
                                                 const IMeshTools_Parameters& parameters,
                                                 const Message_ProgressRange& range)
{
    if (model.IsNull())
        return Standard_False;
    std::vector<IMeshData::IFaceHandle> rest;
    bool healedHere = false;
    for (int index = 0; index < model->FacesNb(); ++index) {
        const IMeshData::IFaceHandle& face = model->GetFace(index);
        if (face->WiresNb() >= ManyWires && HealFace(face))
            healedHere = true;
        else
            rest.push_back(face);
    }
    const Handle(IMeshTools_ModelAlgo) healer = new BRepMesh_ModelHealer();
    if (!healedHere)
        return healer->Perform(model, parameters, range);
    if (rest.empty())
        return Standard_True;

    const std::vector<EdgeState> before = EdgeStates(*model);
    const Handle(IMeshData_Model) selection = new FaceSelection(model, std::move(rest));
    if (!healer->Perform(selection, parameters, range))
        return Standard_False;
    if (SameStates(before, EdgeStates(*model)))
        return Standard_True;
    return Handle(IMeshTools_ModelAlgo)(new BRepMesh_ModelHealer())->Perform(model, parameters, range);
}

} // namespace Halvorn::PWCore
