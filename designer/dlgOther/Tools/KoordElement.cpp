// The coordinate option memory: its recompute, its writes and its
// descriptors.
#include "dlgOther/Tools/KoordElement.h"

#include "Geometry/Point.h"
#include "Panel/Model/PropertyInfo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Halvorn::PWCore::PropertyInfo;
namespace Kind = Halvorn::PWCore::PropertyKind;

namespace {

// Conversions back to 32-bit coordinates, angles and shares in this file end here, so rounding and
// the range limit are decided in one place.
std::int32_t Round32(double v)
{
    return Halvorn::Detail::RoundToInt32(v);
}

// a + b or a - b of 32-bit coordinates, saturated.
std::int32_t Sum32(long a, long b)
{
    // Adding as doubles matters where long has 32 bits: 2000000000 + 2000000000 would overflow
    // there, while the double sum is exact and is limited only by Round32.
    return Round32(static_cast<double>(a) + static_cast<double>(b));
}

std::int32_t Difference32(long a, long b)
{
    return Round32(static_cast<double>(a) - static_cast<double>(b));
}

// The polar form of (vx, vy); the angle keeps its value at length 0.
void PolarForm(double vx, double vy, bool negative, std::int32_t& length, std::int32_t& angle)
{
    // The vector arrives in micrometres and is worked on in thousands of them; the factor 1000 at
    // the end restores the unit.
    const double x = vx / 1000.0;
    const double y = vy / 1000.0;
    double r = std::sqrt(x * x + y * y);
    double alpha = 0.0;
    // The zero vector must not reach the division by r.
    if (r >= 0.001) {
        // Rounding can push y / r just past 1, where asin would yield NaN.
        alpha = std::asin(std::clamp(y / r, -1.0, 1.0));
        // asin covers only the right half plane, so a vector with negative x is reflected: (-1000,
        // 1000) gives 45, then 180 - 45 = 135 degrees; (-1000, -1000) gives -135.
        if (vx < 0)
            alpha = vy >= 0 ? std::numbers::pi - alpha : -std::numbers::pi - alpha;
    }
    double degrees = alpha * (180.0 / std::numbers::pi);
    // The same vector expressed with a negative length: (-1000, 0) has r = 1 and 180 degrees,
    // which becomes r = -1 and 360 degrees, brought back to 0 below.
    if (negative) {
        degrees += 180.0;
        r = -r;
    }
    if (degrees > 180.0)
        degrees -= 360.0;
    length = Round32(r * 1000.0);
    // Tests the rounded length, so a direction is stored only together with a length that is not
    // 0.
    if (length != 0)
        angle = Round32(degrees * 1000.0);
}

// The vector of a polar pair.
TKoordElement::Position PolarVector(std::int32_t angle, std::int32_t length)
{
    // A negative length points the opposite way: angle 0 with length -1000 gives (-1000, 0), the
    // pair from which PolarForm recovers -1000 and 0 when its negative flag is set.
    const double theta = angle / 1000.0 * std::numbers::pi / 180.0;
    const double l = length / 1000.0;
    return {Round32(std::cos(theta) * l * 1000.0), Round32(std::sin(theta) * l * 1000.0)};
}

TKoordElement::Position Add(const TKoordElement::Position& a, const TKoordElement::Position& b)
{
    return {Sum32(a.x, b.x), Sum32(a.y, b.y)};
}

// v percent (thousandths) of the axis.
std::int32_t Share(std::int32_t v, long axis)
{
    // 100000 is the whole axis: v = 50000 on an axis of 2000 gives 1000.
    return Round32(v / 100000.0 * static_cast<double>(axis));
}

} // namespace

TKoordElement::TKoordElement() : Element(0, std::weak_ptr<Halvorn::PWCore::ElementPanel>())
{
}

TKoordElement::~TKoordElement() = default;

// Brings the cached forms in line with P and R. SetPosition and SetReference do not do this, so it
// has to run after them before GetProperty or a relative write relies on the cached values.
void TKoordElement::Update()
{
    const Position p = GetPosition();
    // Must come before the second PolarForm call, which reads offset_.
    offset_ = {Difference32(p.x, reference_.x), Difference32(p.y, reference_.y)};
    PolarForm(static_cast<double>(p.x), static_cast<double>(p.y), negativeLength_, length_, angle_);
    PolarForm(static_cast<double>(offset_.x), static_cast<double>(offset_.y), negativeOffset_, diffLength_, diffAngle_);
    // With P.x = 1500 and R.x = 1000 the share is 150000, that is 150 percent.
    scaleX_ = reference_.x != 0 ? Round32(static_cast<double>(p.x) / reference_.x * 100000.0) : 100000;
    scaleY_ = reference_.y != 0 ? Round32(static_cast<double>(p.y) / reference_.y * 100000.0) : 100000;
    aspectRatio_ = reference_.x != 0 && reference_.y != 0 ? static_cast<double>(reference_.x) / reference_.y : 0.0;
}

