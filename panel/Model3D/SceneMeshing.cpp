#include "Model3D/SceneMeshing.h"

#include "Model3D/BoundaryHealer.h"
#include "Model3D/ConstrainedPlaneMeshing.h"
#include "Model3D/MovedFaceMeshes.h"
#include "Model3D/TurnedPlaneMeshing.h"

#include <BRepMesh_Context.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <IMeshTools_Parameters.hxx>
#include <OSD_Parallel.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Halvorn::PWCore {

namespace {

struct MeshJob {
    TopoDS_Shape shape;
    double deflection = 0;
    // Jobs of one round share no face, edge or vertex.
    int round = 0;
};

// Whether the shape is a face of at least the number of wires.
bool FaceOfWires(const TopoDS_Shape& shape, int count)
{
    if (shape.ShapeType() != TopAbs_FACE)
        return false;
    int wires = 0;
    for (TopoDS_Iterator children(shape); children.More() && wires < count; children.Next())
        wires += children.Value().ShapeType() == TopAbs_WIRE ? 1 : 0;
    return wires >= count;
}

void Mesh(const TopoDS_Shape& shape, double deflection, double angle, IMeshTools_MeshAlgoType algorithm)
{
    IMeshTools_Parameters parameters;
    parameters.Deflection = deflection;
    parameters.Angle = angle;
    parameters.MeshAlgo = algorithm;
    parameters.InParallel = true;
    // A plane face whose walls are meshed on the nodes of their edges, so
    // that no crack opens between them; else a plane face of many holes by
    // the constrained triangulation within OpenCASCADE's mesher. Tried
    // once: the default algorithm's second attempt takes the face as it is.
    if (algorithm == IMeshTools_MeshAlgoType_Delabella && shape.ShapeType() == TopAbs_FACE) {
        const TopoDS_Face& face = TopoDS::Face(shape);
        if (MeshPlaneOnEdgeNodes(face, parameters))
            return;
        if (FaceOfWires(shape, ConstrainedPlaneWires) &&
            (FaceOfWires(shape, TurnedPlaneWires) ? MeshOnTurnedPlane(face, parameters)
                                                  : MeshConstrainedPlane(face, parameters)))
            return;
    }
    BRepMesh_IncrementalMesh mesher;
    mesher.SetShape(shape);
    mesher.ChangeParameters() = parameters;
    // The boundaries of a face of many holes healed in time linear in their
    // points, the others as OpenCASCADE heals them.
    const opencascade::handle<IMeshTools_Context> context = new BRepMesh_Context(algorithm);
    context->SetModelHealer(new BoundaryHealer());
    mesher.Perform(context);
}

void RunJob(const MeshJob& job, double angle)
{
    if (BRepTools::Triangulation(job.shape, job.deflection, true))
        return;
    Mesh(job.shape, job.deflection, angle, IMeshTools_MeshAlgoType_Delabella);
    for (TopExp_Explorer faces(job.shape, TopAbs_FACE); faces.More(); faces.Next()) {
        TopLoc_Location location;
        if (BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location).IsNull())
            Mesh(faces.Current(), job.deflection, angle, IMeshTools_MeshAlgoType_Watson);
    }
}

// Whether the shape is a face on a plane.
bool PlaneFace(const TopoDS_Shape& shape)
{
    if (shape.ShapeType() != TopAbs_FACE)
        return false;
    TopLoc_Location location;
    const opencascade::handle<Geom_Surface> surface = BRep_Tool::Surface(TopoDS::Face(shape), location);
    return !surface.IsNull() && surface->IsKind(STANDARD_TYPE(Geom_Plane));
}

// The form of a job's face that has no mesh yet, with its deflection
// among the numbers; nothing for other jobs, nor for a face on a plane: it
// takes the nodes of its walls, which the walls of a face found moved need
// not share (a pocket's corners at another depth are divided otherwise).
std::optional<FaceForm> FormOfJob(const MeshJob& job)
{
    if (job.shape.ShapeType() != TopAbs_FACE || PlaneFace(job.shape))
        return std::nullopt;
    const TopoDS_Face& face = TopoDS::Face(job.shape);
    TopLoc_Location location;
    if (!BRep_Tool::Triangulation(face, location).IsNull())
        return std::nullopt;
    std::optional<FaceForm> form = FormOf(face);
    if (form)
        form->numbers.push_back(job.deflection);
    return form;
}

