// The pocket depth prompt's state.
#include "dlgOther/Tools/PlanePresetPresenter.h"

#include "Other/LengthUnits.h"

#include <cmath>

#include <wx/intl.h>

namespace Halvorn::PWGui {

// Keeps a pocket depth in the user's unit and judges it against the panel thickness in
// micrometres. The constructor collects the offered units before anything reads one by index, then
// checks the starting depth of 0. SetDepth runs the check again, while SetUnit only converts.
// Views hold no copy of the rules: they read status, message and validity after a notification.
PlanePresetPresenter::PlanePresetPresenter(std::int32_t thickness, int unitIndex)
{
    for (const auto& [unit, info] : GetUnitTable())
        if (unit != UnitPoint)
            units_.push_back(unit);
    thickness_ = thickness;
    depth_ = 0;
    unitIndex_ = unitIndex >= 0 && unitIndex < static_cast<int>(units_.size()) ? unitIndex : 0;
    ApplyUnitSettings(unitIndex != 0);
    Validate(true);
}

void PlanePresetPresenter::ApplyUnitSettings(bool inch)
{
    digits_ = inch ? 4 : 2;
    increment_ = inch ? -0.01 : -0.5;
}

std::vector<wxString> PlanePresetPresenter::GetUnitNames() const
{
    std::vector<wxString> names;
    for (const std::int32_t unit : units_)
        names.push_back(wxGetTranslation(GetUnitInfo(unit).name));
    return names;
}

void PlanePresetPresenter::SetUnit(int index)
{
    if (index < 0 || index >= static_cast<int>(units_.size()))
        return;
    // The conversion needs the old unit, so it runs before unitIndex_ moves: 25.4 millimetres
    // become 1 inch.
    depth_ = ConvertUnit(units_[unitIndex_], units_[index], depth_);
    unitIndex_ = index;
    ApplyUnitSettings(units_[index] == UnitInch);
    Notify("set");
}

void PlanePresetPresenter::SetDepth(double depth)
{
    depth_ = depth;
    // A refused depth has told its views already.
    if (Validate(false))
        Notify("update");
}

std::int64_t PlanePresetPresenter::GetDepthMicrons() const
{
    // 2.5 mm gives 2500. The negated comparisons below are also true for NaN, which therefore ends
    // as INT32_MIN and never reaches the integer cast.
    const double micrometres = std::trunc(ToMillimeters(units_[unitIndex_], depth_) * 1000.0);
    // Held within what a pocket's depth can carry.
    if (!(micrometres > -2147483648.0))
        return INT32_MIN;
    if (!(micrometres < 2147483647.0))
        return INT32_MAX;
    return static_cast<std::int64_t>(micrometres);
}

bool PlanePresetPresenter::Validate(bool initial)
{
    if (depth_ > 0) {
        // Equality already warns: 3 mm in a panel of 3000 micrometres compares 3000 < 3000, which
        // is false.
        if (GetDepthMicrons() < thickness_) {
            status_ = 0;
            message_.clear();
        } else {
            status_ = 1;
            message_ = wxGetTranslation(wxString::FromUTF8(
                "Warnung: Die Tiefe ist größer oder genau so groß\nwie die Dicke des Materials.\nSomit ist die "
                "Planfläche ein (teurer) Durchbruch."));
        }
        valid_ = true;
        return true;
    }
    valid_ = false;
    status_ = 2;
    message_ = wxGetTranslation(wxString::FromUTF8("Fehler: Die Tiefe muss größer sein als 0."));
    Notify(initial ? "set" : "update");
    return false;
}

} // namespace Halvorn::PWGui
