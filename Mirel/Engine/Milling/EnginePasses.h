// The pass-line part of the milling engine: the corners of pass lines
// rounded (for the tool paths and for the preview), the pass lines of
// developed chains and contours and their points, the arc sections beside
// them and the side bumps of corner lines. It works on the engine's work
// (Engine/Work/EngineWork.h) and keeps the storage of the preview's reliefs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Work/ChainArc.h"
#include "Engine/Work/EngineWork.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/DLine.h"

namespace Halvorn::Mirel {

class EnginePasses {
public:
    // The part on work (not owned, outliving the part).
    explicit EnginePasses(EngineWork& work) : work_(work) {}
    EnginePasses(const EnginePasses&) = delete;
    EnginePasses& operator=(const EnginePasses&) = delete;

    // Corner rounding (CornerRounding.cpp). Pass lines: one chain's lines
    // in the direction of travel, corner i between line i and the next
    // (Engine/Milling/PassLine.h names their fields); codes in cornerRadius.
    // Rounds every corner by the radius its code asks for (-1000 the tool
    // radius, -2000 the corner radius settings, 0 or more itself), radii up
    // to the tool radius left sharp unless keepSmallRadii (or the context's mode
    // has bit 4 without bit 2). 0, or -3 at the first corner whose lines
    // are too short, the corner's position (or a nose beside it) in
    // lastError; the lines keep what the attempts changed.
    std::int32_t RoundCorners(std::vector<DLine>& lines, bool keepSmallRadii);
    // Places relief points only, where the part's corner radius is below
    // the tool radius (-6000: limited by the mask lines of lineList); other
    // corners get their straight, sharp or cleared record. 0, or -1 with
    // the #031 text (or the nose text) in lastError.
    std::int32_t PrepareCorners(std::vector<DLine>& lines, double allowance);
    // The corner between two plain lines: straight (turn within the angle
    // tolerance) or sharp (over 176 degrees) records, a cleared record for
    // radius 0, an arc of the left (left turns) or right radius with both
    // lines cut back to its tangent points, or a relief point for a
    // negative radius. Tangents beyond a line by up to 20 units (2 for the
    // line whose flag bit, 1 first or 2 second, is set) are clamped. 0, -1
    // first line too short, -2 second line too short (nothing cut).
    std::int32_t RoundCorner(DLine& first, DLine& second, double leftRadius, double rightRadius, std::int32_t flags);
    // The same when the first, the second or both lines are placeholders,
    // rounded against the adjacent chord and dropping chords that are too
    // short. -1 for a placeholder without chords; After: -2 when its only
    // chord went; Before: -3 when its last chord went.
    std::int32_t RoundCornerAfterPlaceholder(DLine& first, DLine& second, double leftRadius, double rightRadius);
    std::int32_t RoundCornerBeforePlaceholder(DLine& first, DLine& second, double leftRadius, double rightRadius);
    std::int32_t RoundCornerBetweenPlaceholders(DLine& first, DLine& second, double leftRadius, double rightRadius);
    // A placeholder line i runs from its first chord's start to its last
    // chord's end (marks kept, length stored); nothing for another line,
    // an index beyond the end or a ChainArc without chords.
    void ResolvePlaceholder(std::vector<DLine>& lines, std::size_t i);
    void ResolvePlaceholders(std::vector<DLine>& lines);
    // The summed chord length of curveRecords[index] (kept in its
    // totalLength with store); 0 without chords or for a bad index.
    double ChainArcLength(std::int32_t index, bool store);

    // Pass lines of a developed chain (DevelopedPassLines.cpp).
    // Appends the pass lines of figure's current chain to lines, each
    // developed curve folded into a placeholder line with a ChainArc in
    // curveRecords (entry 0 a dummy pushed here); prepares their corners
    // unless cornerPass, and writes them into refinedInput while
    // buildRefinedInput. -1 for an empty or dropped chain or failed
    // corners; else 0, or with observe >= 0 the pass line holding that
    // point index (-666 none).
    std::int32_t Polyg2vecDL(AccessPPList& figure, std::vector<DLine>& lines, double offset, std::int32_t observe);
    // Writes pass lines as one chain of target (closed in every case): line
    // points with their corner codes, corner arcs, relief points, circular
    // curves as arc centres (a lone one as a circle), other curves as their
    // chord points. 0, or -1 for a non-circular curve without chords.
    std::int32_t vecDL2iPointList(std::vector<DLine>& lines, AccessPointVector& target);

