// An imported DXF contour file: closed outlines with holes in millimetres,
// grouped in layers, the reference cross the user picked in the drawing,
// and the cache of the milled shapes derived from the outlines for one
// scale, tool, milling mode and inner corner radius each.
#pragma once

#include "Engine/Shapes.h"
#include "Panel/Objects/ContourDrawingReader.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Paths/PenPartList.h"
#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// What a derived contour was milled for.
struct DerivedContourKey {
    std::int32_t Scale = 1000;      // thousandths; 1000 full size
    std::int32_t ToolDiameter = 0;  // micrometres
    std::int32_t Mode = 1;          // 1 along the outline, 2 as a cavity, 4 a panel outline
    std::int32_t CornerRadius = -1; // micrometres left in inner corners; -1 the tool radius

    friend bool operator==(const DerivedContourKey&, const DerivedContourKey&) = default;
};

// One milled shape of the file's outlines.
struct DerivedContour {
    DerivedContourKey Key;
    // Set by the elements that use the entry while the panel prepares a
    // save.
    bool InUse = false;
    // The shape to be milled in millimetres; empty when the tool does not
    // fit.
    std::vector<Halvorn::SurfaceUnion> Surfaces;
    // The engine's full result, kept only when the computation was asked for
    // it; else EmptyMillResult. Its lists are shared with whoever fetched
    // them.
    Halvorn::Mirel::MillShapeResult MillResult = EmptyMillResult();
    // Whether Surfaces are a panel outline's blank of the file's first
    // contour: worked out by the outline on first use, cleared whenever
    // Surfaces are set anew.
    mutable std::optional<bool> BlankOfOutline;

    // The result of an entry computed without asking for the engine's
    // result, or read from a panel file: -1, 0, 0 and no lists.
    static Halvorn::Mirel::MillShapeResult EmptyMillResult() { return {-1, 0, 0, nullptr, nullptr}; }
};

class hvnContour : public hvnFreeFormFile {
public:
    // A file that reads no drawing from disk: Load of a path throws
    // TLoadError 1.
    hvnContour() = default;
    // A file that reads its drawings from disk through the reader (none:
    // as without one).
    explicit hvnContour(std::shared_ptr<const ContourDrawingReader> reader) : reader_(std::move(reader)) {}

    // Reads the DXF drawing at the path through the file's reader (the
    // import's: an import model of the default options) and appends one
    // layer: the first top-level shape of
    // the layer "Layer0" with its direct holes (a bounded surface without
    // holes), islands inside holes and further shapes left out. FileId
    // becomes the CRC-32 of the file's bytes, so that a second drawing added
    // to a collection is not taken for the first; a file without name takes
    // the path as its name (the drawing it can be read again from). Throws
    // TLoadError 1 when the drawing cannot be read (its error logged), 101
    // when it holds no closed contour or recognition files no shape ("Can't
    // load closed loops from dxf file" logged); other errors of the
    // recognition pass; TLoadError 1 (nothing logged) without a reader.
    // The file is unchanged after an error.
    void Load(const wxString& path) override;
    // Reads the body of a type-101 record: the head, the name (an empty one
    // becomes the next automatic name; a stored FileId 0 the complemented
    // CRC-32 of the name bytes), the outline layers (kept as they were when
    // they do not convert, "Possible LoadError in Load() in DXFFile: %s"
    // logged) and the derived contours, not in use, with EmptyMillResult;
    // those of panel files older than version 60 are dropped. The bounds are
    // computed anew. TLoadError 10 for a negative count and for data that
    // ends early.
    void Load(Halvorn::PWCore::TCodeRead& reader, bool flag) override;
    // The whole type-101 record: head, name, the outline layers and the
    // derived contours in use. A conversion error of the outlines is logged
    // ("Possible SaveError in Save() in DXFFile: %s") and passes.
    void Save(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2) override;
    // Nothing: a contour file keeps no bytes of its own.
    void WriteRawData(wxOutputStream&) override {}
    // 70 + the name's length + the outline blocks + 33 and the blocks of
    // each derived contour in use: the bytes Save writes. Passes the
    // conversion errors as Save does.
    std::int32_t GetRecordSize(bool flag1, bool flag2) override;

    // The outlines, one list of surfaces per layer.
    using Layer = std::vector<Halvorn::SurfaceUnion>;

    // The drawing carries a reference cross, at CrossPosition (micrometres,
    // in the drawing's coordinates; (0, 0) without cross).
    bool HasCross = false;
    Halvorn::Point<long, 3u> CrossPosition;
    std::vector<Layer> Contours;

    // The number of outline surfaces over all layers.
    std::int32_t GetContourCount() const;

