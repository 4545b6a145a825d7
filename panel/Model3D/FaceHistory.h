// What became of a face in one modelling operation, by the history that
// the operation keeps: a Boolean operation, a transform, a fillet or any
// other shape maker; the sewing; the re-shape context of shape healing.
#pragma once

#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Shape.hxx>

#include <list>

namespace Halvorn::PWCore {

struct FaceSuccessors {
    // Set only when the face itself is its successor.
    bool unchanged = false;
    std::list<TopoDS_Shape> successors;
};

// The shapes the maker modified the face into; else those it generated
// from it; else none when it deleted the face; else the face itself.
FaceSuccessors FaceHistory(const TopoDS_Shape& face, BRepBuilderAPI_MakeShape& maker);

// The sewn shape of the face when the sewing modified it, else the face.
FaceSuccessors FaceHistory(const TopoDS_Shape& face, const BRepBuilderAPI_Sewing& sewing);

// The face's last replacement in the context (a null shape for a removed
// face), or the face itself when the context did not touch it or is null.
FaceSuccessors FaceHistory(const TopoDS_Shape& face, const opencascade::handle<ShapeBuild_ReShape>& context);

} // namespace Halvorn::PWCore
