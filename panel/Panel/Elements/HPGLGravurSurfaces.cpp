// The HPGL engraving's geometry: the pen surfaces cached per pen, the
// surfaces of all pens, one colour per surface and one minting item per pen.
#include "Panel/Elements/HPGLGravur.h"

#include "Geometry/Deformation.h"
#include "Geometry/Transformation.h"
#include "IO/EngraveColors.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/PathTransformation.h"
#include "Surfaces/TrackSurface.h"

#include <algorithm>

namespace Halvorn::PWCore {

namespace {

// Whether the pen's paths are the reference cross that is not engraved.
bool SkipsPen(const HPGLGravur& element, std::int32_t index)
{
    // With any other reference point kind the reference pen is engraved like the rest.
    return element.GetRefPoint() == RefPointKind::ClassSpecific && !element.IsEngraveRefCross() &&
           index == element.GetRefPen();
}

// The engravings are shown in the default colours: by flag 0x200, or by a
// panel that only mills them.
bool ShowsDefaultColours(const Element& element)
{
    if (element.GetFlags() & ElementFlags::DefaultEngraveColors)
        return true;
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    // Only automatic mode lets the panel decide; an element without a panel keeps its own colours.
    return element.GetEngraveMode() == EngraveAutomatic && panel && panel->GetEngravingColor() == 0;
}

} // namespace

const std::map<std::int32_t, std::vector<Halvorn::SurfaceUnion>>& HPGLGravurCacheMap::Pens()
{
    // Without a file or used pens the map stays empty, so each call rebuilds; that costs little,
    // as no path is transformed.
    if (dirty_ || pens_.empty())
        Rebuild();
    return pens_;
}

void HPGLGravurCacheMap::Rebuild()
{
    ++rebuilds_;
    pens_.clear();
    const THPGLFile* file = owner_.GetFile();
    if (!file) {
        dirty_ = false;
        return;
    }
    const double s = owner_.GetScaleFactor() / 1000.0;
    const double u = owner_.IsMirrored() ? -s : s;
    // The offset is scaled and mirrored too because it is added after the deformation. Mirrored at
    // scale 500 with an x offset of -10000, a point at x = 30 gives -15 + 5 = -10, the same as
    // -0.5 (30 - 10).
    const Halvorn::Transformation placing(Halvorn::DeformationInfo(1e-10, 0.0, u, s, 0.0),
                                          {u * static_cast<double>(owner_.GetFileOffset().x) / 1000.0,
                                           s * static_cast<double>(owner_.GetFileOffset().y) / 1000.0});
    // The used count is the smaller of both pen counts, so the index fits the pen table and the
    // file alike.
    const std::int32_t used = owner_.UsedPenCount();
    for (std::int32_t i = 0; i < used; ++i) {
        const HPGLPenSetting& setting = owner_.GetPens()[static_cast<std::size_t>(i)];
        // Creates the entry before the skip test, so a left-out cross pen still has a key with an
        // empty list, and Mint makes an item without surfaces for it.
        std::vector<Halvorn::SurfaceUnion>& surfaces = pens_[i];
        if (SkipsPen(owner_, i))
            continue;
        // A negative width would turn into a huge unsigned number, so it is raised to 0 first.
        const std::uint64_t width = static_cast<std::uint64_t>(std::max(setting.ToolWidth, 0));
        for (const Halvorn::Path& path : file->Pens[static_cast<std::size_t>(i)]->Paths)
            surfaces.push_back(Halvorn::TrackSurface(Halvorn::TransformPath(placing, path), width, true));
    }
    dirty_ = false;
}

std::vector<Halvorn::SurfaceUnion> HPGLGravur::GetSurfaces() const
{
    std::vector<Halvorn::SurfaceUnion> all;
    if (!file_)
        return all;
    // The map runs in ascending pen index, and GetDecoration relies on this order to match colours
    // to surfaces.
    for (const auto& [index, surfaces] : cache_->Pens())
        all.insert(all.end(), surfaces.begin(), surfaces.end());
    return all;
}

ElementDecoration HPGLGravur::GetDecoration() const
{
    // A printed engraving keeps its pen colours even where the default colours are asked for.
    if (engraveMode_ != EngravePrint && ShowsDefaultColours(*this))
        return GetDefaultColorSet();
    if (!file_)
        return {};
    std::vector<std::uint64_t> colours;
    const std::int32_t used = UsedPenCount();
    for (std::int32_t i = 0; i < used; ++i) {
        if (SkipsPen(*this, i))
            continue;
        // One colour per path, with the same pens skipped as in Rebuild, so the nth colour belongs
        // to the nth surface. Pens with 2 and 3 paths give 5 colours, the first two from pen 0. A
        // change to the skipping has to be made in both places.
        colours.insert(colours.end(), file_->Pens[static_cast<std::size_t>(i)]->Paths.size(),
                       pens_[static_cast<std::size_t>(i)].Rgb);
    }
    return colours;
}

MintingList HPGLGravur::Mint(std::int32_t, std::int32_t, std::int32_t attributeKind) const
{
    MintingList items;
    const bool plain = ShowsDefaultColours(*this);
    for (std::size_t i = 0; i < pens_.size(); ++i) {
        const auto& map = cache_->Pens();
        // Pens of the table that the file lacks have no entry and give no item; without a file
        // this holds for all of them.
        const auto entry = map.find(static_cast<std::int32_t>(i));
        if (entry == map.end())
            continue;
        const HPGLPenSetting& setting = pens_[i];
        MintingObject item;
        item.drawInfo.shape.depth = GetDepth();
        item.drawInfo.shape.front = NoEdge();
        item.drawInfo.shape.back = NoEdge();
        item.drawInfo.shape.surfaces = entry->second;
        AdjustEdge(item.drawInfo.shape);
        // Colours come from the pen table and not from the cache, which is why a colour change
        // needs no rebuild.
        if (!plain)
            item.drawInfo.decoration = setting.Rgb;
        item.drawInfo.deformation = GetDeformation();
        item.drawInfo.displayFlags = GetDisplayFlags();
        item.drawInfo.groupDepth = GetGroupDepth();
        item.attributes = Element::GetAttributes(attributeKind);
        wxString key = L"plw:engraving";
        // A colour that the template does not know keeps the plain key without an ID.
        if (!plain)
            if (const EngraveColor* colour =
                    EngraveColors::Instance(GetProgramSettings()).FindByRgb(ColorOfWord(setting.Rgb)))
                key += L"_" + colour->ID;
        item.attributes.values.emplace(key, L"1");
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace Halvorn::PWCore
