// The drafter of the element dialogs' dimensioned previews: the natural
// look, with edges as whole offset surfaces, no reference crosses (the
// preview draws its own), and the surfaces' lines a little lighter so that
// the outlines drawn over them stand out.
#pragma once

#include "Display/Drafter2dNatural.h"

namespace Halvorn {

class Drafter2dPreview : public Drafter2dNatural {
public:
    // How much of its alpha the surface style's line keeps.
    static constexpr double Factor = 0.8;

    // The options with fullEdgeSurfaces set and referenceCrosses cleared;
    // the Area style's line alpha (which the natural drafter's table always
    // has) multiplied by Factor and truncated.
    explicit Drafter2dPreview(const DraftOptions& options = DraftOptions());
};

} // namespace Halvorn
