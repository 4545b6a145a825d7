/*
 * Holds the outlines of a contour file in layers, mills derived shapes from them and stores both
 * in panel files. Either Load fills Contours, one from a file through reader_, the other from a
 * panel-file record, and then has ComputeBounds fit the box. FindCachedContour searches derived_
 * by scale, tool diameter, mode and corner radius and calls MillDerived on a miss; PreviewDiffers
 * mills the stored keys again to compare the results. GetRecordSize, Save and the record Load
 * share one byte layout and have to be changed together.
 */
#include "Panel/Objects/Contour.h"

#include "Engine/Shapes.h"
#include "Figures/FileCrc.h"
#include "Font/PenPartConversion.h"
#include "Geometry/Point.h"
#include "Panel/Model/ContourRecords.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Regions/SymmetricDifferenceArea.h"
#include "Repair/MillingHelpers.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceVar.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include <wx/intl.h>
#include <wx/log.h>

namespace {

using Halvorn::PWCore::GetLittleEndian;
using Halvorn::PWCore::PutLittleEndian;
using Halvorn::PWCore::TLoadError;

constexpr std::uint16_t ContourRecordType = 101;
// The fields fill bytes 0 to 38; Save writes the rest as zeros and Load skips over it.
constexpr std::size_t HeadSize = 63;
// The fields fill bytes 0 to 16, the last being the record count at offset 13; the rest is written
// as zeros.
constexpr std::size_t DerivedHeadSize = 33;
// The panel-file version from which the derived contours of a record are
// kept.
constexpr std::int32_t DerivedContoursKeptFrom = 60;

// The first message of the error, for the log.
wxString FirstMessage(const Halvorn::Error& error)
{
    return error.Messages().empty() ? wxString() : error.Messages().front();
}

std::vector<Halvorn::PenPartList> ReadRecords(Halvorn::PWCore::TCodeRead& reader, std::int32_t count)
{
    // Grows as the records are read, so that a damaged count allocates no
    // more than the record holds.
    std::vector<Halvorn::PenPartList> records;
    for (std::int32_t i = 0; i < count; ++i) {
        Halvorn::PenPartList record;
        Halvorn::PWCore::ReadContourData(reader, record);
        records.push_back(std::move(record));
    }
    return records;
}

std::int32_t RecordsSize(const std::vector<Halvorn::PenPartList>& records)
{
    std::int32_t size = 0;
    for (const Halvorn::PenPartList& record : records)
        size += Halvorn::PWCore::GetContourDataSaveSize(record);
    return size;
}

} // namespace

// Counts surfaces, not layers: two layers with 2 and 3 surfaces give 5.
std::int32_t hvnContour::GetContourCount() const
{
    std::size_t count = 0;
    for (const Layer& layer : Contours)
        count += layer.size();
    return static_cast<std::int32_t>(count);
}

// As a cavity, every surface counts with all its paths. Otherwise only the first surface of each
// layer counts, with its outline alone. A single layer of three surfaces therefore gives a count
// of 3 as a cavity and 1 otherwise.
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
    // The box starts inverted, so that the first surface replaces both corners. Without any
    // surface it stays inverted, with the minimum above the maximum.
    BoundsMin = Halvorn::Point<long, 3u>(2147483647, 2147483647);
    BoundsMax = Halvorn::Point<long, 3u>(-2147483647, -2147483647);
    for (const Layer& layer : Contours)
        for (const Halvorn::SurfaceUnion& surface : layer) {
            const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(surface).BoundingBox();
            // Surfaces are in millimetres, the bounds in whole micrometres: 12.3456 mm becomes
            // 12346.
            const auto micrometres = [](double mm) { return Halvorn::Detail::RoundToInt32(mm * 1000.0); };
            BoundsMin.x = std::min<long>(BoundsMin.x, micrometres(box.Left()));
            BoundsMin.y = std::min<long>(BoundsMin.y, micrometres(box.Bottom()));
            BoundsMax.x = std::max<long>(BoundsMax.x, micrometres(box.Right()));
            BoundsMax.y = std::max<long>(BoundsMax.y, micrometres(box.Top()));
        }
}