    // The closed contours that are milled, summed over all layers.
    struct ContourSums {
        double length = 0; // millimetres
        double area = 0;   // square millimetres
        std::int32_t count = 0;
    };
    // Cut through: each layer's first outline, its outer contour alone; as
    // a cavity: every outline with its holes (their lengths added, their
    // areas taken away).
    ContourSums GetContourSums(bool asCavity) const;
    // BoundsMin and BoundsMax from every surface of every layer, rounded to
    // whole micrometres; the empty box (2147483647, 2147483647) to
    // (-2147483647, -2147483647) without surfaces.
    void ComputeBounds();

    // The derived contour of the values. A missing one is null without
    // create; with create it is milled now and kept: every layer's first
    // outline (its outer region) in modes 1 and 4, mode 4 stopping after the
    // first layer with outlines and at an empty layer, every outline with
    // its holes in mode 2, each through GetMillShape for the tool, mode,
    // scale / 1000 and corner radius. Entries never move: a pointer stays
    // valid while the file lives. An error of the milling passes and leaves
    // no entry, so the next call mills again. With out, out receives the
    // entry's engine result (a new entry keeps the result of its last
    // milled surface; an entry computed without out hands out
    // EmptyMillResult).
    DerivedContour* FindCachedContour(bool create, std::int32_t toolDiameter, std::int32_t mode, std::int32_t scale,
                                      std::int32_t cornerRadius, Halvorn::Mirel::MillShapeResult* out = nullptr);
    // The total outline length (mm) and area (mm^2) for the milling mode:
    // mode 2 counts the holes' outlines and takes their areas off; mode 4
    // stops after the first layer with surfaces.
    void GetPerimeterAndArea(std::int32_t mode, double& length, double& area) const;
    // Keeps the surfaces as the derived contour of the key, replacing an
    // entry of the same key; gives the entry.
    DerivedContour& SetDerivedContour(const DerivedContourKey& key, std::vector<Halvorn::SurfaceUnion> surfaces);
    const std::deque<DerivedContour>& GetDerivedContours() const { return derived_; }
    // The number of derived contours (right after loading: those read from
    // the panel file) that differ from the one milled now for their key: a
    // different count of surfaces, or surfaces whose symmetric difference
    // exceeds 0.01 mm² in all. A key that cannot be milled now counts as
    // differing, and so does one whose comparison fails. The outlines are
    // compared by the area of their exclusive or, the holes by the area
    // they take. 0 when every stored preview is what the milling gives.
    std::int32_t PreviewDiffers() const;
    // Discards every derived contour; they are milled again when asked for.
    void ClearDerivedContours() { derived_.clear(); }
    // Clears the in-use mark of every derived contour.
    void ClearCacheMarks()
    {
        for (DerivedContour& contour : derived_)
            contour.InUse = false;
    }

private:
    // The milled surfaces of the key; out as the engine left it.
    std::vector<Halvorn::SurfaceUnion> MillDerived(const DerivedContourKey& key,
                                                   Halvorn::Mirel::MillShapeResult* out) const;
    // The outline layers as contour records; a conversion error is logged
    // and passes.
    std::vector<Halvorn::PenPartList> OutlineRecords() const;

    // A deque: appending keeps the entries handed out where they are.
    std::deque<DerivedContour> derived_;
    // What Load of a path reads the drawing with.
    std::shared_ptr<const ContourDrawingReader> reader_;
};

// The panel's collection of DXF contour files.
class hvnContourFiles : public hvnFreeFormFiles {
public:
    using hvnFreeFormFiles::hvnFreeFormFiles;

    // A new empty contour file without owner that reads its drawings with
    // the collection's reader.
    std::unique_ptr<hvnFreeFormFile> NewFile(Halvorn::PWCore::ElementPanel* owner) override;
    // The reader of the drawings the collection reads from disk (Add with a
    // path, AskAndLoad), handed to every file it makes; none at first, and
    // then a drawing cannot be read (TLoadError 1, nothing logged).
    void SetDrawingReader(std::shared_ptr<const ContourDrawingReader> reader) { reader_ = std::move(reader); }
    const std::shared_ptr<const ContourDrawingReader>& GetDrawingReader() const { return reader_; }
    // The translated "DXF-Datei laden".
    wxString GetDialogTitle() const override;
    // The translated "DXF-Dateien (*.dxf)|*.dxf|Alle Dateien (*.*)|*".
    wxString GetFileFilter() const override;
    // Clears the in-use marks of the derived contours every file keeps.
    void ClearCacheMarks();

private:
    std::shared_ptr<const ContourDrawingReader> reader_;
};
