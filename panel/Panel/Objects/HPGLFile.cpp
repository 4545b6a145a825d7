/*
 * Holds the pens of a plotter file with their paths, and moves them between the plotter file,
 * memory and the record in a panel file. Load from a path lets an HpglInterpreter fill the pens,
 * then measures the box, joins paths and looks for crossings. Save, GetRecordSize and Load from a
 * reader share one record layout, so a change to one needs the others. Pens and PenSettings are
 * parallel lists matched by position, and SyncPenSettings brings them to equal length. Paths are
 * in millimetres, the box and the cross points in whole micrometres.
 */
#include "Panel/Objects/HPGLFile.h"

#include "Curves/AbsCurveVar.h"
#include "Font/PenPartConversion.h"
#include "Geometry/Deformation.h"
#include "Geometry/Transformation.h"
#include "IO/EngraveColors.h"
#include "Offset/ContourFinder.h"
#include "Other/DefaultSettings.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Model/ContourRecords.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Objects/HPGLReader.h"
#include "Paths/PathQueries.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <wx/intl.h>
#include <wx/log.h>

namespace {

using MicroPoint = Halvorn::Point<long, 3u>;
using Halvorn::PWCore::GetLittleEndian;
using Halvorn::PWCore::PutLittleEndian;

constexpr std::uint16_t HpglRecordType = 100;
// The fixed part before the name, and the setting of one pen. Both belong to the stored layout, so
// another value makes saved records unreadable.
constexpr std::size_t HeadSize = 42;
constexpr std::size_t SettingSize = 76;

// The nearest micrometre the records keep (32 bits); Halvorn::ValueError for
// a value beyond them (or not a number).
long Rounded(double value)
{
    const double rounded = std::round(value);
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The test
    // must precede the cast, which is undefined for values that do not fit.
    if (!(rounded >= -2147483647.0 && rounded <= 2147483647.0))
        throw Halvorn::ValueError(
            wxGetTranslation(wxString::FromUTF8("Fehler: Ein Punkt der Kontur liegt außerhalb des Bereichs, den eine "
                                                "Frontplatte aufnehmen kann.")));
    return static_cast<long>(rounded);
}

// The box of the paths in micrometres, each path's box rounded; false, and
// the box untouched, without paths.
template <class Paths>
bool PathsBounds(const Paths& paths, MicroPoint& low, MicroPoint& high)
{
    bool any = false;
    for (const Halvorn::Path& path : paths) {
        const Halvorn::Rect<double, 0u> box = path.BoundingBox();
        // Taking min and max gives proper corners whichever way round the box is. 12.3456 mm
        // becomes 12346.
        const MicroPoint a(Rounded(std::min(box.Left(), box.Right()) * 1000.0),
                           Rounded(std::min(box.Bottom(), box.Top()) * 1000.0));
        const MicroPoint b(Rounded(std::max(box.Left(), box.Right()) * 1000.0),
                           Rounded(std::max(box.Bottom(), box.Top()) * 1000.0));
        if (!any) {
            low = a;
            high = b;
            any = true;
            continue;
        }
        low = MicroPoint(std::min(low.x, a.x), std::min(low.y, a.y));
        high = MicroPoint(std::max(high.x, b.x), std::max(high.y, b.y));
    }
    return any;
}

// The display colour of the engraving colour number in the engraving colours
// of the settings; opaque black, and unavailable set, when the engraving
// colours cannot be had (reported once per record).
std::uint32_t TemplateRgb(const GlobalSettingsRecord& settings, std::int32_t colorNumber, bool& unavailable)
{
    if (unavailable)
        return 0xFF000000u;
    try {
        const Halvorn::PWCore::ColorValue c = Halvorn::PWCore::EngraveColors::GetRgb(settings, colorNumber);
        // Red sits in the lowest byte: pure red gives 0xFF0000FF.
        return 0xFF000000u | c.red | (static_cast<std::uint32_t>(c.green) << 8) |
               (static_cast<std::uint32_t>(c.blue) << 16);
    } catch (const Halvorn::Error& error) {
        wxLogError("%s", Halvorn::JoinTexts(error, "\n"));
        unavailable = true;
        return 0xFF000000u;
    }
}

} // namespace

