// The releases of model builders off the GUI thread: each owner keeps and
// joins its own.
#include "View3D/DeferredRelease.h"

#include "Model3D/Model3dBuilder.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>

using Halvorn::PWCore::DeferredRelease;
using Halvorn::PWCore::Model3dBuilder;

namespace {

std::shared_ptr<Model3dBuilder> IdleBuilder()
{
    // The caller gets the only strong reference, so once it is moved on, a weak pointer shows
    // exactly when the builder is destroyed.
    return std::make_shared<Model3dBuilder>(PanelTest::TestSettings(), nullptr, nullptr, false);
}

} // namespace

TEST(DeferredReleaseTest, EachOwnerKeepsAndJoinsItsOwnReleases)
{
    DeferredRelease first;
    DeferredRelease second;
    std::weak_ptr<Model3dBuilder> firstBuilder, secondBuilder;
    {
        auto builder = IdleBuilder();
        firstBuilder = builder;
        // Moving leaves no strong reference in the test; a copy kept here would stop expired()
        // from ever becoming true.
        first.HandOver(std::move(builder));
        first.StartLast();
    }
    {
        auto builder = IdleBuilder();
        secondBuilder = builder;
        second.HandOver(std::move(builder));
        second.StartLast();
    }
    // A started release counts as pending until it is joined, even if its work has already
    // finished.
    EXPECT_EQ(first.Pending(), 1u);
    EXPECT_EQ(second.Pending(), 1u);

    first.JoinAll();
    EXPECT_EQ(first.Pending(), 0u);
    EXPECT_TRUE(firstBuilder.expired());
    // Joining the first owner must leave the second one's count alone, which a list shared between
    // them would not.
    EXPECT_EQ(second.Pending(), 1u);

    second.JoinAll();
    EXPECT_EQ(second.Pending(), 0u);
    EXPECT_TRUE(secondBuilder.expired());
}

TEST(DeferredReleaseTest, AReleaseNeverStartedIsDroppedWhenItsOwnerEnds)
{
    std::weak_ptr<Model3dBuilder> kept;
    {
        DeferredRelease releases;
        auto builder = IdleBuilder();
        kept = builder;
        // StartLast is deliberately not called, so only the owner's destructor can let go of the
        // builder.
        releases.HandOver(std::move(builder));
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
}
