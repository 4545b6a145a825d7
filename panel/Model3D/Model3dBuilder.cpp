/*
 * Builds the panel's solid on a worker thread from what the caller's thread puts in. Put stores
 * the outline and drops earlier input, Create queues elements or paints them, and Finalize marks
 * the input pending and wakes the worker, so they are called in that order. Run takes the input
 * over, and BuildPass assembles it, cuts batch by batch and delivers an answer after each batch.
 * The input lock guards outline and queue, the main lock the assembly, and the wake lock goes with
 * the condition variable; a restart request makes a running build give way to a new outline.
 */
#include "Model3D/Model3dBuilder.h"

#include "Geometry/LinearizeOptions.h"
#include "Model3D/BuilderState.h"
#include "Model3D/EdgeTextures.h"
#include "Model3D/ElementPlacement.h"
#include "Model3D/PreparedPresentations.h"
#include "Model3D/SceneMeshing.h"
#include "Other/GlobalSettings.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceTransformation.h"

#include <Standard_Failure.hxx>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>
#include <variant>

#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

using namespace std::chrono_literals;

// The decorations drawn into a painting rather than built: a colour list, a
// placed image, a printed graphic.
bool IsPaintedDecoration(const ElementDecoration& decoration)
{
    return std::holds_alternative<std::vector<std::uint64_t>>(decoration) ||
           std::holds_alternative<DecorationImage>(decoration) || std::holds_alternative<DecorationGraphic>(decoration);
}

// The outline as the back painting draws it: a colour list of several
// colours without its first (the colour under the front's prints), a colour
// list with images as the plain colour list.
MintingObject BackOutline(const MintingObject& outline)
{
    MintingObject back = outline;
    ElementDecoration& decoration = back.drawInfo.decoration;
    if (auto* colours = std::get_if<std::vector<std::uint64_t>>(&decoration)) {
        // Colours {1, 2, 3} become {2, 3}; a single colour stays, so that the back is not left
        // without one.
        if (colours->size() > 1)
            colours->erase(colours->begin());
    } else if (auto* withImages = std::get_if<DecorationColoursAndImages>(&decoration)) {
        // Copied out first, because assigning to the variant destroys the alternative that
        // withImages points into.
        std::vector<std::uint64_t> plain = withImages->colours;
        decoration = std::move(plain);
    }
    return back;
}

// The rectangle of the outline's surfaces placed by its deformation.
Halvorn::Rect<double, 0u> PaintedArea(const MintingObject& outline)
{
    Halvorn::Rect<double, 0u> area({0, 0}, {0, 0});
    // The first box replaces the zero rectangle instead of joining it, which would pull the origin
    // into the area. Boxes (10,10)-(50,40) and (60,5)-(80,30) give (10,5)-(80,40), not an area
    // starting at (0,0). Without surfaces the zero rectangle is returned.
    bool first = true;
    for (const Halvorn::SurfaceUnion& surface : outline.drawInfo.shape.surfaces) {
        const Halvorn::SurfaceVar placed = Halvorn::TransformSurface(outline.drawInfo.deformation, surface);
        const Halvorn::Rect<double, 0u> box = Halvorn::PolygonBoundingBox(
            Halvorn::AsSurfaceBase(placed), Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
        if (first) {
            area = box;
            first = false;
            continue;
        }
        area = Halvorn::Rect<double, 0u>({std::min({area.first.x, area.second.x, box.first.x, box.second.x}),
                                          std::min({area.first.y, area.second.y, box.first.y, box.second.y})},
                                         {std::max({area.first.x, area.second.x, box.first.x, box.second.x}),
                                          std::max({area.first.y, area.second.y, box.first.y, box.second.y})});
    }
    return area;
}

// Copies and leaves the queue as it is, keeping its order, which is newest first because Create
// pushes to the front.
std::list<MintingObject> CopyQueuedObjects(const std::list<BuildQueueEntry>& queue)
{
    std::list<MintingObject> objects;
    for (const BuildQueueEntry& entry : queue)
        if (entry.tag == 0)
            objects.push_back(entry.object);
    return objects;
}

} // namespace

Model3dBuilder::Model3dBuilder(const GlobalSettingsRecord& settings, std::shared_ptr<VirtualAnswer> answer,
                               std::shared_ptr<VirtualOnError> onError, bool progressive, std::int32_t budget,
                               BuiltParts parts)
    : state_(std::make_unique<BuilderState>()), paintings_(parts == BuiltParts::SolidAndPaintings)
{
    state_->answer = std::move(answer);
    state_->onError = std::move(onError);
    state_->budget = budget;
    state_->invalidEdgeSource = LoadInvalidEdgeSource(settings.DataPath);
    state_->outlineChanged = false;
    state_->progressive = progressive;
    state_->pending = false;
    state_->running = true;
    // Started last, since Run reads the state at once: with running still unset it would leave its
    // loop straight away. The thread refers to the state itself, so the state has to live until
    // the join.
    worker_ = std::thread(&Model3dBuilder::Run, std::ref(*state_));
}

