// The work the parts of the contour developer share, handed to each of
// them when it is made: the developer's lists, offset levels, contour tree,
// passes and the settings its creator gives, with the resets between
// figures. What only one part uses is that part's own (see
// ContourDeveloper.h for the parts).
//
// Ownership: the developer creates every list it names and frees it. levels
// owns its lists; applContour designates a list the developer keeps alive:
// at first its own list named "applContour", later a level. The resets never
// free the designated list and the destructor frees it exactly once.
//
// Failures are return codes and dropped chains (type 6); nothing here
// throws but allocation and DevelopmentBudgetError, for a run whose
// proximity checks spend more than the bound of its account (proximity).
// One thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Development/ContourNode.h"
#include "Development/DevelopmentBudget.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/EngineContext.h"
#include "Figures/FigureLine.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

// Chain types the development gives beyond those of the working figure.
namespace DevelopedChain {
inline constexpr std::int32_t enclosedRing = 12;     // a ring inside a ring of another parent
inline constexpr std::int32_t pieceOnFirst = 15;     // a piece reaching its crossing along the first segment
inline constexpr std::int32_t pieceOnSecond = 16;    // the same along the second segment
inline constexpr std::int32_t firstLevelMark = 9999; // secondParent of input chains that take firstLevelDistance
inline constexpr std::int32_t degenerate = -418;     // DevelopChain of a chain that runs over itself
} // namespace DevelopedChain

class CornerLineSort;
class LineChainJoin;

class DeveloperWork {
public:
    // Every field at its start value; the named lists get their names. The
    // developer reads the mode word, the arc analysis switch, the tight
    // corners and the cutter table of context (not owned, outliving the
    // developer).
    explicit DeveloperWork(EngineContext& context);
    DeveloperWork(const DeveloperWork&) = delete;
    DeveloperWork& operator=(const DeveloperWork&) = delete;
    ~DeveloperWork();

    // Between two figures: empties the designated list (it becomes level 0
    // of the next run), frees every other level, empties the working lists,
    // the outline, the passes and the curve templates, frees the contour
    // tree and sets the run's fields back. finishingDone, maxLevels,
    // stepoverRatio, simpleMode, levelOffset, reproductionPercent and
    // intersections keep their values. The account begins a development
    // (ProximityAccount::BeginDevelopment).
    void Reset();
    // Reset that keeps the chains of the designated list, applOutline,
    // millList and templateRecords.
    void ResetKeepResult();
    // Makes level 1 the result list, each of its points that names no
    // point it was made from (var2 below 0) taking the var2 of the nearest
    // point of the level-0 chain it was offset from. 0; -1 with fewer than
    // two levels, -2 when level 1 holds no chain.
    std::int32_t DevelopFirstLevel();
    // Makes applContour designate level 1: 0, or -1 (nothing changed) with
    // fewer than two levels.
    std::int32_t SelectSecondLevel();
    // Frees every level of contourTree and empties it.
    void FreeContourTree();

    // Markers of the passes.
    static constexpr std::int32_t emittedMark = -939393;
    static constexpr std::int32_t cornerLinkMark = 156;
    std::int32_t reproductionPercent = 0;
    std::int32_t offsetSum = 0;
    bool offsetInward = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> linkIndices;
    AccessPPList applWork;
    bool halfStep = false;
    std::vector<IntersectionInfo> intersections;
    std::int32_t finishingDone = 0;
    std::int32_t linkByPathSearch = -1;
    std::unique_ptr<AccessLineList> lineListA;
    std::unique_ptr<AccessLineList> lineListB;
    std::unique_ptr<AccessLineList> lineListC;
    std::unique_ptr<AccessLineList> lineListD;
    AccessPPList applBase;
    AccessPPList applOutline;
    AccessPPList appl;
    AccessPPList applro;
    AccessPPList applri;
    AccessPPList applpc;
    std::int32_t offsetAllowance = 0;
    std::int32_t maxLevels = 500;
    std::int32_t levelCount = 0;
    double stepoverRatio = 0.4;
    bool simpleMode = false;
    std::int32_t engineFlags = 0;
    std::int32_t levelOffset = -1;
    ContourTree contourTree;
    // The current result list (never null).
    AccessPPList* applContour = nullptr;
    // The offset levels, level 0 first.
    std::vector<std::unique_ptr<AccessPPList>> levels;
    std::vector<FigureLine> offsetLines;
    std::int32_t toolDiameter = 100;
    std::int32_t pointTotal = 0; // points of the levels, for the trace
    // What the proximity checks spend, and the bound beyond which the run
    // is given up: the developer's own account, begun anew by each Reset,
    // or one it shares with the developers of the same contour (never null).
    std::shared_ptr<ProximityAccount> proximity = std::make_shared<ProximityAccount>();
    bool firstLevelChanged = false; // the first level was built anew
    std::vector<CurveRecord> templateRecords;
    AccessMillPointList millList;
    // The chain joiner of the line chain trimming, given by the developer's
    // creator (not owned); none: no trimming.
    LineChainJoin* lineChainJoin = nullptr;
    // What the milling engine's figure builder sets: the slant and width
    // factor of engraving glyphs (kept across resets), the switches for
    // pass distances by step-over, a wide step-over and a second pass, and
    // the largest usable and largest full cutter the rating found.
    double slant = 0.0;
    double widthFactor = 1.0;
    bool passDistanceByStepOver = false;
    bool wideStepOver = false;
    bool secondPass = false;
    std::int32_t maxCutterDiameter = -1;
    std::int32_t maxFullCutterDiameter = -1;
    // The line sort of the corner lines, given the same way; none: every
    // corner line a chain of its own.
    CornerLineSort* cornerLineSort = nullptr;
    // The engine state the development reads and the cutter trials change.
    EngineContext& context;

    // Appends the designated list to levels.
    void InstallContourAsLevel();
    // The designated list while it is not among levels.
    std::unique_ptr<AccessPPList> ownContour;
    // Levels CollectChains took out of levels while one of them was the
    // figure it was given; freed at the next reset.
    std::vector<std::unique_ptr<AccessPPList>> retiredLevels;

private:
    // Frees the levels (and the lists kept for CollectChains) but the
    // designated one, which the developer keeps; its chains go unless keep.
    void ReleaseLevels(bool keepContour);
    // The part both resets share.
    void ResetWork();
};

} // namespace Halvorn::Mirel
