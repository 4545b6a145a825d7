// The panel the design program's tests start from: an outline of
// 100 x 50 mm, 2 mm thick, with round holes.
#pragma once

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace TestSupport {

// A panel of 100 x 50 mm, 2 mm thick, with holes at the positions
// (micrometres), its extents up to date, on the settings record (the test
// program's unless given).
inline std::shared_ptr<Halvorn::PWCore::Platte> PanelWithHoles(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& holes,
    const GlobalSettingsRecord& settings = PanelTest::TestSettings())
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(settings);
    auto* outline =
        static_cast<Halvorn::PWCore::Border*>(panel->AppendElement(std::make_unique<Halvorn::PWCore::Border>(panel)));
    outline->SetSize(100000, 50000);
    outline->SetThickness(2000);
    outline->Update();
    for (const auto& [x, y] : holes) {
        Halvorn::PWCore::Element* hole = panel->AppendElement(std::make_unique<Halvorn::PWCore::Hole>(panel));
        hole->SetPosition({x, y});
        hole->Update();
    }
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

// The positions of count holes in rows of 30, 2 mm apart, from (20, 15) mm:
// a panel that keeps a 3D export computing for some seconds at 60.
inline std::vector<std::pair<std::int32_t, std::int32_t>> HoleRows(int count)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> holes;
    for (int i = 0; i < count; ++i)
        holes.emplace_back(20000 + (i % 30) * 2000, 15000 + (i / 30) * 2000);
    return holes;
}

} // namespace TestSupport
