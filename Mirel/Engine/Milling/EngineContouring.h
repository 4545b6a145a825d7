// The contouring part of the milling engine: chain groups contoured by the
// tool radius with their first, preview and corner passes, whole figures
// milled and contours followed, the noses of contours and their cuts,
// whole developments to chain points, the recognition of rounded shapes
// with its check, arc fitting and near stretches. It works on the engine's
// work (Engine/Work/EngineWork.h) through the input, pass-line and development
// parts, and keeps the results of its contouring: the preview, the milled
// outline and its pieces, the first contour, the offset output, the
// developments turned into chain points and the nose perimeter.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Milling/NoseCuts.h"
#include "Engine/Work/EngineWork.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/DLine.h"

namespace Halvorn::Mirel {

class EngineDevelopment;
class EngineInput;
class EnginePasses;

class EngineContouring : public EngineWorkPart {
public:
    // The part on work, input, passes and development (none owned, all
    // outliving the part); it joins work.
    EngineContouring(EngineWork& work, EngineInput& input, EnginePasses& passes, EngineDevelopment& development);
    EngineContouring(const EngineContouring&) = delete;
    EngineContouring& operator=(const EngineContouring&) = delete;
    ~EngineContouring();

    // The results, each until the reset that empties it: the preview
    // contours of the last MillFigure, one chain per contour, with the index
    // map to the input chains (ClearWorkLists); the milled outline with its
    // parent links and arc records, its pieces and the developer's first
    // contour (ClearWorkLists); the offset by the tool radius
    // (ClearWorkLists); the chains written by the whole developments to
    // chain points and the developed list they come from (ResetWorkState;
    // the list none until the first); the perimeter the last nose step
    // walked along (-1 after ResetWorkState); whether a first pass ran.
    AccessPointVector& Preview() { return preview_; }
    AccessPPList& MillOutline() { return millOutline_; }
    AccessPPList& OutlineParts() { return outlineParts_; }
    AccessPPList& FirstContour() { return firstContour_; }
    AccessPointVector& OffsetOutput() { return offsetOutput_; }
    AccessPointVector& SplineOutput() { return splineOutput_; }
    AccessPPList* SplineFigure() const { return splineFigure_; }
    std::int32_t NosePerimeter() const { return nosePerimeter_; }
    bool FirstPassDone() const { return firstPassDone_; }
    // The resets' shares of those results.
    void ResetWorkState() override;
    void ClearWorkLists() override;

    // Whole developments to chain points (DevelopmentPoints.cpp).
    // The first level of the developer (the finishing one with a finishing
    // allowance) chain by chain through its pass lines (corners not
    // prepared) into splineOutput, each chain with its type; the developed
    // list becomes splineFigure. 0, or the developer's negative result with
    // nothing converted; cornerPass cleared, chainLines and curveRecords
    // empty afterwards.
    std::int32_t DevelopedChainsToPoints();
    // PreparePlain, splineOutput emptied, then DevelopedChainsToPoints.
    std::int32_t RefineAndConvertDevelopment();
    // DevelopRefinedInputPlain with its tool paths kept in toolPaths, the
    // work lists emptied, then PreparePlain and DevelopedChainsToPoints.
    std::int32_t ConvertDevelopmentWithToolPaths();

    // Contouring (ContourGroup.cpp).
    // Contours the chains of group (outer chain first, then its holes) of
    // input (none: inputFigure) by the tool radius into preview (with its
    // index map), millOutline, outlineParts and firstContour. 1 taken over
    // unchanged (a single chain, no tool radius), 0 contoured, -1 the
    // development failed, -2 the preview failed. The corner radii are as
    // before on every return.
    std::int32_t ContourGroup(const std::vector<std::int32_t>& group, AccessPointVector* input, bool wantOutline,
                              bool withFinishing, bool forceCornerPass);
    // OffsetChain for every chain of figure. 0.
    std::int32_t OffsetChains(AccessPointVector& figure, std::int32_t radius);
    // Chain index of figure offset by radius into offsetOutput; toolDiameter
    // becomes twice radius. 0, or -1 (no figure or chain, or a failed
    // development).
    std::int32_t OffsetChain(AccessPointVector* figure, std::int32_t index, std::int32_t radius);
    // The contour of the figure in the builder with a tool smaller by twice
    // reduction (50 at least): preview holds it when it has holes only (0),
    // else nothing (-1); -2 when the second pass failed.
    std::int32_t ContourShrunk(std::int32_t reduction);
    // ContourGroup for chain index of input alone, without the shortcut,
    // the allowance search and the index map, the corner pass always run.
    // 0, -1 or -2.
    std::int32_t ContourChain(std::int32_t index, AccessPointVector* input);

