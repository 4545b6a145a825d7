// An imported plotter drawing: an HPGL plot file or a simple CNC program
// split into pens, each with the paths drawn with it (millimetres) and one
// engraving setting (colour and tool width). The panel file keeps it as a
// record of type 100.
#pragma once

#include "Panel/Objects/FreeFormFiles.h"
#include "Paths/Path.h"
#include "Paths/PenPartList.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

// The drawing of one pen.
struct HpglPen {
    // The strokes drawn with the pen, in drawing order.
    std::list<Halvorn::Path> Paths;
    // The pen number the file selected ("SP", "T"); 16 bits in the file.
    std::int32_t Number = 1;
    // The pen is a reference cross: exactly two single axis-parallel lines
    // that cross strictly inside both, at CrossPoint (micrometres).
    bool HasCross = false;
    Halvorn::Point<long, 3u> CrossPoint;

    // On a pen of two paths: HasCross, and CrossPoint the crossing rounded
    // to micrometres or (0, 0) when the two do not cross.
    void ComputeCrossPoint();
};

// One pen's engraving setting.
struct HpglPenSetting {
    // Display colour, red, green and blue in the low 24 bits.
    std::uint32_t Rgb = 0xFF000000u;
    // The engraving colour number.
    std::int32_t ColorNumber = 0;
    // Tool width in micrometres.
    std::int32_t ToolWidth = 200;
    // Mode flags, read by the HPGL engraving.
    std::uint16_t Mode = 0;
};

class THPGLFile : public hvnFreeFormFile {
public:
    THPGLFile();

    // Reads the plot file (the CNC program when the lower-cased path holds
    // ".cnc") into pens, with Name the path and FileId the CRC-32 of its
    // bytes; then the bounds, the chaining of split strokes and the crosses.
    // An error of the interpreters is logged ("Error in HPGLLoad: %s") and
    // the drawing read so far kept. Throws TLoadError 1 for a file that
    // cannot be opened, 99 after the user cancelled in the progress display.
    void Load(const wxString& path) override;
    // Reads the body of a type-100 record. Throws TLoadError 10 for a head
    // whose pen count or name length is negative or more than the record's
    // length can hold (lengthLimit when the reader is not told), and for
    // data that ends early. A pen that cannot be converted back is logged
    // ("Possible Load Error: %s") and ends the conversion.
    void Load(Halvorn::PWCore::TCodeRead& reader, bool flag) override;
    // The whole type-100 record; the flags are not used.
    void Save(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2) override;
    void WriteRawData(wxOutputStream&) override {}
    // 49 + the name's characters + 76 per pen setting + the pens' contour
    // records.
    std::int32_t GetRecordSize(bool flag1, bool flag2) override;

    // The pen at the index (0 or below: the first). Throws
    // Halvorn::ValueError when the index lies outside the pens.
    HpglPen& GetPen(std::int32_t index);
    // The pen at the index. Throws Halvorn::ValueError outside the pens.
    HpglPen& PenAt(std::int32_t index);
    std::int32_t PenCount() const { return static_cast<std::int32_t>(Pens.size()); }
    // The index of the first pen of the number; -1 when none.
    std::int32_t FindPenIndex(std::int32_t number) const
    {
        for (std::size_t i = 0; i < Pens.size(); ++i)
            if (Pens[i]->Number == number)
                return static_cast<std::int32_t>(i);
        return -1;
    }
    // PenSettings as long as Pens: new entries appended, extra ones dropped.
    void SyncPenSettings();
    // No pens, the reading state reset and the bounds the empty start;
    // the settings stay.
    void Clear();
    // Copies the paths into the pen of the number (a new pen, numbered 1
    // for 0 or below, when there is none), which becomes the current pen.
    void AddPenPaths(const std::vector<Halvorn::Path>& paths, std::int32_t number);
    // The whole drawing times the factor about the origin: paths, crosses
    // and bounds (rounded).
    void Scale(double factor);
    // The bounds over all paths of all pens in micrometres; (0, 0), (0, 0)
    // and false without any path.
    bool ComputeBounds();
    // Replaces the pens' paths by their chains (tolerances 0.005 and
    // 0.001 mm) when that takes away at least a tenth of all paths; a pen
    // whose chaining passes the closed-contour search's bound of work keeps
    // its paths.
    void ChainPaths();
    // The contour record of the pen: one contour per path, the box over the
    // paths; the other head values 0.
    Halvorn::PenPartList MakePenContourData(const HpglPen& pen) const;

    // Sets the reading state back: position (0, 0), pen up, absolute, no
    // current pen, pen 1 selected.
    void ResetReadingState();

    std::vector<HpglPenSetting> PenSettings;
    // Sorted by Number after every read. A list, so that CurrentPen stays
    // valid while pens are added.
    std::vector<std::unique_ptr<HpglPen>> Pens;

    // The reading state of the interpreters.
    Halvorn::Point<long, 3u> Position;
    bool PenDown = false;
    bool Relative = false;
    HpglPen* CurrentPen = nullptr;
    std::int16_t CurrentPenNumber = -1;
    std::int16_t SelectedPen = 1;

private:
    void SortPens()
    {
        std::stable_sort(Pens.begin(), Pens.end(), [](const auto& a, const auto& b) { return a->Number < b->Number; });
    }
    friend class HpglInterpreter;
};

// The panel's collection of HPGL files.
class THPGLFiles : public hvnFreeFormFiles {
public:
    using hvnFreeFormFiles::hvnFreeFormFiles;

    // A new empty HPGL file of the owner, whose program settings give the
    // colours of its pens when it is read.
    std::unique_ptr<hvnFreeFormFile> NewFile(Halvorn::PWCore::ElementPanel* owner) override;
    // The translated "HPGL-Datei laden".
    wxString GetDialogTitle() const override;
    // The translated "HPGL-Dateien (*.plt)|*.plt;*.cnc|Alle Dateien (*.*)|*".
    wxString GetFileFilter() const override;
};