Model3dBuilder::~Model3dBuilder()
{
    {
        const std::lock_guard lock(state_->wakeLock);
        // Changed under the wake lock so that the worker cannot test its condition, miss the
        // change and then sleep through the notification. A build under way looks at running
        // between batches, so the join waits for the current batch and its answer.
        state_->running = false;
    }
    state_->wake.notify_one();
    if (worker_.joinable())
        worker_.join();
}

// Called from the caller's thread as well as from the worker, so the receiver has to cope with
// both. Without a receiver the error is dropped.
void Model3dBuilder::ReportError(BuilderState& state)
{
    if (state.onError)
        state.onError->OnError(wxGetTranslation(
            wxString::FromUTF8("Während der Berechnung der 3D-Darstellung ist ein Fehler aufgetreten!")));
}

void Model3dBuilder::Put(const MintingObject& object, const PanelMaterialInfo& material)
{
    try {
        // Set before waiting for the input lock, so that a running build can give way as early as
        // possible. It is looked at between batches; a batch already begun is cut to its end.
        state_->restartRequest.Set();
        const std::lock_guard lock(state_->inputLock);
        state_->outlineStyles = PanelStylesOf(material);
        state_->outline = object;
        // Elements of the former outline go with it, so elements created before Put are lost.
        state_->queue.clear();
        state_->outlineChanged = true;
        if (!paintings_)
            return;
        // A try of its own keeps a failed painting from undoing the outline stored above. The two
        // painting locks are taken one after the other, never together, and both paintings get the
        // same area.
        try {
            const Halvorn::Rect<double, 0u> area = PaintedArea(state_->outline);
            {
                const std::lock_guard painting(state_->frontPainting.mutex);
                state_->frontPainting.painting.UpdateArea(area);
                state_->frontPainting.painting.Put(state_->outline, material);
            }
            const MintingObject back = BackOutline(state_->outline);
            const std::lock_guard painting(state_->backPainting.mutex);
            state_->backPainting.painting.UpdateArea(area);
            state_->backPainting.painting.Put(back, material);
        } catch (...) {
            // The outline stays in place and is built.
            ReportError(*state_);
        }
    } catch (...) {
        ReportError(*state_);
    }
}

// Does nothing: an edge handed in changes neither the solid nor the paintings.
void Model3dBuilder::PutEdge(const MintingObject&, const PanelMaterialInfo&)
{
}

void Model3dBuilder::Create(const MintingObject& object)
{
    try {
        if (IsHelpElement(object))
            return;
        const DisplayFlags& flags = object.drawInfo.displayFlags;
        // These objects go to a painting and do not enter the queue. A builder without paintings
        // drops them, so they do not turn up in its solid either.
        if (IsPaintedDecoration(object.drawInfo.decoration) || flags.layer == 3) {
            if (!paintings_)
                return;
            if (flags.side == 0) {
                state_->frontPainting.Create(object);
            } else {
                // Any side other than 0 counts as the back. The copy is marked as side 0, so both
                // paintings receive their objects in the same form, and the caller's object stays
                // unchanged.
                MintingObject front = object;
                front.drawInfo.displayFlags.side = 0;
                state_->backPainting.Create(front);
            }
            return;
        }
        const std::lock_guard lock(state_->inputLock);
        // Tag 0 is what CopyQueuedObjects looks for. Creating A and then B leaves the queue as B,
        // A.
        state_->queue.push_front({0, object});
    } catch (...) {
        ReportError(*state_);
    }
}

void Model3dBuilder::Finalize()
{
    try {
        // The paintings are finished before pending is set, because the worker may start as soon
        // as it sees the flag. If one of them throws, the error is reported and the worker is not
        // woken.
        if (paintings_) {
            state_->frontPainting.Finalize();
            state_->backPainting.Finalize();
        }
        {
            const std::lock_guard lock(state_->wakeLock);
            state_->pending = true;
        }
        state_->wake.notify_one();
    } catch (...) {
        ReportError(*state_);
    }
}

void Model3dBuilder::SetCutCheck(std::function<void(const Image&)> check)
{
    // Waits while the worker assembles, cuts a batch or delivers an answer, as each of these holds
    // the main lock.
    const std::lock_guard lock(state_->mainLock);
    state_->assembly.beforeCut = std::move(check);
}

MintTypes Model3dBuilder::GetMintTypes() const
{
    return {0, 0, 0};
}

