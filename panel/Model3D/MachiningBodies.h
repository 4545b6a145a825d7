// The solids of machining, in the element's own coordinates with the front
// at z = 0 reaching down to z = -depth: a face extruded into a body, the
// cutter of one closed contour and the cutter of a whole element, each with
// its edge treatments, as a face image whose shape is the body. Faces where
// a treatment failed are collected in the image's placedFaces, to be
// imprinted later. OpenCASCADE's exceptions and those of the wires pass.
#pragma once

#include "Model3D/FaceImage.h"
#include "Panel/Model/EdgeKind.h"
#include "Panel/Model/ElementDrawInfo.h"
#include "Surfaces/SurfaceVar.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>

#include <list>
#include <vector>

namespace Halvorn::PWCore {

// The face extruded by depth (mm) downwards, the front edge treated at its
// top face and the back edge at its bottom face. With cap classes the top
// face is class 1 and the bottom face class 2, otherwise both class 8; every
// other face is class 8.
Image MakePrismBody(const TopoDS_Face& face, double depth, const EdgeKind& front, const EdgeKind& back,
                    bool capClasses);

// The cutter of the closed contour, depth (mm) deep, all faces class 8.
// With an edge kind at the front or the back, the treatment is made at the
// rim of a frame that has the contour as its opening (reaching 10 mm plus
// the larger edge width beyond the contour's box), and the cutter is the
// solid that fills the opening.
Image MakeContourBody(const TopoDS_Wire& wire, double depth, const EdgeKind& front, const EdgeKind& back);

// The wires of each of an element's surfaces, in the orientation its cutter
// takes (counter-clockwise outer wires where an edge treatment applies to
// them, else clockwise); none for an element of depth 0.
using ElementWires = std::vector<std::list<TopoDS_Wire>>;
ElementWires MakeElementWires(double panelThickness, const MintingObject& element);

// The cutter of an element: a compound of one body per surface, its islands
// cut out of it in one cut, through the panel's thickness (mm) for a
// through element. An element of depth 0 gives an empty compound.
Image MakeElementBody(double panelThickness, const MintingObject& element);
// The same from the element's wires (MakeElementWires). It touches no
// shape of another element's wires, so that cutters are made side by side.
Image MakeElementBody(double panelThickness, const MintingObject& element, const ElementWires& wires);

// The face of the surface's wires as drawn, made again from the reversed
// wires where the normal of its surface points against the direction, its
// first wire's closure fixed, and, unless the face is marked closed, rebuilt
// once more from its wires reversed: its normal then points against the
// direction.
TopoDS_Face MakeOrientedFace(const Halvorn::SurfaceUnion& surface, const gp_Dir& direction);

} // namespace Halvorn::PWCore