    // Contour pass lines (ContourPassLines.cpp).
    // Refills lines from figure's current chain (curves folded as above,
    // opened at their first chord's start) and gives every line the corner
    // code the input figure (none: workFigure) asks for at its end. -3 for
    // an empty chain, else 0; an untraceable origin leaves the #2002,
    // #2003 or #2004 text in lastError.
    std::int32_t ChainToPassLines(AccessPPList& figure, std::vector<DLine>& lines, AccessPointVector* input);
    // Writes pass lines as one closed chain of target: line ends, gaps
    // (-4000), corner arcs, relief points, circular curves as arc centres
    // with the tool radius applied, Bezier curves as control points, other
    // curves as chord points. 0.
    std::int32_t PassLinesToPoints(std::vector<DLine>& lines, AccessPointVector& target);

    // Arc sections (ArcSections.cpp).
    // Moves the lines that continue an arc smoothly into its chords, before
    // and after it, and drops tiny lines beside arcs. 0.
    std::int32_t MergeArcNeighbours(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, std::int32_t lenient);
    // The same for lines of at most 300 units that join an arc's end chord
    // within 3 degrees. 1.
    std::int32_t MergeShortArcNeighbours(std::vector<DLine>& lines);
    // Makes the lines beside every circular arc meet its offset circle and
    // re-cuts the arc's end chords to its middle chord's length; the
    // number of corrected transitions, -1 when an offset radius is 0.
    std::int32_t FitArcTransitions(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, const std::string& passName);
    // Rebuilds cornerLines, a rectangle of 4 sides or with 4 corner arcs
    // (SideBumps.cpp): collinear neighbours merged, every side at least 2g
    // + 1400 long (g = (width - toolDiameter) / 2, width below 1 taken as
    // 3000) gets a triangular bump 400 to its left between g + 200 from
    // either end. 0; -1 (unchanged) unless 4 or 8 lines not all of one
    // direction; -2 (unchanged) when the merged outline is no rectangle.
    std::int32_t AddSideBumps(std::int32_t width);
    // -1 when workingFigure2 is set and list (none: workingFigure) holds no
    // chain, else 0 (PassLineReversal.cpp).
    std::int32_t HasNoWorkingChains(const AccessPPList* list) const;

    // Preview corner rounding (PreviewCorners.cpp).
    // Rounds the corner between first and second by r1 (a left turn) or r2
    // (a right turn): nearly straight corners are left sharp (cornerRadius
    // 0, the corner as centre, the turn as sense), nearly reversing ones too
    // (sense 0); a radius below the tool radius at a left turn places a
    // relief of the tool radius, one or two relief points; else both lines
    // are cut back to the arc's tangent points. 0, -1 the first line too
    // short, -2 the second (nothing cut). b > 0 reuses the relief of the
    // retry before.
    std::int32_t RoundPreviewCorner(DLine& first, DLine& second, double r1, double r2, std::int32_t b);
    // The same when placeholder lines take part, rounded against their
    // chords: chords too short are dropped. After: -2 when the arc lost its
    // last chord; Before: -1 without chords, -3 when it lost the last;
    // Between: -1 when either arc has none. Otherwise the last result.
    std::int32_t RoundPreviewCornerAfterPlaceholder(DLine& placeholder, DLine& next, double r1, double r2);
    std::int32_t RoundPreviewCornerBeforePlaceholder(DLine& line, DLine& placeholder, double r1, double r2,
                                                     std::int32_t b);
    std::int32_t RoundPreviewCornerBetweenPlaceholders(DLine& first, DLine& second, double r1, double r2);
    // Rounds every corner of one chain's pass lines by its code; a corner
    // that cannot be rounded (codes other than -1000 and -3000) leaves the
    // #030 text in lastError and, with an error list installed, error 24.
    // With copyMode a failed plain corner is tried again on the line as it
    // was before rounding. 0.
    std::int32_t RoundPreviewCorners(std::vector<DLine>& lines, bool copyMode);

private:
    EngineWork& work_;

    // The working storage of the preview's relief placement: the line from
    // the tool centre to the corner point, its length and the depth of the
    // relief centre. A retry at a later start index reuses them.
    struct PreviewRelief {
        DLine toolCentreLine;
        double length = 0.0;
        double depth = 0.0;
    };
    PreviewRelief previewRelief_;

    // The chord lines of a placeholder's arc, or none for a bad index.
    std::vector<DLine>* ChordsOf(const DLine& placeholder);
    // Corner i of lines by the variant its two lines need.
    std::int32_t RoundCornerOf(std::vector<DLine>& lines, std::size_t i, double leftRadius, double rightRadius);
};

} // namespace Halvorn::Mirel
