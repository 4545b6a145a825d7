// The panel of the message tests: no outline, holes of 3 mm at (10, 10),
// (90, 40) and (50, 25) mm, a group of two holes, and a hole whose edge
// machining is deeper than the panel; messages about them with the severity
// the test gives.
#pragma once

#include "IO/ToolTable.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/MessageDef.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include <array>
#include <memory>
#include <vector>

namespace TestSupport {

struct MessagePanel {
    using Element = Halvorn::PWCore::Element;

    MessagePanel()
    {
        left = panel->AppendElement(MakeHole(10000, 10000));
        right = panel->AppendElement(MakeHole(90000, 40000));
        middle = panel->AppendElement(MakeHole(50000, 25000));
        auto made = std::make_unique<Halvorn::PWCore::Group>(panel);
        std::vector<std::unique_ptr<Element>> members;
        members.push_back(MakeHole(20000, 40000));
        members.push_back(MakeHole(30000, 40000));
        made->SetMembers(std::move(members));
        made->SetUnitSystem(0);
        group = panel->AppendElement(std::move(made));
        bevelled = panel->AppendElement(MakeHole(70000, 10000));
        for (Element* e : Halvorn::PWCore::CollectElements(panel.get(), true, true))
            panel->MakeIdsUnique(*e);
    }

    std::unique_ptr<Halvorn::PWCore::Hole> MakeHole(int x, int y)
    {
        auto hole = std::make_unique<Halvorn::PWCore::Hole>(panel);
        hole->SetDiameter(3000);
        hole->SetUnitSystem(0);
        hole->SetPosition({x, y});
        hole->Update();
        return hole;
    }

    // A message about the elements (the first is the one the message is
    // about) of severity 0 to 4.
    Halvorn::PWCore::ElementMessage About(std::vector<const Element*> elements, std::int32_t severity,
                                          const wxString& text) const
    {
        std::vector<std::uint32_t> ids;
        for (const Element* e : elements)
            ids.push_back(e->GetId());
        return {panel, ids, {}, &Definitions[static_cast<std::size_t>(severity)], text};
    }

    // The messages of the edge machining of the bevelled hole, which is as
    // deep as four panels.
    Halvorn::PWCore::MessageList EdgeMachiningMessages() const
    {
        bevelled->GetBevel()->SetFrontShape(45);
        bevelled->GetBevel()->SetFrontDepth(10000);
        bevelled->Update();
        Halvorn::PWCore::MessageList messages = bevelled->Validate(Halvorn::PWCore::ToolTable(), false, false);
        const Halvorn::PWCore::MessageDefs& edge = Halvorn::PWCore::BevelMessageDefs();
        messages.RemoveIf([&](const Halvorn::PWCore::ElementMessage& m) {
            return m.def < edge.data() || m.def >= edge.data() + edge.size();
        });
        return messages;
    }

    static inline const std::array<Halvorn::PWCore::MessageDef, 5> Definitions = {
        {{0, L"info"}, {1, L"undrawable"}, {2, L"warning"}, {3, L"error"}, {4, L"critical"}}};

    std::shared_ptr<Halvorn::PWCore::Platte> panel =
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Element* left = nullptr;
    Element* right = nullptr;
    Element* middle = nullptr;
    Element* group = nullptr;
    Element* bevelled = nullptr;
};

} // namespace TestSupport