// Works on exactly two paths; any other count leaves HasCross and CrossPoint as they were. When
// loading from a path it must follow ChainPaths, which can change the number of paths.
void HpglPen::ComputeCrossPoint()
{
    if (Paths.size() != 2)
        return;
    Halvorn::Point<double, 0u> crossing;
    HasCross = Halvorn::CurvesCrossAxisParallel(Paths.front(), Paths.back(), crossing);
    CrossPoint = HasCross ? MicroPoint(Rounded(crossing.x * 1000.0), Rounded(crossing.y * 1000.0)) : MicroPoint(0, 0);
}

THPGLFile::THPGLFile()
{
    ResetReadingState();
}

// CurrentPen is a plain pointer to a pen that Pens owns, so this has to go with any emptying of
// Pens.
void THPGLFile::ResetReadingState()
{
    Position = MicroPoint(0, 0);
    PenDown = Relative = false;
    CurrentPen = nullptr;
    CurrentPenNumber = -1;
    SelectedPen = 1;
}

HpglPen& THPGLFile::GetPen(std::int32_t index)
{
    return PenAt(std::max(index, 0));
}

HpglPen& THPGLFile::PenAt(std::int32_t index)
{
    if (index < 0 || index >= PenCount())
        throw Halvorn::ValueError(wxString::Format("HPGL file: no pen %d of %d", index, PenCount()));
    return *Pens[static_cast<std::size_t>(index)];
}

// Added positions get a default setting and surplus ones are dropped, while the rest keep theirs.
void THPGLFile::SyncPenSettings()
{
    PenSettings.resize(Pens.size());
}

void THPGLFile::Clear()
{
    Pens.clear();
    ResetReadingState();
    // An inverted box: min and max against any point in range give that point.
    BoundsMin = MicroPoint(2147483647, 2147483647);
    BoundsMax = MicroPoint(-2147483647, -2147483647);
}

void THPGLFile::AddPenPaths(const std::vector<Halvorn::Path>& paths, std::int32_t number)
{
    const std::int32_t index = FindPenIndex(number);
    HpglPen* pen = index >= 0 ? Pens[static_cast<std::size_t>(index)].get() : nullptr;
    if (!pen) {
        auto added = std::make_unique<HpglPen>();
        // Zero and negative numbers become 1.
        added->Number = number > 0 ? number : 1;
        // Pens holds pointers, so this address stays valid when the vector grows and can be kept
        // in CurrentPen.
        pen = added.get();
        Pens.push_back(std::move(added));
        SyncPenSettings();
    }
    pen->Paths.insert(pen->Paths.end(), paths.begin(), paths.end());
    CurrentPen = pen;
}

void THPGLFile::Scale(double factor)
{
    const Halvorn::Transformation scaling(Halvorn::DeformationInfo(1e-10, 0.0, factor, factor, 0.0), {0.0, 0.0});
    for (const std::unique_ptr<HpglPen>& pen : Pens) {
        for (Halvorn::Path& path : pen->Paths)
            path = Halvorn::TransformPath(scaling, path);
        if (pen->HasCross)
            pen->CrossPoint = MicroPoint(Rounded(pen->CrossPoint.x * factor), Rounded(pen->CrossPoint.y * factor));
    }
    // The box is scaled, not measured again, so it must already fit the paths: 1000 to 5000 with
    // factor 2.5 becomes 2500 to 12500.
    BoundsMin = MicroPoint(Rounded(BoundsMin.x * factor), Rounded(BoundsMin.y * factor));
    BoundsMax = MicroPoint(Rounded(BoundsMax.x * factor), Rounded(BoundsMax.y * factor));
}

bool THPGLFile::ComputeBounds()
{
    bool any = false;
    MicroPoint low;
    MicroPoint high;
    for (const std::unique_ptr<HpglPen>& pen : Pens) {
        MicroPoint a;
        MicroPoint b;
        // A pen without paths leaves a and b without a box, so it must not take part.
        if (!PathsBounds(pen->Paths, a, b))
            continue;
        low = any ? MicroPoint(std::min(low.x, a.x), std::min(low.y, a.y)) : a;
        high = any ? MicroPoint(std::max(high.x, b.x), std::max(high.y, b.y)) : b;
        any = true;
    }
    BoundsMin = any ? low : MicroPoint(0, 0);
    BoundsMax = any ? high : MicroPoint(0, 0);
    return any;
}

