// Face images: which faces of a solid under construction show the front
// painting (class 1), the back painting (class 2) or a plain look (class 8),
// and which carry the invalid-edge texture. An image follows its faces
// through every modelling operation by that operation's history
// (UpdateImg), so that at the end its sets name faces of the finished solid.
//
// Images are values: copies share the OpenCASCADE shapes. Two faces are the
// same face when they have the same underlying shape and location; their
// orientation does not count. Images hold no lock: their owner guards them.
#pragma once

#include "Model3D/FaceHistory.h"
#include "Model3D/ShapeScene.h"
#include "Model3D/SurfaceLook.h"

#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <functional>
#include <list>
#include <map>

namespace Halvorn::PWCore {

// The face classes.
namespace FaceClass {
inline constexpr int FrontPainting = 1;
inline constexpr int BackPainting = 2;
inline constexpr int Plain = 8;
} // namespace FaceClass

class PreImage {
public:
    virtual ~PreImage() = default;

    // Every face of the image's classes, class by class in ascending order.
    virtual std::list<TopoDS_Shape> GetFaces() const = 0;
    // The faces whose edge treatment failed, placed as the image's element.
    virtual std::list<TopoDS_Shape> GetPlacedFaces() const = 0;
    // The faces that carry the invalid-edge texture.
    virtual std::list<TopoDS_Shape> GetInvalidEdgeFaces() const = 0;
    // Appends the successor once to every class list, and to the
    // invalid-edge faces, that holds the face.
    virtual void AddSuccessor(const TopoDS_Shape& face, const TopoDS_Shape& successor) = 0;
    // Removes every copy of the face from the class lists and the
    // invalid-edge faces.
    virtual void RemoveFace(const TopoDS_Shape& face) = 0;
    // True when a class list or the invalid-edge faces hold the face.
    virtual bool HasFace(const TopoDS_Shape& face) const = 0;
    // The element symbols' presentations and faces the image carries.
    virtual ShapeScene GetSymbolScene() const = 0;

    // Carries the face sets of an Image or a StructuredImage (its element
    // images in order, then its main image) through the operation. Throws
    // Halvorn::Error "PreImage::UpdateImg unknown ImagePtr type!" for any
    // other kind of image.
    void UpdateImg(BRepBuilderAPI_MakeShape& maker);
    void UpdateImg(const BRepBuilderAPI_Sewing& sewing);
    void UpdateImg(const opencascade::handle<ShapeBuild_ReShape>& context);

    // Copied with the image; read by no image operation.
    ShapeScene extraScene;
    ShapeScene symbolScene;

protected:
    PreImage() = default;
    PreImage(const PreImage&) = default;
    PreImage& operator=(const PreImage&) = default;

private:
    void Update(const std::function<FaceSuccessors(const TopoDS_Shape&)>& history);
};

// The image pointer the modelling operations take: null when there is no
// image to carry along.
using ImagePtr = PreImage*;

// The faces of one class with the look they are shown in when plain.
struct ClassFaces {
    SurfaceLook look;
    std::list<TopoDS_Shape> faces;
};

class Image : public PreImage {
public:
    Image() = default;

    std::list<TopoDS_Shape> GetFaces() const override;
    // Each placed face moved by transform3, transform1 and transform2 in this
    // order and healed (PlaceShape). Throws Standard_TypeMismatch
    // "TopoDS::Face" when a result is no face.
    std::list<TopoDS_Shape> GetPlacedFaces() const override;
    std::list<TopoDS_Shape> GetInvalidEdgeFaces() const override;
    void AddSuccessor(const TopoDS_Shape& face, const TopoDS_Shape& successor) override;
    void RemoveFace(const TopoDS_Shape& face) override;
    bool HasFace(const TopoDS_Shape& face) const override;
    // A copy of symbolScene.
    ShapeScene GetSymbolScene() const override;

    // Replaces every class list, then the invalid-edge faces, by the faces
    // of its faces' successors (FaceHistory), in order. A list that becomes
    // empty keeps its class and look.
    void UpdateImg(BRepBuilderAPI_MakeShape& maker);
    void UpdateImg(const BRepBuilderAPI_Sewing& sewing);
    void UpdateImg(const opencascade::handle<ShapeBuild_ReShape>& context);
    // The same by any history of faces.
    void UpdateWith(const std::function<FaceSuccessors(const TopoDS_Shape&)>& history);

    // Appends the faces to the class, which is made with the look when new.
    void AddToClass(int faceClass, const std::list<TopoDS_Shape>& faces, const SurfaceLook& look = {});

    TopoDS_Shape shape;
    // Rotation, translation and mirror of the element.
    gp_Trsf transform1;
    gp_Trsf transform2;
    gp_Trsf transform3;
    std::map<int, ClassFaces> facesByClass;
    // Faces in the image's own coordinates, to be imprinted later.
    std::list<TopoDS_Shape> placedFaces;
    std::list<TopoDS_Shape> invalidEdgeFaces;
};

class StructuredImage : public PreImage {
public:
    StructuredImage() = default;

    // main's answer, then each element image's, in order.
    std::list<TopoDS_Shape> GetFaces() const override;
    std::list<TopoDS_Shape> GetPlacedFaces() const override;
    std::list<TopoDS_Shape> GetInvalidEdgeFaces() const override;
    void AddSuccessor(const TopoDS_Shape& face, const TopoDS_Shape& successor) override;
    void RemoveFace(const TopoDS_Shape& face) override;
    bool HasFace(const TopoDS_Shape& face) const override;
    // Its own symbolScene (not main's) with every element image's symbol
    // scene merged into it, in order.
    ShapeScene GetSymbolScene() const override;

    Image main;
    std::list<Image> elements;
};

} // namespace Halvorn::PWCore