// Runs the jobs of one round. A face that is an earlier face of the round
// moved (the walls of equal holes) is not meshed itself: once the first is
// meshed it gets the first's mesh moved to its place, which is the mesh it
// would have got.
void RunRound(const std::vector<const MeshJob*>& round, double angle)
{
    std::vector<std::optional<FaceForm>> forms(round.size());
    OSD_Parallel::For(0, static_cast<int>(round.size()), [&](int index) {
        forms[static_cast<std::size_t>(index)] = FormOfJob(*round[static_cast<std::size_t>(index)]);
    });

    struct Copy {
        const MeshJob* job;
        const MeshJob* model;
        gp_Vec move;
    };
    std::vector<const MeshJob*> meshed;
    std::vector<Copy> copies;
    // The first face of each form, by the hash of its numbers; a few
    // per hash, for faces of equal numbers in other places.
    std::unordered_map<std::size_t, std::vector<std::size_t>> models;
    constexpr std::size_t modelsPerHash = 8;
    for (std::size_t index = 0; index < round.size(); ++index) {
        if (!forms[index]) {
            meshed.push_back(round[index]);
            continue;
        }
        std::vector<std::size_t>& same = models[HashOfNumbers(*forms[index])];
        std::optional<Copy> copy;
        for (const std::size_t model : same)
            if (const std::optional<gp_Vec> move = MoveBetween(*forms[model], *forms[index])) {
                copy = Copy{round[index], round[model], *move};
                break;
            }
        if (copy) {
            copies.push_back(*copy);
        } else {
            if (same.size() < modelsPerHash)
                same.push_back(index);
            meshed.push_back(round[index]);
        }
    }

    OSD_Parallel::For(0, static_cast<int>(meshed.size()),
                      [&](int index) { RunJob(*meshed[static_cast<std::size_t>(index)], angle); });
    OSD_Parallel::For(0, static_cast<int>(copies.size()), [&](int index) {
        const Copy& copy = copies[static_cast<std::size_t>(index)];
        if (!CopyMovedMesh(TopoDS::Face(copy.model->shape), TopoDS::Face(copy.job->shape), copy.move))
            RunJob(*copy.job, angle);
    });
}

} // namespace

void MeshScene(const ShapeScene& scene)
{
    const opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
    std::vector<MeshJob> jobs;
    const auto add = [&](const TopoDS_Shape& shape) {
        if (!shape.IsNull())
            jobs.push_back({shape, 0, 0});
    };
    for (const auto& [look, shapes] : scene.shapesByLook)
        for (const TopoDS_Shape& shape : shapes)
            add(shape);
    for (const ShapeScene::Presentation& presentation : scene.presentations)
        if (!presentation.IsNull())
            add(presentation->Shape());

    // The deflections as the viewer's meshing takes them one after the other
    // with one drawer: each shape's from its box, a shape without a box the
    // one before (the drawer's own for the first). The boxes are found side
    // by side, each with a drawer of its own whose deviation, -1, is what a
    // shape without a box gets; so are each job's faces, edges and vertices.
    std::vector<std::vector<const TopoDS_TShape*>> partsOfJobs(jobs.size());
    OSD_Parallel::For(0, static_cast<int>(jobs.size()), [&](int index) {
        MeshJob& job = jobs[static_cast<std::size_t>(index)];
        const opencascade::handle<Prs3d_Drawer> own = new Prs3d_Drawer();
        own->SetMaximalChordialDeviation(-1);
        job.deflection = StdPrs_ToolTriangulatedShape::GetDeflection(job.shape, own);
        std::vector<const TopoDS_TShape*>& parts = partsOfJobs[static_cast<std::size_t>(index)];
        for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
            for (TopExp_Explorer explorer(job.shape, kind); explorer.More(); explorer.Next())
                parts.push_back(explorer.Current().TShape().get());
    });
    double deflection = drawer->MaximalChordialDeviation();
    for (MeshJob& job : jobs) {
        if (job.deflection < 0)
            job.deflection = deflection;
        deflection = job.deflection;
    }

    // The faces on a plane after the others, each in its order: a plane
    // face then finds the nodes of its curved walls (a hole's, a pocket's
    // rounded corner) on their edges and meets them without a crack.
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_partition(order.begin(), order.end(), [&](std::size_t index) { return !PlaneFace(jobs[index].shape); });

    // A job comes after every earlier job that meshes one of its faces,
    // edges or vertices: the first mesh of an edge sets its nodes for the
    // later ones.
    std::unordered_map<const TopoDS_TShape*, int> lastRound;
    int rounds = 0;
    for (const std::size_t index : order) {
        MeshJob& job = jobs[index];
        const std::vector<const TopoDS_TShape*>& parts = partsOfJobs[index];
        int round = 0;
        for (const TopoDS_TShape* part : parts)
            if (const auto found = lastRound.find(part); found != lastRound.end())
                round = std::max(round, found->second + 1);
        job.round = round;
        for (const TopoDS_TShape* part : parts)
            lastRound[part] = round;
        rounds = std::max(rounds, round + 1);
    }

    const double angle = drawer->DeviationAngle();
    std::vector<std::vector<const MeshJob*>> byRound(static_cast<std::size_t>(rounds));
    for (const std::size_t index : order)
        byRound[static_cast<std::size_t>(jobs[index].round)].push_back(&jobs[index]);
    for (const std::vector<const MeshJob*>& round : byRound)
        RunRound(round, angle);
}

} // namespace Halvorn::PWCore