// The partner coordinate of a relative or polar write comes from the cache: DX uses offset_.y,
// Angle uses length_. Without an Update after P or R has moved, the partner is the earlier one.
bool TKoordElement::SetProperty(const PropertyInfo& descriptor)
{
    const wxString& key = descriptor.key;
    const std::int32_t v = descriptor.GetInt();
    const Position p = GetPosition();
    if (key == L"X") {
        SetPosition({v, p.y});
    } else if (key == L"Y") {
        SetPosition({p.x, v});
    } else if (key == L"Angle") {
        // Stored even though P alone would lose it: at length 0, Angle = 90000 leaves P at (0, 0),
        // Update keeps the angle, and a later Length = 1000 then gives (0, 1000).
        angle_ = v;
        SetPosition(PolarVector(v, length_));
    } else if (key == L"Length") {
        length_ = v;
        // P cannot tell length -1000 at angle 0 from 1000 at 180 degrees; the flag tells Update
        // which form to show and holds until the next Length write.
        negativeLength_ = v < 0;
        SetPosition(PolarVector(angle_, v));
    } else if (key == L"DX") {
        SetPosition({Sum32(reference_.x, v), Sum32(reference_.y, offset_.y)});
    } else if (key == L"DY") {
        SetPosition({Sum32(reference_.x, offset_.x), Sum32(reference_.y, v)});
    } else if (key == L"DiffAngle") {
        diffAngle_ = v;
        SetPosition(Add(reference_, PolarVector(v, diffLength_)));
    } else if (key == L"DiffLength") {
        diffLength_ = v;
        negativeOffset_ = v < 0;
        SetPosition(Add(reference_, PolarVector(diffAngle_, v)));
    } else if (key == L"ScaleX") {
        if (reference_.x != 0) {
            scaleX_ = v;
            SetPosition({Share(v, reference_.x), p.y});
        }
    } else if (key == L"ScaleY") {
        if (reference_.y != 0) {
            scaleY_ = v;
            SetPosition({p.x, Share(v, reference_.y)});
        }
    } else if (key == L"KeepAspect") {
        keepAspect_ = v != 0;
    }
    // Runs after the write above, so setting KeepAspect itself also adapts y at once. The ratio is
    // that of the last Update. With R = (2000, 1000) it is 2: Y = 300 moves x to 600, X = 500
    // moves y to 250.
    if (keepAspect_ && aspectRatio_ != 0.0) {
        const Position moved = GetPosition();
        if (key == L"Y" || key == L"DY" || key == L"ScaleY")
            SetPosition({Round32(static_cast<double>(moved.y) * aspectRatio_), moved.y});
        else
            SetPosition({moved.x, Round32(static_cast<double>(moved.x) / aspectRatio_)});
    }
    return true;
}

// X and Y are read from the live position, the other forms from the values cached by Update or the
// last write.
std::optional<PropertyInfo> TKoordElement::GetProperty(const wxString& key, bool includeReadOnly) const
{
    const wxString unit = wxString::Format("%d", GetUnitSystem());
    const Position p = GetPosition();
    const auto length = [&](long value) {
        return PropertyInfo(key, Kind::LengthValue, static_cast<std::int32_t>(value), unit, wxString());
    };
    const auto thousandths = [&](std::int32_t value, const wxString& text) {
        return PropertyInfo(key, Kind::Thousandths, value, text, wxString());
    };
    std::optional<PropertyInfo> descriptor;
    if (key == L"X")
        descriptor = length(p.x);
    else if (key == L"Y")
        descriptor = length(p.y);
    else if (key == L"DX")
        descriptor = length(offset_.x);
    else if (key == L"DY")
        descriptor = length(offset_.y);
    else if (key == L"Angle")
        descriptor = thousandths(angle_, L"\u00b0");
    else if (key == L"Length")
        descriptor = length(length_);
    else if (key == L"DiffAngle")
        descriptor = thousandths(diffAngle_, L"\u00b0");
    else if (key == L"DiffLength")
        descriptor = length(diffLength_);
    else if (key == L"ScaleX")
        descriptor = thousandths(scaleX_, wxString());
    else if (key == L"ScaleY")
        descriptor = thousandths(scaleY_, wxString());
    else if (key == L"KeepAspect")
        descriptor = PropertyInfo(key, keepAspect_, wxString());
    else
        return std::nullopt;
    // The last argument marks the descriptor read-only, which only a locked KeepAspect can be.
    return AdjustProperty(key, std::move(descriptor), includeReadOnly, key == L"KeepAspect" && keepAspectLocked_);
}
