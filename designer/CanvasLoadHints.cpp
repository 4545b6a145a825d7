/*
 * Reads one flag of the loaded panel and raises a single fixed hint when it is set.
 */
#include "CanvasLoadHints.h"

#include "Other/Hooks.h"
#include "Panel/Platte.h"

namespace {

constexpr std::int32_t CorrectedTextEngravingsHint = 10005;

} // namespace

void ShowLoadHints(const Halvorn::PWCore::Platte& panel)
{
    if (panel.HasCorrectedTextEngravings())
        ShowHintMessage(CorrectedTextEngravingsHint, false, nullptr);
}
