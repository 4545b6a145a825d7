// A scene as a GLB file (binary glTF 2.0) made in memory: an XCAF document
// of the scene's shapes with PBR materials (plain shapes in their look's
// colour, textured presentations with their texture embedded as PNG),
// written by OpenCASCADE's glTF writer into a memory file system mounted at
// "/hvn-mem-mnt/" in OpenCASCADE's process-wide default file system.
#pragma once

#include "Geometry/Point.h"
#include "Model3D/ShapeScene.h"

#include <Image_PixMap.hxx>
#include <Image_Texture.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>

#include <istream>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {

// Held by whoever writes through OpenCASCADE's default file system while a
// GLB document may be written: from the registration of the memory file
// system to its removal, and around the STEP writer's write.
std::mutex& DefaultFileSystemMutex();

// The GLB bytes of the scene, positioned at the start; null when the writer
// produced no file. Shapes are named "tShape-0", "tShape-1" ... (the plain
// shapes by look, then the textured presentations); a presentation without
// pixels goes in untextured in its material's colour. The metadata holds
// "Author" "Halvorn AG" and, with the date, "Created" with the local time.
// The memory file system is unregistered on every exit; exceptions of the
// steps pass (PixMapToBytes's, OpenCASCADE's).
std::shared_ptr<std::istream> WriteSceneToGlb(const ShapeScene& scene, bool withDate);

// Adds a meshed copy of the shape (0.5 mm, 0.5 rad) to the document under
// the name, its UVs spanning [0, sx] x [0, sy] on every face (0 along a
// direction in which the face has no span), with a PBR material named
// name + "_texture": the texture over white, or the colour.
void AddShapeToDocument(const TopoDS_Shape& shape, const TCollection_AsciiString& name,
                        const opencascade::handle<Image_Texture>& texture, const Quantity_ColorRGBA& colour,
                        const opencascade::handle<TDocStd_Document>& document,
                        const Halvorn::Point<double, 0u>& uvScale);

// The pixmap's alpha plane (one byte a pixel for four-byte formats, else
// empty) and colour plane (red, green, blue), top row first; two empty
// planes for a null handle. Throws Halvorn::Error "Not able to convert
// given image format to generate texture" for a format other than RGB(A)
// and BGR(A), and Halvorn::RuntimeError "Error when saving content of
// ImageHandle into vectors" when the planes cannot be filled.
std::pair<std::vector<unsigned char>, std::vector<unsigned char>> PixMapToBytes(
    const opencascade::handle<Image_PixMap>& pixmap);

} // namespace Halvorn::PWCore
