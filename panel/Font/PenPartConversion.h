// Paths and surfaces in millimetres to and from the pen-part contour records
// of the panel file (integer micrometres): the contours of HPGL pens, the
// outlines and milled shapes of DXF contour files and the glyphs of the own
// font files.
#pragma once

#include "Paths/Path.h"
#include "Paths/PenPartList.h"
#include "Surfaces/SurfaceVar.h"

#include <vector>

namespace Halvorn::PWCore {

// A group of surfaces that belong together (a layer of a contour file).
using SurfaceGroup = std::vector<Halvorn::SurfaceUnion>;

// The pen parts of the path, coordinates times 1000 rounded half away from
// zero: a straight run gives a line part (1) per point, Beziers their parts
// (20, 21), an arc whose sweep exceeds 1e-5 in magnitude a part around its
// centre (11; a flatter one a line), a full circle two such parts (the
// first to the opposite point, the second back to the start), a NURBS a
// spline part (30) with its knots and weighted control points as fractions
// of 2147483647, an elliptical arc the spline of its exact NURBS. Throws
// Halvorn::Error "Unable to Convert Surface to PenPart" for any other curve.
Halvorn::PenStroke PathToPenParts(const Halvorn::Path& path);

// The path of a pen-part contour (ConvertPenParts): "Unable to convert
// PenPart to Surface" for a part that cannot be converted.
Halvorn::Path PenPartsToPath(const Halvorn::PenStroke& stroke);

// One contour record per surface: its outline (a track's path) and then
// its holes' outlines; the continuation flag is clear for the first surface
// of a group and set for the others. Box empty, other header values 0.
std::vector<Halvorn::PenPartList> SurfaceGroupsToContourData(const std::vector<SurfaceGroup>& groups);
std::vector<Halvorn::PenPartList> SurfaceGroupToContourData(const SurfaceGroup& group);

// Back from the records: each record with contours becomes a composite
// surface (outline and holes as bounded surfaces); a record with the
// continuation flag joins the group before it, any other starts a group.
// Records without contours are skipped.
std::vector<SurfaceGroup> ContourDataToSurfaceGroups(const std::vector<Halvorn::PenPartList>& records);
// The same surfaces in one list, group after group.
SurfaceGroup ContourDataToSurfaces(const std::vector<Halvorn::PenPartList>& records);

} // namespace Halvorn::PWCore
