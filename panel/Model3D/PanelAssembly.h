// The panel solid: a plate of the outline and the panel's thickness, with
// through holes that need no edge treatment taken over as holes of the
// plate's face before its one extrusion, and every other element prepared
// as a cutter body, queued, and cut away in batches. The face image follows
// every operation, so that the scene knows which face shows the front, the
// back, a plain look or the invalid-edge texture.
//
// Lengths in millimetres; the front surface lies at z = 0, the plate
// reaches down to z = -thickness. An assembly has no lock: its owner runs
// every call on one thread at a time.
#pragma once

#include "Model3D/FaceImage.h"
#include "Model3D/PanelStyles.h"
#include "Panel/Model/ElementDrawInfo.h"

#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdint>
#include <functional>
#include <list>
#include <set>

namespace Halvorn::PWCore {

// The hint numbers of the assembly.
namespace AssemblyHints {
// Some edge treatments could not be built and are shown schematically.
inline constexpr std::int32_t EdgesFailed = 10010;
// An element of depth 0 (a plane face) cannot be shown.
inline constexpr std::int32_t PlaneFailed = 10015;
} // namespace AssemblyHints

// An element prepared for cutting: the milliseconds its preparation took
// and its image (the cutter in local coordinates, its face classes, looks,
// placement, failed-treatment faces and placed symbol scene).
struct QueuedElement {
    std::int32_t buildTime = 0;
    Image image;
};

class PanelAssembly {
public:
    // Builds the plate of the outline (its depth the thickness, its surfaces
    // placed by its deformation) with the simple holes of the elements and
    // queues the others in list order. An outline surface of no wire or of
    // several gives the plain plate with every element queued; a failure
    // while the plate is made, its walls assigned, its holes' images made,
    // its edges treated or imprinted gives the plain plate with the holes
    // queued first. Other failures pass (an outline without surfaces throws
    // Halvorn::Error "The panel outline has no surface").
    void Assemble(const MintingObject& outline, const PanelStyles& styles, std::list<MintingObject> elements);
    // The plate of the first outline surface with the outline's own edge
    // treatments and no holes, placed by the outline's placement.
    void AssemblePlain(const MintingObject& outline, const PanelStyles& styles);

    // Prepares the element's cutter and queues it with its preparation
    // time. Help elements, and every element while the thickness is 0, are
    // not queued; an element without surfaces only when it carries a 3D
    // symbol. A depth of 0, or negative other than -1, raises hint 10015.
    void QueueElement(const MintingObject& element);
    // Queues the elements in list order as QueueElement does, their cutters
    // made side by side. When an element fails, the elements before it are
    // queued, its hint raised, and its failure passes.
    void QueueElements(const std::list<MintingObject>& elements);
    // Cuts the next batch from the solid in one Boolean cut: every entry for
    // a negative budget, none for 0, else entries until their build times
    // reach the budget. The first batch of a plate is cut in place, every
    // later one leaves the solid it starts from untouched. When that cut
    // fails, solid and images are restored (after a failed first batch the
    // solid may keep edge tolerances the attempt raised) and the batch's
    // entries are cut one by one, each leaving its solid untouched; an entry
    // that still fails is dropped and counted in uncutElements. True when
    // the queue is empty afterwards, and at once when no panel was assembled
    // or there is no solid.
    bool CutNextBatch(std::int32_t budget);

    // The hints raised, with 10010 when a face carries the invalid-edge
    // texture.
    std::set<std::int32_t> CollectHints() const;
    // The solid, then every shape of the symbol scenes (the structured
    // image's own, then each element image's): plain shapes by look, then
    // the presentations' shapes; null shapes left out.
    TopoDS_Compound MakeExportCompound() const;

    // Classes 1 and 2 of the plate in the surface look, its other classes in
    // the cut-face look (the surface look when cut faces are styled).
    void ApplyPanelStyles();
    // Every class of the image in the surface look when cut faces are styled
    // and the element is not milled afterwards, else in the cut-face look.
    void ApplyElementStyle(Image& image, const MintingObject& element) const;
    // Imprints every placed face of the plate into the solid as an
    // invalid-edge face.
    void ImprintImageFaces();
    // Empties the queue and the element images, forgets the uncut count and
    // marks the assembly as not assembled (thickness -1).
    void Reset();

    TopoDS_Shape solid;
    std::list<QueuedElement> elementQueue;
    double thickness = -1.0;
    SurfaceLook cutFaceStyle;
    SurfaceLook surfaceStyle;
    bool styleOnCutFaces = false;
    StructuredImage faceImage;
    std::set<std::int32_t> hints;
    // The elements dropped because their cut failed.
    std::uint32_t uncutElements = 0;
    // Called with every entry's image before it is cut; what it throws fails
    // that cut. For tests.
    std::function<void(const Image&)> beforeCut;

private:
    void StoreStyles(const MintingObject& outline, const PanelStyles& styles);
    // Cuts the entries from the solid; a cut in place may change the
    // solid's edges and vertices (their tolerances, their curves on faces)
    // instead of copying them.
    void CutEntries(const std::list<QueuedElement>& entries, bool inPlace);

    // Set once a batch was cut since the plate was made: the solid's faces
    // may be shown from then on.
    bool batchCut_ = false;
};

// One image per outline surface: the face towards -z extruded by the
// outline's depth with its front and back edge kinds, cap classes on.
std::list<Image> MakeOutlineBodies(const MintingObject& outline);

} // namespace Halvorn::PWCore
