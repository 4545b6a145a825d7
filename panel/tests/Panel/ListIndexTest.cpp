// The panel's index of each listed element's predecessor against a walk of
// the list, after every step of seeded runs of the edits that change the
// list: appending, inserting at a place or after an element, deleting,
// grouping, ungrouping, undo and redo.
#include "EditingPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

struct ListIndex : PanelTest::EditingPanel {
    // What the index says against the walk; empty when both agree. Every
    // element the list held at some time and holds no more must be out of
    // the index (only its address is compared: it may be gone).
    std::string Disagreement()
    {
        const Element* before = nullptr;
        std::size_t place = 0;
        const std::vector<Element*> walked = TopLevel();
        for (const Element* e : walked) {
            if (!panel->IsListed(e))
                return "element " + std::to_string(place) + " is not indexed";
            if (panel->GetPrevious(e) != before)
                return "element " + std::to_string(place) + " has the wrong predecessor";
            before = e;
            ++place;
        }
        const std::set<const Element*> current(walked.begin(), walked.end());
        for (const Element* e : everListed)
            if (!current.contains(e) && panel->IsListed(e))
                return "an element out of the list is still indexed";
        everListed.insert(walked.begin(), walked.end());
        return {};
    }

    // A few of the top-level elements other than the outline, picked by the
    // generator.
    std::vector<Element*> Pick(std::mt19937& random, std::size_t most)
    {
        std::vector<Element*> candidates;
        for (Element* e : TopLevel())
            if (e != outline)
                candidates.push_back(e);
        std::shuffle(candidates.begin(), candidates.end(), random);
        candidates.resize(std::min(candidates.size(), std::uniform_int_distribution<std::size_t>(1, most)(random)));
        return candidates;
    }

    // Every element the list has held.
    std::set<const Element*> everListed;
};

TEST_F(ListIndex, AgreesWithAWalkOfTheListAfterEveryEdit)
{
    for (const unsigned seed : {3u, 17u, 2024u, 65537u}) {
        std::mt19937 random(seed);
        std::int32_t x = 11000;
        for (int step = 0; step < 300; ++step) {
            const std::vector<Element*> listed = TopLevel();
            const int action = std::uniform_int_distribution<int>(0, 7)(random);
            std::string did;
            switch (action) {
            case 0:
                panel->AppendElement(MakeHole(x += 700, 13000));
                did = "append";
                break;
            case 1: {
                const std::size_t place = std::uniform_int_distribution<std::size_t>(0, listed.size() + 1)(random);
                panel->InsertElementAt(MakeHole(x += 700, 17000), place);
                did = "insert at " + std::to_string(place);
                break;
            }
            case 2: {
                Element* after = listed[std::uniform_int_distribution<std::size_t>(0, listed.size() - 1)(random)];
                panel->InsertElementAt(MakeHole(x += 700, 19000), 0, after);
                did = "insert after";
                break;
            }
            case 3:
                panel->SetSelection(Pick(random, 3));
                panel->DeleteSelection();
                did = "delete";
                break;
            case 4:
                panel->SetSelection(Pick(random, 4));
                panel->GroupSelection(std::uniform_int_distribution<int>(0, 1)(random) == 1);
                did = "group";
                break;
            case 5:
                panel->SetSelection(Pick(random, 2));
                panel->UngroupSelection();
                did = "ungroup";
                break;
            case 6:
                panel->Undo();
                did = "undo";
                break;
            default:
                panel->Redo();
                did = "redo";
                break;
            }
            ASSERT_EQ(Disagreement(), "") << "seed " << seed << ", step " << step << ": " << did;
        }
        while (panel->GetUndoCount() > 0) {
            panel->Undo();
            ASSERT_EQ(Disagreement(), "") << "seed " << seed << ", undoing all";
        }
    }
}

} // namespace
