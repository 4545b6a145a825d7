/*
 * Turns what a loaded panel reports about itself into numbered hints.
 */
#include "Canvas/CanvasLoadHints.h"

#include "Other/UserNotices.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Platte.h"

namespace {

constexpr std::int32_t CorrectedTextEngravingsHint = 10005;
constexpr std::int32_t DifferingContourPreviewHint = 10009;

} // namespace

void ShowLoadHints(const Halvorn::PWCore::Platte& panel)
{
    if (panel.HasCorrectedTextEngravings())
        ShowHintMessage(panel.GetProgramSettings(), CorrectedTextEngravingsHint, false, nullptr);
}

void ShowAdministratorLoadHints(const Halvorn::PWCore::Platte& panel)
{
    const hvnContourFiles& files = panel.GetContourFiles();
    for (std::int32_t i = 0; i < files.GetCount(); ++i) {
        // Files that are not contours come out of the cast as null and are passed over.
        const auto* contour = dynamic_cast<const hvnContour*>(files.GetFile(i));
        if (contour != nullptr && contour->PreviewDiffers() != 0) {
            ShowHintMessage(panel.GetProgramSettings(), DifferingContourPreviewHint, true, nullptr);
            // One differing contour is enough, so the hint appears at most once per call.
            return;
        }
    }
}
