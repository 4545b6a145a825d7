// Pasting clipboard images: the memory form of copied elements pasted into
// a panel, moved away from equal elements, in one undo step.
#include "EditingPanel.h"
#include "LogRecorder.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/LoadError.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

using Image = std::vector<std::uint8_t>;

struct Clipboard : PanelTest::EditingPanel {
    // The clipboard image of the elements (the whole panel for none), as
    // the canvas makes it.
    Image Copy(const std::vector<Element*>& elements)
    {
        panel->SetSelection(elements);
        if (elements.empty())
            panel->ClearSelection(0);
        Image image(static_cast<std::size_t>(panel->GetSaveSize()));
        image.resize(panel->SaveToMemory(image.data(), image.size(), nullptr, false) + 8);
        panel->ClearSelection(0);
        return image;
    }

    // Pastes the image; the two flags.
    std::pair<bool, bool> Paste(const Image& image)
    {
        bool help = true, skipped = true;
        panel->PasteClipboard(image.data(), image.size(), nullptr, help, skipped);
        return {help, skipped};
    }
};

} // namespace

TEST_F(Clipboard, PastesLandTenMillimetresFromTheirEquals)
{
    // A copied hole at (20, 20) mm pasted twice into its own panel: the first
    // paste meets the hole and lands at (30, 30), the second meets the hole
    // and then the first paste and lands at (40, 40).
    const Image image = Copy({first});
    std::size_t count = TopLevel().size();
    for (const long expected : {30000L, 40000L}) {
        const std::int32_t steps = panel->GetUndoCount();
        EXPECT_EQ(Paste(image), std::make_pair(false, false));
        ASSERT_EQ(TopLevel().size(), ++count);
        Element* pasted = TopLevel().back();
        EXPECT_EQ(pasted->GetPosition(), Point(expected, expected));
        EXPECT_EQ(pasted->GetType(), ElementTypeNumber::Hole);
        EXPECT_NE(pasted->GetId(), first->GetId());
        EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{pasted}));
        EXPECT_EQ(panel->GetUndoCount(), steps + 1);
        EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Pasted);
    }
    panel->Undo();
    panel->Undo();
    EXPECT_EQ(TopLevel().size(), count - 2);
}

TEST_F(Clipboard, APasteMeetsAnEqualWithinTheToleranceWhereverItLies)
{
    // The hole copied at base is pasted after the hole on the panel moved
    // away from base by minus offset: a copy within 10 micrometres of it is
    // equal and moves on by 10 mm, one farther stays where it was copied.
    // The places lie on both sides of zero and of each other in x and y.
    const struct {
        long baseX, baseY, dx, dy;
        bool equal;
    } cases[] = {
        {-1, 5, 10, 0, true},    {-1, 5, 11, 0, false},    {21, -12, 7, 7, true},     {21, -12, 8, 7, false},
        {-22, -33, -6, 8, true}, {-22, -33, 0, -10, true}, {-22, -33, 0, -11, false}, {5003, 7011, -9, -4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.baseX << ", " << c.baseY << " + " << c.dx << ", " << c.dy);
        first->SetPosition(Point(c.baseX, c.baseY));
        const Image image = Copy({first});
        first->SetPosition(Point(c.baseX - c.dx, c.baseY - c.dy));
        Paste(image);
        Element* pasted = TopLevel().back();
        const long away = c.equal ? 10000 : 0;
        EXPECT_EQ(pasted->GetPosition(), Point(c.baseX + away, c.baseY + away));
        panel->Undo();
    }
}

TEST_F(Clipboard, AWholePanelPastesAllButTheOutlineAndHelpElementsAreTold)
{
    first->SetFlags(ElementFlags::HelpElement, ElementFlags::HelpElement);
    const Image whole = Copy({});
    const std::size_t count = TopLevel().size();
    EXPECT_EQ(Paste(whole), std::make_pair(true, false));
    // Everything but the outline once more: two holes and the group.
    EXPECT_EQ(TopLevel().size(), count + 3);
    EXPECT_EQ(panel->GetBorder(), outline);

    // An image of the outline alone pastes nothing and makes no step.
    const auto other = PanelTest::MakePanel();
    other->AppendElement(std::make_unique<Border>(other));
    Image outlineImage(static_cast<std::size_t>(other->GetSaveSize()));
    outlineImage.resize(other->SaveToMemory(outlineImage.data(), outlineImage.size(), nullptr, false) + 8);
    const std::int32_t steps = panel->GetUndoCount();
    const std::size_t now = TopLevel().size();
    Paste(outlineImage);
    EXPECT_EQ(TopLevel().size(), now);
    EXPECT_EQ(panel->GetUndoCount(), steps);
}

TEST_F(Clipboard, NoImageOrBadDataChangesNothing)
{
    const std::size_t count = TopLevel().size();
    const std::int32_t steps = panel->GetUndoCount();
    {
        PanelTest::LogRecorder log;
        bool help = true, skipped = true;
        panel->PasteClipboard(nullptr, 0, nullptr, help, skipped);
        EXPECT_FALSE(help);
        EXPECT_FALSE(skipped);
        const std::vector<wxString> warnings = log.At(wxLOG_Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], wxString::FromUTF8("Die Daten in der Zwischenablage sind ungültig."));
    }
    // Two holes whose second record is cut short: the first one read is
    // destroyed (the leak check would tell), nothing is inserted.
    Image image = Copy({first, second});
    image.resize(image.size() - 14);
    panel->SelectElement(first, false, true, false);
    EXPECT_THROW(Paste(image), TLoadError);
    EXPECT_EQ(TopLevel().size(), count);
    EXPECT_EQ(panel->GetUndoCount(), steps);
    EXPECT_EQ(panel->GetSelectionCount(), 0);
}