void Model3dBuilder::Run(BuilderState& state)
{
    // The worker's own copies, so that building needs no input lock and the caller can put in new
    // objects meanwhile.
    MintingObject outline;
    PanelStyles styles;
    std::list<BuildQueueEntry> queue;
    try {
        while (state.running) {
            {
                // Woken at once by new input or the stop, which are set
                // under the wake lock; else every 100 ms.
                std::unique_lock lock(state.wakeLock);
                state.wake.wait_for(lock, 100ms, [&] { return !state.running || state.pending; });
            }
            if (!state.running)
                break;
            if (state.pending) {
                // Reached when no build was there to take the request; otherwise BuildPass has
                // already cleared it and reset the assembly.
                if (state.restartRequest.TestAndClear()) {
                    queue.clear();
                    const std::lock_guard lock(state.mainLock);
                    state.assembly.Reset();
                }
                bool outlineChanged = false;
                {
                    const std::lock_guard lock(state.inputLock);
                    outline = state.outline;
                    styles = state.outlineStyles;
                    // Taken over rather than copied: the input starts empty.
                    queue = std::move(state.queue);
                    // A moved-from list is valid but not guaranteed to be empty.
                    state.queue.clear();
                    outlineChanged = state.outlineChanged;
                    state.outlineChanged = false;
                    // Clearing the flag under the input lock loses no objects: those of a Finalize
                    // that has just set it were queued under this same lock and are in the list
                    // taken above.
                    state.pending = false;
                }
                if (outlineChanged) {
                    BuildPass(state, true, outline, styles, queue);
                    continue;
                }
            }
            if (queue.empty())
                continue;
            BuildPass(state, false, outline, styles, queue);
        }
    } catch (const Standard_Failure&) {
        // The try encloses the loop, so an exception is reported once and ends the worker. It must
        // not leave the thread's function, which would terminate the program.
        ReportError(state);
    } catch (const std::system_error&) {
        ReportError(state);
    } catch (...) {
        ReportError(state);
    }
}

void Model3dBuilder::BuildPass(BuilderState& state, bool first, const MintingObject& outline, const PanelStyles& styles,
                               std::list<BuildQueueEntry>& queue)
{
    // A one-shot builder passes -1 in place of its stored budget.
    const std::int32_t budget = state.progressive ? state.budget : -1;
    // A first pass goes on with an empty queue, so a panel without elements is built too.
    if (!first && queue.empty())
        return;
    std::uint32_t flags = 0;
    bool assembled = false;
    while (true) {
        if (!state.running)
            return;
        if (state.restartRequest.TestAndClear()) {
            {
                const std::lock_guard lock(state.mainLock);
                state.assembly.Reset();
            }
            // The dropped build's input is gone: the worker waits idle for
            // the new input instead of holding on to it.
            queue.clear();
            return;
        }
        if (!assembled) {
            // A pass that is not the first assembles nothing. Run starts one when a finished build
            // leaves objects in its queue, and it looks every 50 ms for a stop or a restart
            // request, which end it.
            if (!first) {
                std::this_thread::sleep_for(50ms);
                continue;
            }
            std::list<MintingObject> objects = CopyQueuedObjects(queue);
            {
                const std::lock_guard lock(state.mainLock);
                state.assembly.Assemble(outline, styles, std::move(objects));
            }
            // Over three batches the answers carry First and Built, then Built, then Built and
            // Complete; a build done in one batch carries all three at once.
            flags = AnswerFlags::AnswerFirst | AnswerFlags::AnswerBuilt;
            assembled = true;
        }
        bool complete = false;
        {
            // Released again before DeliverAnswer, which takes the main lock itself.
            const std::lock_guard lock(state.mainLock);
            complete = state.assembly.CutNextBatch(budget);
        }
        if (complete)
            flags |= AnswerFlags::AnswerComplete;
        else
            flags &= ~AnswerFlags::AnswerComplete;
        DeliverAnswer(state, flags);
        flags &= ~AnswerFlags::AnswerFirst;
        if (complete)
            return;
    }
}

void Model3dBuilder::DeliverAnswer(BuilderState& state, std::uint32_t flags)
{
    // Held until the receiver returns, so the shapes in the result are not cut further while it
    // works on them; a slow receiver delays the next batch.
    const std::lock_guard lock(state.mainLock);
    BuildResult result = CollectResult(state, flags);
    const PanelAssembly& assembly = state.assembly;
    BuildProgress progress;
    progress.done = static_cast<std::uint32_t>(assembly.faceImage.elements.size());
    // Elements counted as uncut add to the total but not to done: 30 done, 5 uncut and 65 still
    // queued give 30 of 100.
    progress.total = progress.done + assembly.uncutElements + static_cast<std::uint32_t>(assembly.elementQueue.size());
    // Meshed here as the viewer would, so that the viewer never meshes faces
    // that the worker goes on cutting.
    // The triangles of the presentations filled in here too, side by side,
    // so that the viewer's thread only hands them on.
    if (state.progressive && result.scene) {
        // One-shot builds skip this, so an export's scene reaches its receiver without being
        // meshed here.
        MeshScene(*result.scene);
        PrepareShading(*result.scene);
    }
    if (state.answer)
        state.answer->Answer(result, progress);
}

} // namespace Halvorn::PWCore
