// The panel of the editing tests: an outline of 100 x 50 mm, two holes and
// a group of two holes, and an edit hook whose answer the test sets. The
// panel's saved bytes tell whether an undo restored it.
#pragma once

#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PanelTest {

struct EditingPanel : testing::Test {
    using Point = Halvorn::Point<long, 3u>;

    EditingPanel()
    {
        UseConfiguration();
        auto border = std::make_unique<Halvorn::PWCore::Border>(panel);
        border->SetSize(100000, 50000);
        border->SetThickness(2000);
        border->Update();
        outline = static_cast<Halvorn::PWCore::Border*>(panel->AppendElement(std::move(border)));
        first = panel->AppendElement(MakeHole(20000, 20000));
        second = panel->AppendElement(MakeHole(40000, 20000));
        auto made = std::make_unique<Halvorn::PWCore::Group>(panel);
        std::vector<std::unique_ptr<Halvorn::PWCore::Element>> members;
        members.push_back(MakeHole(60000, 30000));
        members.push_back(MakeHole(70000, 30000));
        made->SetMembers(std::move(members));
        made->SetUnitSystem(0);
        group = static_cast<Halvorn::PWCore::Group*>(panel->AppendElement(std::move(made)));
        for (Halvorn::PWCore::Element* e : Halvorn::PWCore::CollectElements(panel.get(), true, true))
            panel->MakeIdsUnique(*e);
        panel->EditHook = [this](Halvorn::PWCore::Element& element) {
            edited.push_back(&element);
            return hookAnswer;
        };
    }

    std::unique_ptr<Halvorn::PWCore::Hole> MakeHole(std::int32_t x, std::int32_t y, std::int32_t diameter = 3000)
    {
        auto hole = std::make_unique<Halvorn::PWCore::Hole>(panel);
        hole->SetDiameter(diameter);
        hole->SetUnitSystem(0);
        hole->SetPosition({x, y});
        hole->Update();
        return hole;
    }

    // The top-level elements in list order.
    std::vector<Halvorn::PWCore::Element*> TopLevel() const
    {
        std::vector<Halvorn::PWCore::Element*> elements;
        for (Halvorn::PWCore::Element* e = panel->GetFirstElement(); e; e = e->GetNext())
            elements.push_back(e);
        return elements;
    }

    // The panel's top-level elements each in panel-file form, in list
    // order: an undo puts every element back at its place.
    std::vector<std::vector<std::uint8_t>> Bytes() const
    {
        std::vector<std::vector<std::uint8_t>> images;
        for (Halvorn::PWCore::Element* e : TopLevel()) {
            const std::vector<Halvorn::PWCore::Element*> one{e};
            images.push_back(Halvorn::PWCore::SaveElementsToMemory(&one, *panel, true, false));
        }
        return images;
    }

    // The place and angle of every element of the panel in list order,
    // groups with their box corners and member records.
    std::string Places() const
    {
        std::string out;
        const auto point = [&](const Point& p) { out += std::to_string(p.x) + "," + std::to_string(p.y) + " "; };
        for (const Halvorn::PWCore::Element* e : Halvorn::PWCore::CollectElements(panel.get(), false, true)) {
            point(e->GetPosition());
            out += std::to_string(e->GetAngle()) + " ";
            if (const auto* g = dynamic_cast<const Halvorn::PWCore::Group*>(e)) {
                out += "[";
                point(g->GetCornerA());
                point(g->GetCornerB());
                for (const Halvorn::PWCore::MemberRecord& record : g->GetRecords()) {
                    point(record.position);
                    out += std::to_string(record.angle) + " ";
                }
                out += "] ";
            }
        }
        return out;
    }

    std::shared_ptr<Halvorn::PWCore::Platte> panel = MakePanel();
    Halvorn::PWCore::Border* outline = nullptr;
    Halvorn::PWCore::Element* first = nullptr;
    Halvorn::PWCore::Element* second = nullptr;
    Halvorn::PWCore::Group* group = nullptr;
    std::int32_t hookAnswer = 1;
    std::vector<Halvorn::PWCore::Element*> edited;
};

} // namespace PanelTest
