// The panel of the milled-element tests: its tool table is the one every
// panel of the test program uses (the tool file that MilledPanel.cpp writes
// before the first test): a 3 mm and a 2 mm cutter reaching 30 mm and a 1 mm
// cutter reaching 1 mm, in that order.
#pragma once

#include "CheckedElement.h"
#include "TestElement.h"

#include "IO/ToolTable.h"
#include "Panel/Platte.h"

#include <memory>
#include <utility>
#include <vector>

namespace PanelTest {

// A panel of the thickness (micrometres) without outline.
inline std::shared_ptr<Halvorn::PWCore::Platte> MilledPanel(std::int32_t thickness = 2000)
{
    std::shared_ptr<Halvorn::PWCore::Platte> panel = MakePanel();
    panel->SetDefaultThickness(thickness);
    return panel;
}

// The numbers of the element's messages after a committed validation with
// the tools.
inline std::vector<std::uint32_t> Validated(Halvorn::PWCore::Element& element, const Halvorn::PWCore::ToolTable& tools)
{
    return MessageNumbers(element.Validate(tools, true, false), element.GetMessageDefs());
}

} // namespace PanelTest
