/*
 * Keeps lists of faces in step with a solid while operations replace its faces. Each UpdateImg
 * overload wraps its operation's history in a function, and UpdateWith runs every listed face
 * through it and rebuilds the lists from the answers. A call through PreImage is first sorted by
 * the image's real type, and a StructuredImage passes it to its element images and main.
 * Operations must be reported once each and in order, since a history knows only the faces that
 * went into its own operation.
 */
#include "Model3D/FaceImage.h"

#include "Model3D/ShapeRepair.h"
#include "Support/Goof.h"

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

namespace Halvorn::PWCore {

namespace {

bool Holds(const std::list<TopoDS_Shape>& faces, const TopoDS_Shape& face)
{
    return std::any_of(faces.begin(), faces.end(), [&](const TopoDS_Shape& f) { return f.IsSame(face); });
}

std::list<TopoDS_Shape> Updated(const std::list<TopoDS_Shape>& faces,
                                const std::function<FaceSuccessors(const TopoDS_Shape&)>& history)
{
    std::list<TopoDS_Shape> result;
    // A successor may be a shell or compound, of which only the faces are taken; a face explored
    // for faces yields itself. If A was split into A1 and A2 and B was deleted, the list A, B
    // becomes A1, A2. Two faces with one common successor list it twice.
    for (const TopoDS_Shape& face : faces)
        for (const TopoDS_Shape& successor : history(face).successors)
            for (TopExp_Explorer explorer(successor, TopAbs_FACE); explorer.More(); explorer.Next())
                result.push_back(explorer.Current());
    return result;
}

template <class List>
void Append(List& to, List from)
{
    to.splice(to.end(), from);
}

} // namespace

// ---- PreImage

void PreImage::Update(const std::function<FaceSuccessors(const TopoDS_Shape&)>& history)
{
    // Image has its own UpdateImg overloads, which hide these and are not virtual, so a call
    // through an ImagePtr arrives here and needs the cast.
    if (auto* image = dynamic_cast<Image*>(this)) {
        image->UpdateWith(history);
    } else if (auto* structured = dynamic_cast<StructuredImage*>(this)) {
        for (Image& element : structured->elements)
            element.UpdateWith(history);
        structured->main.UpdateWith(history);
    } else {
        throw Halvorn::Error("PreImage::UpdateImg unknown ImagePtr type!");
    }
}

void PreImage::UpdateImg(BRepBuilderAPI_MakeShape& maker)
{
    Update([&](const TopoDS_Shape& face) { return FaceHistory(face, maker); });
}

void PreImage::UpdateImg(const BRepBuilderAPI_Sewing& sewing)
{
    Update([&](const TopoDS_Shape& face) { return FaceHistory(face, sewing); });
}

void PreImage::UpdateImg(const opencascade::handle<ShapeBuild_ReShape>& context)
{
    Update([&](const TopoDS_Shape& face) { return FaceHistory(face, context); });
}

// ---- Image

std::list<TopoDS_Shape> Image::GetFaces() const
{
    std::list<TopoDS_Shape> faces;
    for (const auto& [faceClass, entry] : facesByClass)
        faces.insert(faces.end(), entry.faces.begin(), entry.faces.end());
    return faces;
}

std::list<TopoDS_Shape> Image::GetPlacedFaces() const
{
    std::list<TopoDS_Shape> faces;
    // With a null image, PlaceShape has no image to update. CutEntries uses one result of this
    // method both as invalid-edge faces and for imprinting, so that later histories meet the same
    // shapes.
    for (const TopoDS_Shape& face : placedFaces)
        faces.push_back(TopoDS::Face(PlaceShape(face, transform3, transform1, transform2, nullptr)));
    return faces;
}

std::list<TopoDS_Shape> Image::GetInvalidEdgeFaces() const
{
    return invalidEdgeFaces;
}

void Image::AddSuccessor(const TopoDS_Shape& face, const TopoDS_Shape& successor)
{
    // The face itself stays listed, so replacing it takes this call for each successor first and
    // RemoveFace after: once the face is gone, no list is found to extend.
    for (auto& [faceClass, entry] : facesByClass)
        if (Holds(entry.faces, face))
            entry.faces.push_back(successor);
    if (Holds(invalidEdgeFaces, face))
        invalidEdgeFaces.push_back(successor);
}

void Image::RemoveFace(const TopoDS_Shape& face)
{
    const auto same = [&](const TopoDS_Shape& f) { return f.IsSame(face); };
    for (auto& [faceClass, entry] : facesByClass)
        entry.faces.remove_if(same);
    invalidEdgeFaces.remove_if(same);
}

bool Image::HasFace(const TopoDS_Shape& face) const
{
    return Holds(invalidEdgeFaces, face) || std::any_of(facesByClass.begin(), facesByClass.end(),
                                                        [&](const auto& e) { return Holds(e.second.faces, face); });
}

ShapeScene Image::GetSymbolScene() const
{
    return symbolScene;
}

void Image::UpdateImg(BRepBuilderAPI_MakeShape& maker)
{
    UpdateWith([&](const TopoDS_Shape& face) { return FaceHistory(face, maker); });
}

void Image::UpdateImg(const BRepBuilderAPI_Sewing& sewing)
{
    UpdateWith([&](const TopoDS_Shape& face) { return FaceHistory(face, sewing); });
}

void Image::UpdateImg(const opencascade::handle<ShapeBuild_ReShape>& context)
{
    UpdateWith([&](const TopoDS_Shape& face) { return FaceHistory(face, context); });
}

void Image::UpdateWith(const std::function<FaceSuccessors(const TopoDS_Shape&)>& history)
{
    // The members shape and placedFaces are left alone: storing the operation's new shape is up to
    // the caller, and placed faces are still in the image's own coordinates.
    for (auto& [faceClass, entry] : facesByClass)
        entry.faces = Updated(entry.faces, history);
    invalidEdgeFaces = Updated(invalidEdgeFaces, history);
}

void Image::AddToClass(int faceClass, const std::list<TopoDS_Shape>& faces, const SurfaceLook& look)
{
    // An existing class keeps its first look: once class 8 is made with one look, faces added with
    // another join its list, but that other look is dropped.
    auto [entry, made] = facesByClass.try_emplace(faceClass, ClassFaces{look, {}});
    entry->second.faces.insert(entry->second.faces.end(), faces.begin(), faces.end());
}

// ---- StructuredImage

std::list<TopoDS_Shape> StructuredImage::GetFaces() const
{
    std::list<TopoDS_Shape> faces = main.GetFaces();
    for (const Image& element : elements)
        Append(faces, element.GetFaces());
    return faces;
}

std::list<TopoDS_Shape> StructuredImage::GetPlacedFaces() const
{
    std::list<TopoDS_Shape> faces = main.GetPlacedFaces();
    for (const Image& element : elements)
        Append(faces, element.GetPlacedFaces());
    return faces;
}

std::list<TopoDS_Shape> StructuredImage::GetInvalidEdgeFaces() const
{
    std::list<TopoDS_Shape> faces = main.GetInvalidEdgeFaces();
    for (const Image& element : elements)
        Append(faces, element.GetInvalidEdgeFaces());
    return faces;
}

void StructuredImage::AddSuccessor(const TopoDS_Shape& face, const TopoDS_Shape& successor)
{
    main.AddSuccessor(face, successor);
    for (Image& element : elements)
        element.AddSuccessor(face, successor);
}

void StructuredImage::RemoveFace(const TopoDS_Shape& face)
{
    main.RemoveFace(face);
    for (Image& element : elements)
        element.RemoveFace(face);
}

bool StructuredImage::HasFace(const TopoDS_Shape& face) const
{
    return main.HasFace(face) ||
           std::any_of(elements.begin(), elements.end(), [&](const Image& e) { return e.HasFace(face); });
}

ShapeScene StructuredImage::GetSymbolScene() const
{
    // Merging goes into a copy, so repeated calls do not pile up scenes in the image.
    ShapeScene scene = symbolScene;
    for (const Image& element : elements)
        scene.Merge(element.GetSymbolScene());
    return scene;
}

} // namespace Halvorn::PWCore
