// The receiver of a panel's drawing: the panel hands it one minting object
// per element (its own outline to Put, further outlines to PutEdge, every
// other element to Create) and finishes it with Finalize. A display decides
// what the elements deliver through its mint types; the 2D display, the 3D
// model builder and the texture painting are displays.
#pragma once

#include "Panel/Model/ElementDrawInfo.h"

#include <cstdint>

namespace Halvorn::PWCore {

// What a display asks of the elements: the shape kind, a second value and
// the symbol kind (handed to the element's symbol as its drawing type).
struct MintTypes {
    std::uint32_t shapeKind = 0;
    std::uint32_t second = 0;
    std::uint32_t symbolKind = 1;
    friend bool operator==(const MintTypes&, const MintTypes&) = default;
};

// The material values that travel with an outline: glosses as fractions,
// colours with red in the lowest byte and alpha 255 in the highest.
struct PanelMaterialInfo {
    double substanceGloss = 0.0;
    std::int32_t substanceColour = 0;
    double materialGloss = 0.0;
    std::int32_t colourValue = 0;
    bool coated = false;
};

class Display {
public:
    virtual ~Display() = default;
    // The panel's own outline: drawn at once or built.
    virtual void Put(const MintingObject& object, const PanelMaterialInfo& material) = 0;
    // A further outline (not the panel's first element).
    virtual void PutEdge(const MintingObject& object, const PanelMaterialInfo& material) = 0;
    // Any other element: kept for Finalize.
    virtual void Create(const MintingObject& object) = 0;
    // Completes the output of everything kept.
    virtual void Finalize() = 0;
    virtual MintTypes GetMintTypes() const = 0;

protected:
    Display() = default;
    Display(const Display&) = default;
    Display& operator=(const Display&) = default;
};

} // namespace Halvorn::PWCore
