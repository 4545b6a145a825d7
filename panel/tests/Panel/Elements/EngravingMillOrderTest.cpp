// How a new engraving takes the panel's order of milling engravings and a
// copy its source's, for each kind of engraving.
#include "EngravingPanel.h"
#include "TextFonts.h"

#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Halvorn::PWCore;

namespace {

// On coated material (2) a panel without engravings mills them after the
// coating, on printable material (1) before: a new engraving is marked so,
// a copy of a marked one on the printable panel keeps its source's mark.
TEST(EngravingMillOrder, NewEngravingsTakeThePanelsOrderAndCopiesTheirSources)
{
    PanelTest::UseTextFonts();
    const std::shared_ptr<Platte> coated = PanelTest::EngravingPanel(2, 1);
    const std::shared_ptr<Platte> printable = PanelTest::EngravingPanel(1, 1);
    ASSERT_TRUE(coated->IsMilledAfterCoating());
    ASSERT_FALSE(printable->IsMilledAfterCoating());
    const struct {
        const char* kind;
        std::function<std::unique_ptr<Element>(const std::shared_ptr<Platte>&)> make;
    } kinds[] = {
        {"HPGL", [](const std::shared_ptr<Platte>& panel) { return std::make_unique<HPGLGravur>(panel); }},
        {"shape", [](const std::shared_ptr<Platte>& panel) { return std::make_unique<GravurItem>(panel); }},
        {"text", [](const std::shared_ptr<Platte>& panel) { return std::make_unique<TextGravur>(panel); }},
    };
    for (const auto& k : kinds) {
        try {
            const std::unique_ptr<Element> after = k.make(coated);
            const std::unique_ptr<Element> before = k.make(printable);
            EXPECT_NE(after->GetFlags() & ElementFlags::MillAfterwards, 0) << k.kind;
            EXPECT_EQ(before->GetFlags() & ElementFlags::MillAfterwards, 0) << k.kind;
            EXPECT_NE(CreateElementCopy(*after, printable)->GetFlags() & ElementFlags::MillAfterwards, 0) << k.kind;
        } catch (const Halvorn::Goof& error) {
            ADD_FAILURE() << k.kind << ": " << Halvorn::JoinTexts(error, "\n");
        }
    }
}

} // namespace