// Joining is decided for the whole file, hence two passes: the first collects each pen's joined
// paths and the totals, the second puts them in place if enough is saved. An empty candidate means
// that the pen keeps its paths.
void THPGLFile::ChainPaths()
{
    std::vector<std::vector<Halvorn::Path>> candidates(Pens.size());
    std::size_t before = 0;
    std::size_t after = 0;
    for (std::size_t i = 0; i < Pens.size(); ++i) {
        const std::vector<Halvorn::Path> paths(Pens[i]->Paths.begin(), Pens[i]->Paths.end());
        Halvorn::ContourFinder finder(0.005, 0.001);
        try {
            finder.FindClosedContours(paths, false);
        } catch (const Halvorn::ContourSearchBoundError&) {
            // Path ends piled beyond the search's bound: the pen keeps its
            // paths as drawn.
            before += paths.size();
            after += paths.size();
            continue;
        }
        std::vector<Halvorn::Path> chained = std::move(finder.openPaths);
        chained.insert(chained.end(), finder.closedContours.begin(), finder.closedContours.end());
        before += paths.size();
        if (chained.size() < paths.size()) {
            after += chained.size();
            candidates[i] = std::move(chained);
        } else {
            after += paths.size();
        }
    }
    // The saving must be at least one path and at least a tenth, rounded down: of 100 paths, 90
    // left are accepted and 91 are not; of 5 paths, one fewer is enough.
    if (after >= before || before - after < before / 10)
        return;
    for (std::size_t i = 0; i < Pens.size(); ++i)
        if (!candidates[i].empty())
            Pens[i]->Paths.assign(candidates[i].begin(), candidates[i].end());
}

void THPGLFile::Load(const wxString& path)
{
    Name = path;
    Pens.clear();
    ResetReadingState();
    BoundsMin = MicroPoint(2147483647, 2147483647);
    BoundsMax = MicroPoint(-2147483647, -2147483647);

    HpglReader reader;
    // Opening comes before ProgressBegin, so an exception here leaves no progress begun. The
    // former pens are already gone by then.
    reader.Open(path);
    const GlobalSettingsRecord& program = Owner ? Owner->GetProgramSettings() : DefaultSettings();
    ProgressBegin(program, wxGetTranslation("Lade HPGL-Datei"), 0, 0, nullptr);
    bool cancelled = false;
    HpglInterpreter interpreter(*this, reader);
    try {
        cancelled = path.Lower().Contains(".cnc") ? interpreter.RunCnc() : interpreter.RunHpgl();
        SyncPenSettings();
    } catch (const Halvorn::Error& error) {
        // An error ends the reading but not the load: the pens read so far go through the same
        // steps below.
        wxLogError("Error in HPGLLoad: %s", Halvorn::JoinTexts(error, "\n"));
        SortPens();
    }
    ComputeBounds();
    ChainPaths();
    FileId = reader.GetCrc();
    for (const std::unique_ptr<HpglPen>& pen : Pens)
        if (pen->Paths.size() == 2)
            pen->ComputeCrossPoint();
    // Stands before the throw so that a cancelled load ends its progress too.
    ProgressEnd(program);
    if (cancelled)
        throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorAborted);
}

// Leaves measure and sortKey unset; Save fills them in before writing.
Halvorn::PenPartList THPGLFile::MakePenContourData(const HpglPen& pen) const
{
    Halvorn::PenPartList record;
    for (const Halvorn::Path& path : pen.Paths)
        record.strokes.push_back(Halvorn::PWCore::PathToPenParts(path));
    PathsBounds(pen.Paths, record.boxMin, record.boxMax);
    return record;
}

