#include "Panel/Objects/Contour.h"

#include "Engine/Shapes.h"
#include "Geometry/Point.h"
#include "Panel/LoadError.h"
#include "Repair/InstallDevelopmentHelpers.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceVar.h"

#include <algorithm>
#include <iterator>

#include <wx/intl.h>

std::int32_t hvnContour::GetContourCount() const
{
    std::size_t count = 0;
    for (const Layer& layer : Contours)
        count += layer.size();
    return static_cast<std::int32_t>(count);
}

hvnContour::ContourSums hvnContour::GetContourSums(bool asCavity) const
{
    ContourSums sums;
    for (const Layer& layer : Contours) {
        for (const Halvorn::SurfaceUnion& surface : layer) {
            if (asCavity) {
                for (const Halvorn::Path& path : Halvorn::SurfaceToPaths(surface))
                    sums.length += path.Length();
            } else {
                sums.length += Halvorn::Outline(surface).Length();
            }
            sums.area += Halvorn::SurfaceArea(surface, asCavity);
            ++sums.count;
            if (!asCavity)
                break;
        }
    }
    return sums;
}

void hvnContour::ComputeBounds()
{
    BoundsMin = Halvorn::Point<long, 3u>(2147483647, 2147483647);
    BoundsMax = Halvorn::Point<long, 3u>(-2147483647, -2147483647);
    for (const Layer& layer : Contours)
        for (const Halvorn::SurfaceUnion& surface : layer) {
            const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(surface).BoundingBox();
            const auto micrometres = [](double mm) { return Halvorn::Detail::RoundToInt32(mm * 1000.0); };
            BoundsMin.x = std::min<long>(BoundsMin.x, micrometres(box.Left()));
            BoundsMin.y = std::min<long>(BoundsMin.y, micrometres(box.Bottom()));
            BoundsMax.x = std::max<long>(BoundsMax.x, micrometres(box.Right()));
            BoundsMax.y = std::max<long>(BoundsMax.y, micrometres(box.Top()));
        }
}

DerivedContour* hvnContour::FindCachedContour(bool create, std::int32_t toolDiameter, std::int32_t mode,
                                              std::int32_t scale, std::int32_t cornerRadius)
{
    const DerivedContourKey key{scale, toolDiameter, mode, cornerRadius};
    const auto found =
        std::find_if(derived_.begin(), derived_.end(), [&](const DerivedContour& entry) { return entry.Key == key; });
    if (found != derived_.end())
        return &*found;
    if (!create)
        return nullptr;
    // The entry is in place while the engine runs, as every reader of the
    // cache expects, and goes again when the milling fails.
    derived_.push_back(DerivedContour{key, false, {}});
    try {
        derived_.back().Surfaces = MillDerived(key);
    } catch (...) {
        derived_.pop_back();
        throw;
    }
    return &derived_.back();
}

std::vector<Halvorn::SurfaceUnion> hvnContour::MillDerived(const DerivedContourKey& key) const
{
    Halvorn::Mirel::InstallDevelopmentHelpers();
    const double scale = key.Scale / 1000.0;
    std::vector<Halvorn::SurfaceUnion> result;
    for (const Layer& layer : Contours) {
        if (layer.empty()) {
            if (key.Mode == 4)
                break;
            continue;
        }
        for (const Halvorn::SurfaceUnion& surface : layer) {
            const Halvorn::SurfaceUnion shape =
                key.Mode == 2 ? surface : Halvorn::AsSurface(Halvorn::CompositeSurface(surface).Outer());
            std::vector<Halvorn::SurfaceVar> milled =
                Halvorn::Mirel::GetMillShape(shape, key.Mode, key.ToolDiameter, scale, key.CornerRadius, nullptr);
            result.insert(result.end(), std::make_move_iterator(milled.begin()), std::make_move_iterator(milled.end()));
            if (key.Mode != 2)
                break;
        }
        if (key.Mode == 4)
            break;
    }
    return result;
}

DerivedContour& hvnContour::SetDerivedContour(const DerivedContourKey& key, std::vector<Halvorn::SurfaceUnion> surfaces)
{
    DerivedContour* entry = FindCachedContour(false, key.ToolDiameter, key.Mode, key.Scale, key.CornerRadius);
    if (!entry)
        entry = &derived_.emplace_back(DerivedContour{key, false, {}});
    entry->Surfaces = std::move(surfaces);
    return *entry;
}

void hvnContour::Load(const wxString&)
{
    throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorNotReadable);
}

void hvnContour::Load(Halvorn::PWCore::TCodeRead&, bool)
{
    throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorBadData, "DXF contour records cannot be read yet");
}

void hvnContour::Save(Halvorn::PWCore::TCodeWrite&, bool, bool)
{
    throw Halvorn::NotAvailableError("DXF contour records cannot be written yet");
}

std::int32_t hvnContour::GetRecordSize(bool, bool)
{
    return 0;
}

std::unique_ptr<hvnFreeFormFile> hvnContourFiles::NewFile(Halvorn::PWCore::Platte*)
{
    return std::make_unique<hvnContour>();
}

wxString hvnContourFiles::GetDialogTitle() const
{
    return wxGetTranslation("DXF-Datei laden");
}

wxString hvnContourFiles::GetFileFilter() const
{
    return wxGetTranslation("DXF-Dateien (*.dxf)|*.dxf|Alle Dateien (*.*)|*");
}

void hvnContourFiles::ClearCacheMarks()
{
    for (std::int32_t i = 0; i < GetCount(); ++i)
        if (auto* contour = dynamic_cast<hvnContour*>(GetFile(i)))
            contour->ClearCacheMarks();
}