    // Milling a figure (FigureMilling.cpp).
    // Mills every contour of input (none: inputFigure): each hole with its
    // parent and the parent's other holes, then the remaining outer
    // contours alone, the context's mode 18 meanwhile; the preview chains are then
    // linked to the input chains and to the contours around them. 0; -1 a
    // group failed (a hole group ends the run at once, before the links),
    // or no chain joiner is installed; -2 a group asked to stop. The context's mode,
    // cornerPass and the diagnostic texts are as before on every exit.
    std::int32_t MillFigure(AccessPointVector* input, bool wantOutline, bool withFinishing, bool forceCornerPass);
    // One tool path per chain of input (none: inputFigure) that follows it
    // exactly into paths (none: nothing written): open chains end with a
    // point typ 64, closed ones return to their first point. Chain types
    // become 5 (ends equal) or 4. 0; Halvorn::IndexError for an empty chain.
    std::int32_t FollowContours(AccessPointVector* input, AccessMillPointList* paths);

    // Noses (NoseLines.cpp).
    // The nose length of the marker noses: 3 toolDiameter halved when it
    // exceeds 19, else 10.
    std::int32_t NoseLength() const;
    // The nose length of the position noses: 120 below a nose length of
    // 100, else the nose length + 20.
    std::int32_t PositionNoseLength() const;
    // One nose line per marker point into the chain under construction of
    // lines, which is then closed and selected: from the anchor's working
    // point of the current chain of figure, the marker's distance along it
    // (backwards when the builder reversed the chain), to the left of the
    // contour. The perimeter (nosePerimeter); -1 with #040 (#041 backwards)
    // in lastError when no working point carries a marker's anchor, -1 as
    // well when the walk cannot reach the distance (a negative length, or a
    // zero perimeter and a distance beyond 0).
    std::int32_t BuildNoseLines(AccessLineList& lines);
    // Nose lines at the perimeter positions of chain 0 of figure (onFigure)
    // or of the first developer's offset level 0, into the emptied first
    // line lists of both developers: inside an outer input chain, outside a
    // hole. positions comes back with its placeholders resolved, sorted.
    // The perimeter; a position beyond it and every later one gives no line
    // and the perimeter text in lastError. -1 (no line) when the developer
    // has no offset level.
    std::int32_t BuildNoseLinesAtPositions(std::vector<NosePosition>& positions, bool onFigure);
    // The same into the chain under construction of lines, not emptied.
    std::int32_t BuildNoseLinesInto(std::vector<NosePosition>& positions, bool onFigure, AccessLineList& lines);

    // Nose cuts (NoseCuts.cpp).
    // The radius within which a nose line that crosses nothing finds a
    // chain point: 200 while 3 toolDiameter is at most 199, else 3
    // toolDiameter halved + 100.
    std::int32_t NoseSearchRadius() const;
    // The cuts of the current chain of chains by the nose lines of the
    // current chain of noses, sorted by their distance along the chain:
    // each nose line at most once, at its crossing with the lowest chain
    // line, or at the chain point nearest its start within the search
    // radius. Cut nose lines keep crossingIndex -99999. The perimeter of the
    // chain (the length summed when a record lies past its points); -1 for
    // a dropped chain (type 6), the cuts left as they were.
    std::int32_t FindNoseCuts(AccessPPList& chains, AccessLineList& noses, std::vector<NoseCut>& cuts);
    // The nose points of both cut lists into chain 0 of workingFigure and,
    // with a finishing allowance, of workingFigure2. 0.
    std::int32_t InsertNosePointsIntoWorkingFigures(std::vector<NoseCut>& first, std::vector<NoseCut>& second);
    // The nose lines at positions on chain 0 of figure into both
    // developers' first line lists, and for each nose line the line of the
    // developer's offset level 1 it crosses (-1 none), sorted, into a
    // (developer) and, with a finishing allowance, b (developer2). 0; -1
    // with no nose line built when a developer used has no offset level 1.
    std::int32_t MaskNoseLines(std::vector<NosePosition>& positions, std::vector<std::int32_t>& a,
                               std::vector<std::int32_t>& b);
    // The perimeter of chain of the first developer's offset level 0, each
    // rounded line length stored in its start point's aux2; -2 without an
    // offset level, -1 for a chain outside it.
    std::int32_t DevelopedChainLength(std::int32_t chain);