// Gives a pointer to the entry inside derived_, not a copy. On a miss it gives null, or with
// create set mills the shape and adds it; errors of the milling pass through to the caller.
DerivedContour* hvnContour::FindCachedContour(bool create, std::int32_t toolDiameter, std::int32_t mode,
                                              std::int32_t scale, std::int32_t cornerRadius,
                                              Halvorn::Mirel::MillShapeResult* out)
{
    const DerivedContourKey key{scale, toolDiameter, mode, cornerRadius};
    const auto found =
        std::find_if(derived_.begin(), derived_.end(), [&](const DerivedContour& entry) { return entry.Key == key; });
    if (found != derived_.end()) {
        if (out)
            *out = found->MillResult;
        return &*found;
    }
    if (!create)
        return nullptr;
    // The entry is in place while the engine runs, as every reader of the
    // cache expects, and goes again when the milling fails.
    derived_.emplace_back().Key = key;
    try {
        derived_.back().Surfaces = MillDerived(key, out);
    } catch (...) {
        // Without this the next call with the same key would find an entry without surfaces and
        // take it for a finished result.
        derived_.pop_back();
        throw;
    }
    if (out)
        derived_.back().MillResult = *out;
    return &derived_.back();
}

// Gives the number of stored entries that no longer match a fresh milling of the same key. The
// cache itself stays untouched, since MillDerived only returns its result.
std::int32_t hvnContour::PreviewDiffers() const
{
    constexpr double MaximumDifference = 0.01; // mm²
    const Halvorn::LinearizeRequest request{Halvorn::EqualAngleMethod, Halvorn::FineLinearizeOptions};
    std::int32_t differing = 0;
    for (const DerivedContour& stored : derived_) {
        std::vector<Halvorn::SurfaceUnion> milled;
        try {
            milled = MillDerived(stored.Key, nullptr);
        } catch (const Halvorn::Error&) {
            // A key that can no longer be milled counts as differing and does not end the check of
            // the others.
            ++differing;
            continue;
        }
        // The surfaces are compared pairwise by index, which needs equal counts.
        if (milled.size() != stored.Surfaces.size()) {
            ++differing;
            continue;
        }
        // The regions the outlines enclose, compared by their exclusive or;
        // the holes by the areas they leave.
        double area = 0.0;
        try {
            for (std::size_t i = 0; i < milled.size(); ++i) {
                const Halvorn::Surface& a = Halvorn::AsSurfaceBase(stored.Surfaces[i]);
                const Halvorn::Surface& b = Halvorn::AsSurfaceBase(milled[i]);
                area += Halvorn::SymmetricDifferenceArea(a.Outline(), b.Outline(), 0.0, request);
                // Area with holes minus area without them is the negative hole area, so outlines
                // of equal size cancel out. With stored areas 90 and 100 and milled areas 88 and
                // 100 the term is |90 - 88 - (100 - 100)| = 2 mm², above the limit. The sum runs
                // over all surfaces of the entry.
                area += std::fabs(
                    a.Area(true, request.options, request.method) - b.Area(true, request.options, request.method) -
                    (a.Area(false, request.options, request.method) - b.Area(false, request.options, request.method)));
            }
        } catch (const Halvorn::Goof&) {
            // A failed comparison is forced above the limit and so counts as a difference,
            // whatever was summed before.
            area = MaximumDifference + 1.0;
        }
        if (area > MaximumDifference)
            ++differing;
    }
    return differing;
}

// Mode 2 mills every surface of every layer, holes included. The other modes mill only the outer
// part of the first surface of a layer, and mode 4 looks at no layer but the first, so an empty
// first layer gives an empty result there.
std::vector<Halvorn::SurfaceUnion> hvnContour::MillDerived(const DerivedContourKey& key,
                                                           Halvorn::Mirel::MillShapeResult* out) const
{
    // The chain joiner and line sort keep nothing between calls: each
    // milling has its own, whatever thread it runs on.
    Halvorn::Mirel::MillingHelpers helpers;
    // The key keeps the scale in thousandths, so that keys compare exactly as integers: 1050 is a
    // factor of 1.05.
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
            std::vector<Halvorn::SurfaceVar> milled = Halvorn::Mirel::GetMillShape(
                helpers.Development(), shape, key.Mode, key.ToolDiameter, scale, key.CornerRadius, out);
            result.insert(result.end(), std::make_move_iterator(milled.begin()), std::make_move_iterator(milled.end()));
            if (key.Mode != 2)
                break;
        }
        if (key.Mode == 4)
            break;
    }
    return result;
}

