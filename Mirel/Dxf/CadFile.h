// A CAD drawing read from a file: the paths its entities describe, in
// drawing units on the drawing's XY plane, the layer of each, the unit the
// file declares and what of it was left out. DXF is the format read; only
// its model space is taken.
#pragma once

#include "Paths/Path.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <wx/string.h>

namespace Halvorn {

class CadFile {
public:
    // The creation interface through which the DXF reader fills the file.
    class DxfAdapter;

    // What the file said about its unit (GetUnitState).
    enum UnitState : std::int32_t {
        NoUnit = 0,        // no unit named and no geometry read
        KnownUnit = 1,     // the unit factor holds the unit's size in millimetres
        GeometryFirst = 2, // geometry came before any unit variable
        UnitConflict = 3,  // two unit variables disagreed; the factor keeps the first
    };

    // The entities of the model that the reading left out, by reason; an
    // entity inside a block counts once per insert that places it (at most
    // the largest 32-bit number).
    struct LeftOut {
        std::int32_t paperSpace = 0; // drawn in paper space (group 67 is 1): title blocks, frames, notes
        std::int32_t meshes = 0;     // polygon and polyface meshes: 3D surfaces, no outlines
        std::int32_t tilted = 0;     // drawn in a plane that is not parallel to the drawing's XY plane
        // Splines and hatch spline edges of a degree above NurbsDegreeLimit
        // (Curves/NurbsBasis.h), whose evaluation would take the work of
        // the drawing's entities many times over.
        std::int32_t splinesAboveDegree = 0;
        // Splines and hatch spline edges that describe no curve: neither
        // control points and knots for one span nor two distinct fit points.
        std::int32_t splinesWithoutCurve = 0;
        LeftOut& operator+=(const LeftOut& other);
        bool operator==(const LeftOut&) const = default;
    };

    // Reads the whole file, choosing the reader by the extension (any case):
    // ".dxf" is read as DXF. Throws Halvorn::IOError:
    //  - "Reading of shx files not implemented yet." followed by the path for
    //    ".shx";
    //  - "Could not open or read File" followed by the path for any other
    //    extension or none;
    //  - "Could not open or read " followed by the path when the file cannot
    //    be opened or its reading ended in an error (a broken arc or bulge, a
    //    curve that cannot be built, a hatch edge outside a hatch, memory);
    //  - "Binary DXF files cannot be read: " followed by the path, with a
    //    customer message asking for the drawing saved as text DXF, when the
    //    file begins with the binary DXF sentinel;
    //  - "Dxf BlockResolving Block not found" when an INSERT names a block
    //    that the file does not define;
    //  - "Dxf drawing holds more than <limit> entities and points", with a
    //    customer message naming the limit, when the model space's own
    //    entities and points exceed DrawingExpansionLimit
    //    (Dxf/DrawingExpansion.h);
    //  - "Dxf BlockResolving drawing expands beyond <limit> entities and
    //    points", with a customer message naming the limit, before anything
    //    is expanded, when the model space with every copy its inserts and
    //    their arrays place would exceed DrawingExpansionLimit.
    // Syntax errors inside the file are no failure: they are repaired and the
    // drawing keeps what could be read.
    explicit CadFile(const wxString& path);
    ~CadFile();
    CadFile(const CadFile&) = delete;
    CadFile& operator=(const CadFile&) = delete;

    // The paths: the entities of the model space outside blocks in file
    // order (a circle as two half circles, a polyline with bulges as one
    // path per segment), then the contents of their inserts, a copy per
    // column and row of an insert's array. The caller may splice them out.
    std::list<Path>& GetShapes() { return shapes_; }
    // The layer name of each path of GetShapes as read, in the same order
    // (the insert's layer for what a block draws on layer "0").
    const std::vector<std::string>& GetShapeLayers() const { return layers_; }
    std::int32_t GetUnitState() const { return unitState_; }
    // Millimetres per drawing unit when the unit state is KnownUnit, else 1.0.
    double GetUnitFactor() const { return unitState_ == KnownUnit ? unitFactor_ : 1.0; }
    // What the paths lack of the drawing: all zero when nothing was left out.
    const LeftOut& GetLeftOut() const { return leftOut_; }

private:
    void LoadFile(const wxString& path);
    void ReadDxf(const wxString& path);

    std::list<Path> shapes_;
    std::vector<std::string> layers_;
    std::int32_t unitState_ = NoUnit;
    double unitFactor_ = 1.0;
    LeftOut leftOut_;
};

} // namespace Halvorn