    // Shape recognition (ShapeRecognition.cpp).
    // Recognises the current chain of figure as a four- or three-sided shape
    // with straight sides (the ranked longest line sides between two line
    // points) and equal rounded corners, and writes its ChainShape: kind 2
    // or 3, the base side and height of the sides extended to their
    // corners, the corner radius (their mean, rounded down to 1 mm, 0.1 mm
    // or 0.01 mm when at most 15 over), the base side's direction and the
    // interior angles at its ends for the orientation (0 counter-clockwise,
    // 1 clockwise), and the base side's midpoint. 0 when written, also (and
    // nothing written) for a chain of five sides longer than 3000; -1 when
    // no shape is recognised.
    std::int32_t RecognizeTrapezoid(AccessPointVector& figure, std::int32_t orientation);
    // Checks the shape recognised in the current chain of figure: the ideal
    // figure built from it (BuildTrapezoid with the shape's corner radius),
    // moved so that its base side lies on the shape's, and the chain itself
    // are developed and compared (CompareContours, tolerance 10, probes of
    // 120). The shape is kept with the shift applied, or withdrawn (kind 0)
    // when the contours differ: 0. -1 for a shape other than kind 2 or 3
    // (unchanged), and when the ideal figure cannot be built or either
    // chain prepared (withdrawn). The corner radii end at -3000 after a
    // comparison.
    std::int32_t CheckRecognizedShape(AccessPointVector& figure);
    // Replaces every run of points of figure's current chain marked as one
    // arc (typ -10 - n for arc n) by its start point (unless the previous
    // arc ended there), the arc point at its centre (typ 300, var1 +1
    // clockwise, -1 counter-clockwise, the radius, start and end angle in
    // 1/100 degree) and its end point, the arc being arc n of those found
    // among the chain's points (AccessPPList::FindArcs). A run whose number
    // names no found arc stays as it is. 0; -1 for an empty chain.
    std::int32_t FitArcs(AccessPointVector& figure);

    // Near stretches (NearStretches.cpp).
    // Divides chain of workingFigure2 into stretches near other's chains
    // and away from them: probes across the chain every tool diameter (50
    // at least), reaching one and a half finishing allowances to either
    // side (plus half the amount offsetCorrection exceeds the tool), find
    // where other lies near; a marker point is inserted where a near
    // stretch begins (var2 -666113) and ends (-666114), and every point is
    // marked in var1: -666111 away, -1 near. The number of marker points
    // (even); 0 for a chain of fewer than three points, dropped, or without
    // a near stretch that begins and ends; -1 when the boundaries do not
    // pair up (nothing changed) or the first marker falls on the chain's
    // last two points (inserted, not marked).
    std::int32_t MarkNearStretches(std::int32_t chain, AccessPPList& other);

private:
    EngineWork& work_;
    EngineInput& input_;
    EnginePasses& passes_;
    EngineDevelopment& development_;

    AccessPointVector preview_;
    AccessPPList millOutline_;
    AccessPPList outlineParts_;
    AccessPPList firstContour_;
    AccessPointVector offsetOutput_;
    AccessPointVector splineOutput_;
    // Not owned: the developed list of the last whole development.
    AccessPPList* splineFigure_ = nullptr;
    std::int32_t nosePerimeter_ = -1;
    bool firstPassDone_ = false;

    // Contouring steps: an error record without position, a pass chain of
    // chainLines written reversed into target, the tight corners of
    // refinedInput, the first-contour check, the three passes.
    enum class PassMarking {
        none,
        beforeFlip,
        afterFlip
    };
    void ReportError(const char* text, std::int32_t code, std::int32_t severity);
    void AppendPassChain(AccessPointVector& target, std::int32_t type, PassMarking marking);
    void CollectTightCorners(std::int32_t savedCornerRadius);
    void CheckFirstContour(AccessPPList& developed, bool keepCopy);
    // How a first pass builds its chains: pass lines of the developed
    // chain (else against refinedInput), chains of type 21 included, each
    // chain copied into outlineParts, the line-point marking.
    struct FirstPassForm {
        bool developedLines;
        bool everyChain;
        bool keepParts;
        PassMarking marking;
    };
    // The pass lines of chain c of developed with every corner asking for
    // the corner radius settings, against input (none: as developed).
    void SettingsPassLines(AccessPPList& developed, std::int32_t c, AccessPointVector* input);
    void FirstPass(AccessPPList& developed, AccessPointVector& passes, const FirstPassForm& form);
    // The passes developed again from the start of a computation, the
    // developer's second-pass switch set: PreparePlain's result; a failure
    // reports error 201 and clears the switch.
    std::int32_t SecondPass(AccessPointVector& passes);
    std::vector<std::int32_t> PreviewPass(AccessPointVector& passes);
    void CornerPass(AccessPointVector& passes, const std::vector<std::int32_t>& origins, bool withRecords);
    // chainLines and curveRecords emptied, the chords freed.
    void ClearChainArcs();
    // The nose lines at positions into every list of targets.
    std::int32_t NoseLinesAt(std::vector<NosePosition>& positions, bool onFigure,
                             const std::vector<AccessLineList*>& targets);
    // The parents and nesting of the preview chains from the input chains.
    void LinkPreview(AccessPointVector& in);
};

} // namespace Halvorn::Mirel
