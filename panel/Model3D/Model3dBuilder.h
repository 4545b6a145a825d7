// The display that builds the panel's 3D model: the panel mints its outline
// (Put) and every element (Create) into it and finishes with Finalize. Prints
// and engravings are painted into a front and a back texture at once; the
// solid is assembled and cut in a worker thread of the builder's own, which
// hands a BuildResult to the answer receiver after every batch: in
// progressive mode (the 3D view) batches of about 200 ms of preparation
// time, in one-shot mode (the export) a single batch of everything.
//
// A new Put restarts the build: the worker drops the build in progress at
// its next check, without an answer, and starts afresh after the next
// Finalize. Failures reach the error receiver as the translated
// "Während der Berechnung der 3D-Darstellung ist ein Fehler aufgetreten!";
// after a failure of the worker the builder still takes input but builds
// nothing more.
#pragma once

#include "Display/ModelDisplay.h"
#include "Model3D/BuildAnswers.h"
#include "Model3D/PanelStyles.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <thread>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {

class Image;
struct BuilderState;
struct BuildQueueEntry;

// What a builder makes: the solid with the front and back paintings that
// its scenes show, or the solid alone, for an export that carries no
// textures (STEP). Without paintings the scene's painted faces get empty
// textures.
enum class BuiltParts : std::uint8_t {
    SolidAndPaintings,
    SolidOnly,
};

class Model3dBuilder : public ModelDisplay {
public:
    // The preparation time of a progressive batch in milliseconds unless
    // given.
    static constexpr std::int32_t DefaultBudget = 200;

    // Installs the bolts' 3D symbols, takes the invalid-edge texture of the
    // record's data folder (LoadInvalidEdgeSource: read once per folder;
    // the record is not kept) and starts the worker. Either receiver may be
    // null: its calls are then left out. budget is the preparation time of a
    // progressive batch in milliseconds. Made on the user-interface thread.
    Model3dBuilder(const GlobalSettingsRecord& settings, std::shared_ptr<VirtualAnswer> answer,
                   std::shared_ptr<VirtualOnError> onError, bool progressive, std::int32_t budget = DefaultBudget,
                   BuiltParts parts = BuiltParts::SolidAndPaintings);
    // Stops the worker and waits until it has finished the step it is in.
    ~Model3dBuilder() override;
    Model3dBuilder(const Model3dBuilder&) = delete;
    Model3dBuilder& operator=(const Model3dBuilder&) = delete;

    // The outline: requests a restart, takes it (and its styles) as the
    // input of the next build, forgets the elements created before and,
    // with paintings, paints the panel body into both textures (the back
    // one without the colour that precedes the panel colour).
    void Put(const MintingObject& object, const PanelMaterialInfo& material) override;
    // Does nothing.
    void PutEdge(const MintingObject& object, const PanelMaterialInfo& material) override;
    // An element: help elements are left out; colour-list decorations,
    // placed images, printed graphics and engravings go to the texture of
    // their side (nowhere without paintings); everything else is queued for
    // the solid.
    void Create(const MintingObject& object) override;
    // Rasterises both textures (with paintings) and marks the input as
    // complete, so that the worker builds it when a Put came before.
    void Finalize() override;
    // {0, 0, 0}: bolts deliver their 3D models.
    MintTypes GetMintTypes() const override;

    // Sets the check the assembly runs on every element before it is cut
    // (PanelAssembly::beforeCut). For tests.
    void SetCutCheck(std::function<void(const Image&)> check);

    // The result of the state's assembly and paintings for an answer of the
    // flags; called with the main lock held. The hints only with flag 4.
    static BuildResult CollectResult(BuilderState& state, std::uint32_t flags);

private:
    static void Run(BuilderState& state);
    static void BuildPass(BuilderState& state, bool first, const MintingObject& outline, const PanelStyles& styles,
                          std::list<BuildQueueEntry>& queue);
    static void DeliverAnswer(BuilderState& state, std::uint32_t flags);
    static void ReportError(BuilderState& state);

    std::unique_ptr<BuilderState> state_;
    bool paintings_ = true;
    std::thread worker_;
};

} // namespace Halvorn::PWCore
