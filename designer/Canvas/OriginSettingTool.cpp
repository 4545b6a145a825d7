/*
 * Moves the panel's origin by a click, the coordinate dialog or a keypad digit. Each route that
 * sets an origin then calls SelectTool(0, 0), so the tool works once per choice; a refusal or a
 * cancelled dialog does neither.
 */
#include "Canvas/OriginSettingTool.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Tools/EditKoordDlg.h"

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <wx/intl.h>

namespace {

using Pt = Halvorn::Point<long, 3u>;

Pt Sum(const Pt& a, const Pt& b)
{
    return {static_cast<std::int32_t>(a.x + b.x), static_cast<std::int32_t>(a.y + b.y)};
}

Pt Difference(const Pt& a, const Pt& b)
{
    return {static_cast<std::int32_t>(a.x - b.x), static_cast<std::int32_t>(a.y - b.y)};
}

} // namespace

void OriginSettingTool::Press(const wxMouseEvent&)
{
    if (canvas_.RefuseMissingSnapPoint())
        return;
    if (canvas_.TypesFromSnapPoint()) {
        // The origin's dialog shows absolute positions, from the snap point.
        PlaceAt(&canvas_.GetSnapPoint());
        return;
    }
    canvas_.SetOrigin(canvas_.IsCaptureActive() ? canvas_.GetSnapPoint() : canvas_.GetGridSnappedPosition());
    canvas_.SelectTool(0, 0);
}

void OriginSettingTool::PlaceAt(const Pt* point)
{
    // With the origin at (100, 0) and no point, the position starts as (200, 0); if it comes back
    // as (250, 0), the new origin is (150, 0).
    const Pt origin = canvas_.GetPanel()->GetSettings().Origin;
    // The dialog shows absolute positions: AskPosition takes the origin off
    // what it is given.
    Pt position = Sum(point != nullptr ? *point : origin, origin);
    if (!canvas_.AskPosition(hvnEditKoordDlg::SetOrigin, position, nullptr, nullptr))
        return;
    canvas_.SetOrigin(Difference(position, origin));
    canvas_.SelectTool(0, 0);
}

bool OriginSettingTool::TakeKeypadDigit(int digit)
{
    const Halvorn::PWCore::Element* outline = canvas_.GetPanel()->GetFirstElement();
    // Without an element there is no size to find a corner from; the digit still counts as taken
    // and the origin stays.
    if (outline == nullptr)
        return true;
    const Pt size = outline->GetSize();
    canvas_.SetOrigin(hvnCanvasPlatte::KeypadOrigin(digit, size.x, size.y));
    canvas_.SelectTool(0, 0);
    return true;
}

wxString OriginSettingTool::Hint() const
{
    return wxGetTranslation(
        wxString::FromUTF8("Neuen Nullpunkt festlegen (M: Manuell, Ziffer Zehnerblock: entsprechende Ecke)"));
}
