// The display manager of a panel view: registration by display, drawing on
// request and of the active 3D models only, the first model builder, the
// panel and file it starts with, and what closing the view lets go of.
#include "Panel/PanelDisplayManager.h"

#include "RecordingArea.h"

#include "Model3D/Model3dBuilder.h"
#include "Panel/Platte.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Support/Goof.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace Halvorn::PWCore;
using Entry = PanelDisplayManager::DisplayEntry;

namespace {

// Counts the panel drawings it receives (one Finalize each).
template <class Base>
class CountingDisplay : public Base {
public:
    using Base::Base;
    void Put(const MintingObject&, const PanelMaterialInfo&) override {}
    void PutEdge(const MintingObject&, const PanelMaterialInfo&) override {}
    void Create(const MintingObject&) override {}
    // Drawings are counted at their last step, so the empty overrides above can ignore whatever
    // the panel sends before it.
    void Finalize() override { ++drawn; }
    MintTypes GetMintTypes() const override { return {}; }
    int drawn = 0;
};
using PlainDisplay = CountingDisplay<Display>;
// A model builder without receivers, whose display operations only count.
class ModelBuilder : public CountingDisplay<Model3dBuilder> {
public:
    // CountingDisplay inherits the constructors of its base, which lets these arguments pass
    // straight through to Model3dBuilder.
    ModelBuilder() : CountingDisplay(PanelTest::TestSettings(), nullptr, nullptr, true) {}
};

// Renders nothing until opened; a cancelled job is not woken.
class ClosedWorker : public PageBitmapCache::Worker {
public:
    ClosedWorker() : AsyncWorker(1) {}
    // The worker has to be stopped here and not left to the base class: by the time a base
    // destructor runs, mutex_, changed_ and open_ are destroyed and Work no longer resolves to
    // this override. Open must have been called by then if a job is waiting, since nothing else
    // ends its wait.
    ~ClosedWorker() override { Stop(); }
    void Open()
    {
        // The flag changes under the mutex, so a job between testing open_ and going to sleep
        // cannot miss the notification.
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

protected:
    Halvorn::BitmapCache::Tile<wxImage> Work(
        const std::tuple<Halvorn::DynaPDFDocPrintable, Halvorn::BitmapCache::Area>&,
        Halvorn::Request<Halvorn::BitmapCache::Tile<wxImage>>&, std::any&) override
    {
        std::unique_lock lock(mutex_);
        // The condition covers spurious wake-ups and also a job that starts after Open, which then
        // does not wait at all.
        changed_.wait(lock, [&] { return open_; });
        return {};
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

} // namespace

TEST(PanelDisplayManager, StartsWithTheGivenOrANewPanelAndTheFile)
{
    auto given = std::make_shared<Platte>(PanelTest::TestSettings());
    const auto loaded = PanelDisplayManager::Create(given, "/tmp/panels/front.plt");
    EXPECT_EQ(loaded->panel, given);
    EXPECT_EQ(loaded->fileName.GetFullPath(), "/tmp/panels/front.plt");

    // A new panel on the record handed in, not on the test program's.
    GlobalSettingsRecord own = PanelTest::TestSettings();
    const auto fresh = PanelDisplayManager::Create(own, "");
    ASSERT_TRUE(fresh->panel);
    // Addresses are compared, not contents: the panel must refer to this very record and not to an
    // equal copy. The record is declared before the manager and so outlives it.
    EXPECT_EQ(&fresh->panel->GetProgramSettings(), &own);
    // Made by the shared-pointer factory: the panel knows itself.
    EXPECT_EQ(fresh->panel->shared_from_this(), fresh->panel);
    EXPECT_FALSE(fresh->fileName.IsOk());
    EXPECT_TRUE(fresh->bitmapCaches.empty());
    EXPECT_TRUE(fresh->Displays().empty());

    // A missing panel is refused; it is not quietly replaced by a new one.
    EXPECT_THROW(PanelDisplayManager::Create(nullptr, "/tmp/panels/front.plt"), Halvorn::Bug);
}

TEST(PanelDisplayManager, HoldsEachDisplayOnceAndRemovesByDisplay)
{
    const auto manager = PanelDisplayManager::Create(PanelTest::TestSettings(), "");
    PlainDisplay canvas;
    ModelBuilder model;
    manager->Add({&canvas, true});
    manager->Add({&model, false});
    // Adding a display a second time changes nothing: the count stays at two and the first entry
    // keeps its active flag, although this call passes false.
    manager->Add({&canvas, false});
    ASSERT_EQ(manager->Displays().size(), 2u);
    EXPECT_TRUE(manager->Displays().front().active);

    PlainDisplay stranger;
    // Removing a display that was not added is accepted and has no effect.
    manager->Remove({&stranger, true});
    EXPECT_EQ(manager->Displays().size(), 2u);
    // The flag of the argument is not compared.
    manager->Remove({&canvas, false});
    ASSERT_EQ(manager->Displays().size(), 1u);
    EXPECT_EQ(manager->Displays().front().display, &model);
}

TEST(PanelDisplayManager, UnregisteredDisplaysAreRefused)
{
    const auto manager = PanelDisplayManager::Create(PanelTest::TestSettings(), "");
    PlainDisplay canvas;
    manager->Add({&canvas, true});
    ModelBuilder stranger;
    // Both calls run through the same checks, each expected to throw before it draws or changes an
    // entry.
    for (const auto& call : std::vector<std::function<void()>>{[&] { manager->Redraw(stranger); },
                                                               [&] { manager->ToggleActive(stranger); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Halvorn::Error& error) {
            EXPECT_EQ(error.Message(), "Display is not managed by this instance");
        }
    }
    EXPECT_EQ(stranger.drawn, 0);
    ASSERT_EQ(manager->Displays().size(), 1u);
    EXPECT_TRUE(manager->Displays().front().active);
}

TEST(PanelDisplayManager, ModelsAreDrawnOnRequestAndWhenActive)
{
    const auto manager = PanelDisplayManager::Create(PanelTest::TestSettings(), "");
    PlainDisplay canvas;
    ModelBuilder model;
    manager->Add({&canvas, true});
    manager->Add({&model, false});

    // Neither display qualifies: the canvas is active but not a model, and the model is not
    // active.
    manager->RedrawActiveModels();
    EXPECT_EQ(canvas.drawn, 0);
    EXPECT_EQ(model.drawn, 0);
    // A direct request draws the display whatever its active flag says.
    manager->Redraw(model);
    manager->Redraw(canvas);
    EXPECT_EQ(model.drawn, 1);
    EXPECT_EQ(canvas.drawn, 1);

    // The returned entry already carries the new state, false turned into true. The toggle and the
    // call after it add one drawing between them, taking the model from 1 to 2.
    const Entry toggled = manager->ToggleActive(model);
    EXPECT_EQ(toggled.display, &model);
    EXPECT_TRUE(toggled.active);
    manager->RedrawActiveModels();
    EXPECT_EQ(model.drawn, 2);
    EXPECT_EQ(canvas.drawn, 1);
}

TEST(PanelDisplayManager, FindModelBuilderGivesTheFirstRegistered)
{
    const auto manager = PanelDisplayManager::Create(PanelTest::TestSettings(), "");
    PlainDisplay canvas;
    manager->Add({&canvas, true});
    EXPECT_EQ(manager->FindModelBuilder(), nullptr);
    ModelBuilder first, second;
    manager->Add({&first, false});
    manager->Add({&second, true});
    // Order of registration decides: the plain display is passed over, and the second builder does
    // not win by being active.
    EXPECT_EQ(manager->FindModelBuilder(), &first);
}

TEST(PanelDisplayManager, RedrawPassesThePanelsReferencePointOption)
{
    const auto manager = PanelDisplayManager::Create(PanelTest::TestSettings(), "");
    DisplayTest::RecordingArea area;
    Halvorn::Display2D display(area, PanelTest::TestSettings());
    manager->Add({&display, true});
    // Both values are tried on the same registered display, so the option must be read anew at
    // each Redraw.
    for (const bool show : {true, false}) {
        manager->panel->GetSettings().ViewOrg = show;
        manager->Redraw(display);
        EXPECT_EQ(display.GetShowMarkers(), show);
    }
}

TEST(PanelDisplayManager, ClosingCancelsTileRequestsAndCallsItsEndOnce)
{
    // The worker is declared ahead of the manager because the tile cache in the manager is built
    // on it and must go first.
    ClosedWorker worker;
    auto manager = PanelDisplayManager::Create(PanelTest::TestSettings(), "");
    // A weak pointer watches the panel without keeping it alive.
    std::weak_ptr<Platte> panel = manager->panel;
    // The session the view's end is handed lets go of its panel; another
    // session keeps its own.
    Scripting::ScriptSession session(PanelTest::TestSettings());
    // The session's handle shares ownership of the panel. Unless onEnd clears it, the panel would
    // survive the manager and the check for expiry would fail.
    session.SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(manager->panel, "P"));
    std::optional<Scripting::ScriptSession> elsewhere;
    elsewhere.emplace(PanelTest::TestSettings());
    elsewhere->SetCurrentHandle(
        std::make_shared<Scripting::Frontpanel>(std::make_shared<Platte>(PanelTest::TestSettings()), "Q"));
    int ends = 0;
    manager->onEnd = [&session, &ends] {
        ++ends;
        session.ClearCurrentFrontpanel();
    };
    auto& cache = manager->bitmapCaches.try_emplace(1u, Halvorn::DynaPDFDocPrintable(), worker).first->second;
    cache.Acquire(Halvorn::Rect<double, 0u>(Halvorn::Point<double, 0u>(0, 0), Halvorn::Point<double, 0u>(10, 10)),
                  Halvorn::Point<long, 0u>(100, 100), Halvorn::BitmapCache::Asynchronous,
                  Halvorn::BitmapCache::ScopeDetail);
    // The request is copied out of the cache so that its state can still be read after the cache
    // is gone.
    const auto request = cache.Requests().front().request;
    // The tile is being rendered: its job has started and waits for the
    // worker, which stays closed, so waiting for the tile would never return.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // State 0 means the job has not started yet. The deadline turns a job that does not start into
    // a failed assertion instead of an endless loop.
    while (request->state == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(request->state, 1);

    // The manager is destroyed while the job is still blocked, so its destructor has to cancel the
    // request, which state 3 shows, and not wait for the tile.
    manager.reset();
    EXPECT_EQ(request->state, 3);
    EXPECT_TRUE(panel.expired());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(session.CurrentFrontpanel());
    ASSERT_TRUE(elsewhere->CurrentFrontpanel());
    EXPECT_EQ(elsewhere->CurrentFrontpanel()->name, "Q");
    // The job is released last; the worker's destructor, which runs at the end of the test, needs
    // Work to be able to return.
    worker.Open();
}
