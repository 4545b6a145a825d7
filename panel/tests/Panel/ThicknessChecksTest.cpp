// Thickness and material checks: the trial override always restored, the
// tool-change step only when elements complain, and fine engravings on
// coated material milled afterwards in the same undo step as the outline
// edit.
#include "CheckedElement.h"
#include "EditingPanel.h"

#include "Panel/Elements/GravurItem.h"
#include "Panel/PanelOverride.h"
#include "Panel/UndoStep.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

struct ThicknessChecks : PanelTest::EditingPanel {};

// An element whose validation fails with an error.
class ThrowingElement : public PanelTest::TestElement {
public:
    using TestElement::TestElement;
    MessageList DoValidate(const ToolTable&, bool) override { throw Halvorn::Error("validation failed"); }
};

// The first call ends normally and the second by an exception from the element, so the restoring
// has to happen on both ways out. If it did not, the panel would go on with the trial thickness of
// 3000 instead of its own 2000.
TEST_F(ThicknessChecks, TrialThicknessIsRestoredAlsoAfterAnError)
{
    panel->ValidateWithThickness(3000, false);
    EXPECT_EQ(panel->GetTrialOverride().Kind, PanelOverride::KindNone);
    panel->AppendElement(std::make_unique<ThrowingElement>(panel));
    EXPECT_THROW(panel->ValidateWithThickness(3000, false), Halvorn::Error);
    EXPECT_EQ(panel->GetThickness(), 2000);
    EXPECT_EQ(panel->GetTrialOverride().Kind, PanelOverride::KindNone);
}

TEST_F(ThicknessChecks, ToolChangeStepOnlyWhenElementsComplain)
{
    EXPECT_FALSE(panel->CheckThicknessChange(2000));
    EXPECT_EQ(panel->GetUndoCount(), 0);
    auto checked = std::make_unique<PanelTest::CheckedElement>(panel);
    checked->raise = {5};
    checked->SetToolDiameter(3000);
    Element* complaining = panel->AppendElement(std::move(checked));
    // The step records the tool diameters as they are at this moment, so the check has to run
    // before the tools are changed. Here 3000 is recorded, the test then sets 1000, and undoing
    // brings 3000 back. The result tells the caller whether such a step was added.
    EXPECT_TRUE(panel->CheckThicknessChange(2000));
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::ToolChanged);
    complaining->SetToolDiameter(1000);
    panel->Undo();
    EXPECT_EQ(complaining->GetToolDiameter(), 3000);
}

// The complaining element is reported once the override names a material, and a thickness of 0
// silences it again although the override is still set.
TEST_F(ThicknessChecks, MaterialChangeNeedsThicknessAndOverride)
{
    EXPECT_TRUE(panel->ValidateMaterialChange().empty());
    auto checked = std::make_unique<PanelTest::CheckedElement>(panel);
    checked->raise = {5};
    panel->AppendElement(std::move(checked));
    panel->GetTrialOverride().Kind = PanelOverride::KindMaterial;
    EXPECT_EQ(panel->ValidateMaterialChange().size(), 1u);
    outline->SetThickness(0);
    EXPECT_TRUE(panel->ValidateMaterialChange().empty());
}

TEST_F(ThicknessChecks, CoatedMaterialMillsFineEngravingsAfterwardsInTheSameStep)
{
    auto fine = std::make_unique<GravurItem>(panel);
    fine->SetPosition({50000, 10000});
    fine->SetToolDiameter(300);
    fine->Update();
    Element* engraving = panel->AppendElement(std::move(fine));
    // With material 1 there is nothing to do, so the call answers false and the engraving keeps
    // its flags. The edit below switches to material 2, which counts as coated.
    EXPECT_FALSE(panel->SetMillAfterwardsForCoating(true));
    const auto before = Bytes();
    // Stands in for the edit dialog: it changes the outline and returns 1 so that the edit is
    // taken over. The engraving is not touched here; its flag comes from EditElement(), which is
    // why a single Undo() has to take back both.
    panel->EditHook = [this](Element&) {
        outline->SetMaterial(2);
        outline->Update();
        return 1;
    };
    panel->EditElement(outline, true);
    EXPECT_EQ(outline->GetMaterial(), 2);
    EXPECT_TRUE(engraving->GetFlags() & ElementFlags::MillAfterwards);
    EXPECT_EQ(panel->GetUndoCount(), 1);
    panel->Undo();
    EXPECT_EQ(outline->GetMaterial(), 1);
    EXPECT_FALSE(engraving->GetFlags() & ElementFlags::MillAfterwards);
    EXPECT_TRUE(Bytes() == before);
}

} // namespace
