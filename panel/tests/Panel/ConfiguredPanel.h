// A panel of the panel document tests over their configuration folder, and
// the outline they give it.
#pragma once

#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace PanelTest {

struct ConfiguredPanel : testing::Test {
    ConfiguredPanel() { UseConfiguration(); }

    // An outline of the size in micrometres, 2 mm thick, appended to the
    // panel.
    Halvorn::PWCore::Border* AddOutline(std::int32_t width, std::int32_t height)
    {
        auto border = std::make_unique<Halvorn::PWCore::Border>(panel);
        border->SetSize(width, height);
        border->SetThickness(2000);
        border->Update();
        return static_cast<Halvorn::PWCore::Border*>(panel->AppendElement(std::move(border)));
    }

    std::shared_ptr<Halvorn::PWCore::Platte> panel = MakePanel();
};

} // namespace PanelTest