std::int32_t THPGLFile::GetRecordSize(bool, bool)
{
    // 49 is the 42-byte head, the zero after the name, and the 6 bytes of type and size. The name
    // counts one byte per character, which must match FileNameBytes. Eight characters and two pens
    // give 49 + 8 + 152 = 209 before the contours.
    std::int32_t size =
        49 + static_cast<std::int32_t>(Name.length()) + static_cast<std::int32_t>(SettingSize * PenSettings.size());
    for (const std::unique_ptr<HpglPen>& pen : Pens)
        size += Halvorn::PWCore::GetContourDataSaveSize(MakePenContourData(*pen));
    return size;
}

void THPGLFile::Save(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2)
{
    // Must come first: GetRecordSize counts the settings, and the head stores only the number of
    // pens, which Load uses for both lists.
    SyncPenSettings();
    std::uint8_t recordHead[Halvorn::PWCore::RecordHeaderSize];
    PutLittleEndian<std::uint16_t>(recordHead, HpglRecordType);
    PutLittleEndian<std::uint32_t>(recordHead + 2, static_cast<std::uint32_t>(GetRecordSize(flag1, flag2)));
    writer.Write(recordHead, sizeof recordHead);

    const std::string name = FileNameBytes(Name);
    // Zeroed because bytes 26 to 41 are written without being assigned.
    std::uint8_t head[HeadSize] = {};
    PutLittleEndian<std::int32_t>(head, static_cast<std::int32_t>(Pens.size()));
    PutLittleEndian<std::uint32_t>(head + 4, FileId);
    PutLittleEndian<std::int32_t>(head + 8, static_cast<std::int32_t>(BoundsMin.x));
    PutLittleEndian<std::int32_t>(head + 12, static_cast<std::int32_t>(BoundsMin.y));
    PutLittleEndian<std::int32_t>(head + 16, static_cast<std::int32_t>(BoundsMax.x));
    PutLittleEndian<std::int32_t>(head + 20, static_cast<std::int32_t>(BoundsMax.y));
    // The length includes the closing zero, so a name of 9 bytes stores 10.
    PutLittleEndian<std::int16_t>(head + 24, static_cast<std::int16_t>(name.size() + 1));
    writer.Write(head, sizeof head);
    writer.Write(name.c_str(), name.size() + 1);

    for (const HpglPenSetting& setting : PenSettings) {
        std::uint8_t bytes[SettingSize] = {};
        // Load does not read this colour back but derives it again from ColorNumber.
        PutLittleEndian<std::uint32_t>(bytes, setting.Rgb & 0x00FFFFFFu);
        PutLittleEndian<std::int32_t>(bytes + 4, setting.ColorNumber);
        PutLittleEndian<std::int32_t>(bytes + 70, setting.ToolWidth);
        PutLittleEndian<std::uint16_t>(bytes + 74, setting.Mode);
        writer.Write(bytes, sizeof bytes);
    }
    for (const std::unique_ptr<HpglPen>& pen : Pens) {
        Halvorn::PenPartList record = MakePenContourData(*pen);
        double length = 0.0;
        for (const Halvorn::Path& path : pen->Paths)
            length += path.Length();
        record.measure = length * 1000.0;
        // The pen number travels as the 16-bit sort key, from which Load restores it.
        record.sortKey = static_cast<std::int16_t>(pen->Number);
        Halvorn::PWCore::WriteContourData(writer, record);
    }
}

