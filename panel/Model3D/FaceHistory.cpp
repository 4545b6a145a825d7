/*
 * Asks each kind of operation for a face's fate and gives the answers one form, in which an empty
 * list means the face is gone and an untouched face succeeds itself.
 */
#include "Model3D/FaceHistory.h"

namespace Halvorn::PWCore {

namespace {

FaceSuccessors Unchanged(const TopoDS_Shape& face)
{
    return {true, {face}};
}

std::list<TopoDS_Shape> ListOf(const TopTools_ListOfShape& shapes)
{
    return std::list<TopoDS_Shape>(shapes.begin(), shapes.end());
}

} // namespace

FaceSuccessors FaceHistory(const TopoDS_Shape& face, BRepBuilderAPI_MakeShape& maker)
{
    // Modified shapes win over generated ones, and the list is copied because a later query may
    // refill the maker's own.
    if (const TopTools_ListOfShape& modified = maker.Modified(face); !modified.IsEmpty())
        return {false, ListOf(modified)};
    if (const TopTools_ListOfShape& generated = maker.Generated(face); !generated.IsEmpty())
        return {false, ListOf(generated)};
    if (maker.IsDeleted(face))
        return {false, {}};
    return Unchanged(face);
}

FaceSuccessors FaceHistory(const TopoDS_Shape& face, const BRepBuilderAPI_Sewing& sewing)
{
    if (sewing.IsModified(face))
        return {false, {sewing.Modified(face)}};
    return Unchanged(face);
}

FaceSuccessors FaceHistory(const TopoDS_Shape& face, const opencascade::handle<ShapeBuild_ReShape>& context)
{
    if (context.IsNull())
        return Unchanged(face);
    TopoDS_Shape replacement;
    // Status is negative for a removal, whose null shape holds no faces, so an image drops the
    // face.
    if (context->Status(face, replacement, true) != 0)
        return {false, {replacement}};
    return Unchanged(face);
}

} // namespace Halvorn::PWCore
