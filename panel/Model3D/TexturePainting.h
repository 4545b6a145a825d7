// The pictures of the panel's front and back that texture the solid's front
// and rear faces: a display that hands the outline and the elements of its
// side to the natural 2D drafter and, when the panel has been minted,
// rasterises the drawing at a resolution chosen from the panel's size
// (about 5,000,000 bytes of RGB, at most 20 pixels per millimetre). The
// textures of faces are cut out of that raster.
#pragma once

#include "Display/Display.h"
#include "Display/Drafter2dNatural.h"
#include "Geometry/Deformation.h"
#include "Geometry/Rect.h"

#include <Image_AlienPixMap.hxx>

#include <mutex>

#include <wx/image.h>

namespace Halvorn::PWCore {

// The raster resolution in pixels per millimetre of an area of w x h mm:
// sqrt(5,000,000 / (3 w h)), at most 20.
double TextureResolution(double width, double height);

class Model3DPainting : public Display {
public:
    // A painting of what is milled and printed: the drafter draws no screen
    // marker (no reference cross, no outline hairline on top).
    Model3DPainting();

    // Starts the drawing afresh with the panel body: a rectangle of the
    // object's surfaces' box grown by 2 mm on every side, in the object's
    // decoration and placement, drawn at once.
    void Put(const MintingObject& object, const PanelMaterialInfo& material) override;
    // Does nothing.
    void PutEdge(const MintingObject& object, const PanelMaterialInfo& material) override;
    // Hands the object to the drafter.
    void Create(const MintingObject& object) override;
    // When something was put or created since the last rasterisation:
    // rasterises the drawing over the area (opaque RGB, the area's largest y
    // in the top row) and empties the drafter. An area of zero width or
    // height leaves the raster empty. The drafter's and the artist's
    // exceptions pass.
    void Finalize() override;
    // {0, 0, 1}: symbols drawn in 2D.
    MintTypes GetMintTypes() const override;

    // Sets the painted area (panel millimetres, any two opposite corners).
    void UpdateArea(const Halvorn::Rect<double, 0u>& area);

    const Halvorn::Rect<double, 0u>& GetArea() const { return area_; }
    const wxImage& GetRaster() const { return raster_; }
    bool IsDirty() const { return dirty_; }

private:
    Halvorn::Drafter2dNatural drafter_;
    Halvorn::Rect<double, 0u> area_;
    Halvorn::DeformationInfo transform_;
    Halvorn::Point<double, 0u> offset_;
    wxImage raster_;
    bool dirty_ = false;
};

// A painting with its mutex: the display operations lock it around the
// painting's; whoever calls the painting directly holds the mutex.
class LockablePainting : public Display {
public:
    void Put(const MintingObject& object, const PanelMaterialInfo& material) override;
    void PutEdge(const MintingObject& object, const PanelMaterialInfo& material) override;
    void Create(const MintingObject& object) override;
    void Finalize() override;
    // {0, 0, 0}.
    MintTypes GetMintTypes() const override;

    Model3DPainting painting;
    std::mutex mutex;
};

// The part of the painting's raster that the box (panel millimetres) covers,
// as an RGB pixmap whose row 0 is the top row; the raster's alpha is
// dropped. Cut to the raster where the box reaches beyond the area; an
// empty pixmap when no raster was made or no whole pixel remains.
opencascade::handle<Image_AlienPixMap> CropTexture(const Model3DPainting& painting, const Halvorn::Box& box);

} // namespace Halvorn::PWCore