// Stores surfaces made elsewhere under the key, replacing those of an existing entry; nothing is
// milled here, because the lookup runs with create off.
DerivedContour& hvnContour::SetDerivedContour(const DerivedContourKey& key, std::vector<Halvorn::SurfaceUnion> surfaces)
{
    DerivedContour* entry = FindCachedContour(false, key.ToolDiameter, key.Mode, key.Scale, key.CornerRadius);
    if (!entry) {
        entry = &derived_.emplace_back();
        entry->Key = key;
    }
    entry->Surfaces = std::move(surfaces);
    // Reset together with the surfaces, so that no value from before the replacement stays beside
    // the new ones.
    entry->BlankOfOutline.reset();
    return *entry;
}

// Sums over every surface of a layer, where GetContourSums without asCavity takes the first alone.
// Holes count only in mode 2.
void hvnContour::GetPerimeterAndArea(std::int32_t mode, double& length, double& area) const
{
    length = 0.0;
    area = 0.0;
    const bool withHoles = mode == 2;
    for (const Layer& layer : Contours) {
        for (const Halvorn::SurfaceUnion& surface : layer) {
            const Halvorn::Surface& base = Halvorn::AsSurfaceBase(surface);
            length += base.Perimeter(withHoles);
            area += base.Area(withHoles, Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
        }
        // Mode 4 ends after the first layer that has surfaces; empty layers before it are passed
        // over.
        if (mode == 4 && !layer.empty())
            break;
    }
}

// Adds the file's outline as one more layer; layers already present stay.
void hvnContour::Load(const wxString& path)
{
    if (!reader_)
        throw TLoadError(Halvorn::PWCore::LoadErrorNotReadable);
    Halvorn::SurfaceUnion outline = reader_->ReadOutline(path);

    // Both steps that can fail on the file, reading the outline and its checksum, come before the
    // first change to a member, so an error leaves the contour as it was.
    const std::optional<std::uint32_t> crc = Halvorn::Mirel::FileCrc(path.utf8_string());
    if (!crc)
        throw TLoadError(Halvorn::PWCore::LoadErrorNotReadable);
    Contours.push_back(Layer{std::move(outline)});
    FileId = *crc;
    // A name set earlier is kept; the path only fills an empty one.
    if (Name.empty())
        Name = path;
    ComputeBounds();
}

std::vector<Halvorn::PenPartList> hvnContour::OutlineRecords() const
{
    try {
        return Halvorn::PWCore::SurfaceGroupsToContourData(Contours);
    } catch (const Halvorn::Error& error) {
        wxLogError("Possible SaveError in Save() in DXFFile: %s", FirstMessage(error));
        // Logged and passed on, so that saving stops instead of writing a record without its
        // outlines.
        throw;
    }
}

// Adds up the pieces that Save writes; both parameters are ignored. Only derived contours marked
// InUse count, each with its head and its records, so the condition here has to stay the same as
// in Save.
std::int32_t hvnContour::GetRecordSize(bool, bool)
{
    std::int32_t size = 70 + static_cast<std::int32_t>(FileNameBytes(Name).size()) + RecordsSize(OutlineRecords());
    for (const DerivedContour& entry : derived_)
        if (entry.InUse)
            size += static_cast<std::int32_t>(DerivedHeadSize) +
                    RecordsSize(Halvorn::PWCore::SurfaceGroupToContourData(entry.Surfaces));
    return size;
}

void hvnContour::Save(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2)
{
    // The length stands in front of the record and must be known before anything is written. The
    // outlines are also converted before the first Write, so an error there leaves no half-written
    // record behind.
    const std::int32_t size = GetRecordSize(flag1, flag2);
    const std::vector<Halvorn::PenPartList> outline = OutlineRecords();
    // Load reads exactly this many derived contours, so the count must use the same InUse test as
    // the writing loop below.
    std::int32_t used = 0;
    for (const DerivedContour& entry : derived_)
        used += entry.InUse ? 1 : 0;

    std::uint8_t recordHead[Halvorn::PWCore::RecordHeaderSize];
    PutLittleEndian<std::uint16_t>(recordHead, ContourRecordType);
    PutLittleEndian<std::uint32_t>(recordHead + 2, static_cast<std::uint32_t>(size));
    writer.Write(recordHead, sizeof recordHead);

    const std::string name = FileNameBytes(Name);
    std::uint8_t head[HeadSize] = {};
    PutLittleEndian<std::int32_t>(head, static_cast<std::int32_t>(outline.size()));
    PutLittleEndian<std::int32_t>(head + 4, used);
    PutLittleEndian<std::uint32_t>(head + 8, FileId);
    head[12] = HasCross ? 1 : 0;
    PutLittleEndian<std::int32_t>(head + 13, static_cast<std::int32_t>(CrossPosition.x));
    PutLittleEndian<std::int32_t>(head + 17, static_cast<std::int32_t>(CrossPosition.y));
    PutLittleEndian<std::int32_t>(head + 21, static_cast<std::int32_t>(BoundsMin.x));
    PutLittleEndian<std::int32_t>(head + 25, static_cast<std::int32_t>(BoundsMin.y));
    PutLittleEndian<std::int32_t>(head + 29, static_cast<std::int32_t>(BoundsMax.x));
    PutLittleEndian<std::int32_t>(head + 33, static_cast<std::int32_t>(BoundsMax.y));
    // The stored length includes the terminating zero: a name of 10 bytes is stored as 11.
    PutLittleEndian<std::int16_t>(head + 37, static_cast<std::int16_t>(name.size() + 1));
    writer.Write(head, sizeof head);
    writer.Write(name.c_str(), name.size() + 1);
    for (const Halvorn::PenPartList& record : outline)
        Halvorn::PWCore::WriteContourData(writer, record);

    for (const DerivedContour& entry : derived_) {
        if (!entry.InUse)
            continue;
        const std::vector<Halvorn::PenPartList> records = Halvorn::PWCore::SurfaceGroupToContourData(entry.Surfaces);
        std::uint8_t derivedHead[DerivedHeadSize] = {};
        PutLittleEndian<std::int32_t>(derivedHead, entry.Key.Scale);
        PutLittleEndian<std::int32_t>(derivedHead + 4, entry.Key.ToolDiameter);
        PutLittleEndian<std::int32_t>(derivedHead + 8, entry.Key.CornerRadius);
        // The mode takes one signed byte, and Load widens it with its sign: -1 is stored as 0xFF
        // and comes back as -1.
        derivedHead[12] = static_cast<std::uint8_t>(static_cast<std::int8_t>(entry.Key.Mode));
        PutLittleEndian<std::int32_t>(derivedHead + 13, static_cast<std::int32_t>(records.size()));
        writer.Write(derivedHead, sizeof derivedHead);
        for (const Halvorn::PenPartList& record : records)
            Halvorn::PWCore::WriteContourData(writer, record);
    }
}

// Expects the reader behind the record header that Save writes, at the first byte of the head.
void hvnContour::Load(Halvorn::PWCore::TCodeRead& reader, bool)
{
    using Halvorn::PWCore::LoadErrorBadData;
    std::uint8_t head[HeadSize];
    Halvorn::PWCore::ReadExactly(reader, head, sizeof head);
    const std::int32_t outlines = GetLittleEndian<std::int32_t>(head);
    const std::int32_t derivedCount = GetLittleEndian<std::int32_t>(head + 4);
    const std::int16_t nameLength = GetLittleEndian<std::int16_t>(head + 37);
    // Checked before any use, because a negative name length cast to std::size_t would ask for an
    // enormous string.
    if (outlines < 0 || derivedCount < 0 || nameLength < 0)
        throw TLoadError(LoadErrorBadData, "A DXF contour record holds a negative count");
    FileId = GetLittleEndian<std::uint32_t>(head + 8);
    HasCross = head[12] != 0;
    CrossPosition =
        Halvorn::Point<long, 3u>(GetLittleEndian<std::int32_t>(head + 13), GetLittleEndian<std::int32_t>(head + 17));
    BoundsMin =
        Halvorn::Point<long, 3u>(GetLittleEndian<std::int32_t>(head + 21), GetLittleEndian<std::int32_t>(head + 25));
    BoundsMax =
        Halvorn::Point<long, 3u>(GetLittleEndian<std::int32_t>(head + 29), GetLittleEndian<std::int32_t>(head + 33));

    std::string name(static_cast<std::size_t>(nameLength), '\0');
    Halvorn::PWCore::ReadExactly(reader, name.data(), name.size());
    // A record without a file id gets a CRC-32 of its name bytes instead. This has to come before
    // the name is cut, since the checksum covers all stored bytes, the terminating zero included.
    if (FileId == 0) {
        std::uint32_t crc = 0;
        Halvorn::Mirel::Crc32Init(crc);
        Halvorn::Mirel::Crc32Update(crc, reinterpret_cast<const unsigned char*>(name.data()),
                                    static_cast<std::int64_t>(name.size()));
        FileId = ~crc;
    }
    // Cuts at the first zero byte: "a.dxf" is stored with length 6, the zero is found at 5, and 5
    // bytes remain. Without a zero, find gives npos and the minimum keeps the full length.
    name.resize(std::min(name.size(), name.find('\0')));
    // ISO 8859-1 gives every byte value a character, so no name is lost in the conversion.
    Name = wxString(name.c_str(), wxConvISO8859_1, name.size());
    if (Name.empty())
        Name = MakeAutoFileName();

    // All outline records are read before they are converted, so a failing conversion leaves the
    // reader in the right place for the derived contours.
    const std::vector<Halvorn::PenPartList> outline = ReadRecords(reader, outlines);
    try {
        Contours = Halvorn::PWCore::ContourDataToSurfaceGroups(outline);
    } catch (const Halvorn::Error& error) {
        // Only logged, unlike in OutlineRecords: loading goes on, and Contours keeps what it held
        // before.
        wxLogError("Possible LoadError in Load() in DXFFile: %s", FirstMessage(error));
    }

    derived_.clear();
    for (std::int32_t i = 0; i < derivedCount; ++i) {
        std::uint8_t derivedHead[DerivedHeadSize];
        Halvorn::PWCore::ReadExactly(reader, derivedHead, sizeof derivedHead);
        const std::int32_t blocks = GetLittleEndian<std::int32_t>(derivedHead + 13);
        if (blocks < 0)
            throw TLoadError(LoadErrorBadData, "A DXF contour record holds a negative count");
        DerivedContour entry;
        entry.Key.Scale = GetLittleEndian<std::int32_t>(derivedHead);
        entry.Key.ToolDiameter = GetLittleEndian<std::int32_t>(derivedHead + 4);
        entry.Key.CornerRadius = GetLittleEndian<std::int32_t>(derivedHead + 8);
        entry.Key.Mode = static_cast<std::int8_t>(derivedHead[12]);
        entry.Surfaces = Halvorn::PWCore::ContourDataToSurfaces(ReadRecords(reader, blocks));
        derived_.push_back(std::move(entry));
    }
    // Entries of older files are dropped only after they were read, so that the reader has moved
    // past them: version 59 loses them, version 60 keeps them.
    if (reader.GetVersion() < DerivedContoursKeptFrom)
        derived_.clear();
    // Replaces the box read from the head by one computed from the surfaces actually loaded.
    ComputeBounds();
}

std::unique_ptr<hvnFreeFormFile> hvnContourFiles::NewFile(Halvorn::PWCore::ElementPanel*)
{
    // Each new contour gets the reader of this collection, which its Load from a path needs.
    return std::make_unique<hvnContour>(reader_);
}

wxString hvnContourFiles::GetDialogTitle() const
{
    return wxGetTranslation("DXF-Datei laden");
}

wxString hvnContourFiles::GetFileFilter() const
{
    // The bars separate descriptions from patterns in pairs, as wxWidgets file dialogs expect, so
    // a translation has to keep them.
    return wxGetTranslation("DXF-Dateien (*.dxf)|*.dxf|Alle Dateien (*.*)|*");
}

void hvnContourFiles::ClearCacheMarks()
{
    for (std::int32_t i = 0; i < GetCount(); ++i)
        if (auto* contour = dynamic_cast<hvnContour*>(GetFile(i)))
            contour->ClearCacheMarks();
}
