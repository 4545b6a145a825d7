// The 3D symbol an element attaches to its drawing item (a bolt's stud or
// nut): a scene, placed with the element by the model builder.
#pragma once

#include "Model3D/ShapeScene.h"
#include "Panel/Model/ElementDrawInfo.h"

#include <memory>
#include <utility>

namespace Halvorn::PWCore {

class ShapeSceneSymbol : public ElementSymbol {
public:
    explicit ShapeSceneSymbol(ShapeScene scene_) : scene(std::move(scene_)) {}
    // A copy of the scene (sharing its handles).
    std::unique_ptr<ElementSymbol> Clone() const override { return std::make_unique<ShapeSceneSymbol>(*this); }

    ShapeScene scene;
};

} // namespace Halvorn::PWCore