// Begins at the pen count, so the type and size that Save writes in front must already have been
// consumed.
void THPGLFile::Load(Halvorn::PWCore::TCodeRead& reader, bool)
{
    using Halvorn::PWCore::LoadErrorBadData;
    using Halvorn::PWCore::TLoadError;
    std::uint8_t head[HeadSize];
    Halvorn::PWCore::ReadExactly(reader, head, sizeof head);
    const std::int32_t pens = GetLittleEndian<std::int32_t>(head);
    FileId = GetLittleEndian<std::uint32_t>(head + 4);
    BoundsMin = MicroPoint(GetLittleEndian<std::int32_t>(head + 8), GetLittleEndian<std::int32_t>(head + 12));
    BoundsMax = MicroPoint(GetLittleEndian<std::int32_t>(head + 16), GetLittleEndian<std::int32_t>(head + 20));
    const std::int16_t nameLength = GetLittleEndian<std::int16_t>(head + 24);
    if (pens < 0 || nameLength < 0)
        throw TLoadError(LoadErrorBadData, "An HPGL file record holds a negative count");

    std::string name(static_cast<std::size_t>(nameLength), '\0');
    Halvorn::PWCore::ReadExactly(reader, name.data(), name.size());
    // Cuts the name at its first zero; without one, find gives npos and min keeps the full length.
    name.resize(std::min(name.size(), name.find('\0')));
    Name = wxString(name.c_str(), wxConvISO8859_1, name.size());
    if (Name.empty())
        Name = MakeAutoFileName();

    // The lists grow as their entries are read, so that a damaged count
    // allocates no more than the record holds.
    const bool wideColour = reader.GetVersion() >= 70;
    PenSettings.clear();
    bool coloursUnavailable = false;
    for (std::int32_t i = 0; i < pens; ++i) {
        std::uint8_t bytes[SettingSize];
        Halvorn::PWCore::ReadExactly(reader, bytes, sizeof bytes);
        HpglPenSetting setting;
        // Before version 70 the number has 16 bits; the signed read keeps negative numbers
        // negative when widened.
        setting.ColorNumber =
            wideColour ? GetLittleEndian<std::int32_t>(bytes + 4) : GetLittleEndian<std::int16_t>(bytes + 4);
        setting.ToolWidth = GetLittleEndian<std::int32_t>(bytes + 70);
        setting.Mode = GetLittleEndian<std::uint16_t>(bytes + 74);
        // Versions up to 31 need their modes translated: mode 0 with tool width 500 becomes 3 | 4
        // = 7, mode 1 with width 800 becomes 2.
        if (reader.GetVersion() <= 31) {
            if (setting.Mode == 0)
                setting.Mode = 3;
            else if (setting.Mode == 1)
                setting.Mode = 2;
            if (setting.ToolWidth < 600)
                setting.Mode |= 4;
        }
        setting.Rgb = TemplateRgb(Owner ? Owner->GetProgramSettings() : DefaultSettings(), setting.ColorNumber,
                                  coloursUnavailable);
        PenSettings.push_back(setting);
    }
    // All records are read before the first is converted, so a conversion error, which is only
    // logged, cannot leave the reader in the middle of the list.
    std::vector<Halvorn::PenPartList> records;
    for (std::int32_t i = 0; i < pens; ++i) {
        Halvorn::PenPartList record;
        Halvorn::PWCore::ReadContourData(reader, record);
        records.push_back(std::move(record));
    }

    Pens.clear();
    ResetReadingState();
    // On an error the pen at fault and those after it are dropped; the earlier ones still match
    // their settings by position.
    try {
        for (const Halvorn::PenPartList& record : records) {
            auto pen = std::make_unique<HpglPen>();
            pen->Number = record.sortKey;
            for (const Halvorn::PenStroke& stroke : record.strokes)
                pen->Paths.push_back(Halvorn::PWCore::PenPartsToPath(stroke));
            Pens.push_back(std::move(pen));
        }
    } catch (const Halvorn::Error& error) {
        wxLogError("Possible Load Error: %s", error.Message());
    }
    for (const std::unique_ptr<HpglPen>& pen : Pens)
        if (pen->Paths.size() == 2)
            pen->ComputeCrossPoint();
    // Replaces the box read from the head with one measured from the paths, or with zeros when
    // there are none.
    ComputeBounds();
}

std::unique_ptr<hvnFreeFormFile> THPGLFiles::NewFile(Halvorn::PWCore::ElementPanel* owner)
{
    auto file = std::make_unique<THPGLFile>();
    // Supplies the program settings for both loads; without an owner they use DefaultSettings.
    file->Owner = owner;
    return file;
}

wxString THPGLFiles::GetDialogTitle() const
{
    return wxGetTranslation("HPGL-Datei laden");
}

wxString THPGLFiles::GetFileFilter() const
{
    // Labels and patterns alternate between the bars, so a translation must keep the bars and
    // patterns intact.
    return wxGetTranslation("HPGL-Dateien (*.plt)|*.plt;*.cnc|Alle Dateien (*.*)|*");
}
