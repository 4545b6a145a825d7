// The development part of the milling engine: the working figure developed
// through the figure builder, the preparations for contouring (plain,
// refined, for a clear cut and for a rating), the cutter probes and the tool
// choice by chain groups. It works on the engine's work (Engine/Work/EngineWork.h)
// and takes figures in through the input part and pass lines through the
// pass-line part.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Work/EngineWork.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"

namespace Halvorn::Mirel {

class EngineInput;
class EnginePasses;

class EngineDevelopment {
public:
    // The part on work, input and passes (none owned, all outliving the
    // part).
    EngineDevelopment(EngineWork& work, EngineInput& input, EnginePasses& passes)
        : work_(work), input_(input), passes_(passes)
    {
    }
    EngineDevelopment(const EngineDevelopment&) = delete;
    EngineDevelopment& operator=(const EngineDevelopment&) = delete;

    // Development of the working figure (FigureDevelopment.cpp).
    // Refills lineList with the lines of figure on which the tool cannot
    // turn (r sin a1 + r sin a2 + length < 0, r the tool radius); their
    // count, 0 (markerSeen cleared) when there are none.
    std::int32_t CollectTightLines(AccessPPList& figure, AccessLineList& lines);
    // maxCutterDiameter and maxFullCutterDiameter start at startDiameter
    // and grow with every larger cutter of the context's cutterTable that TryDiameter
    // finds usable (3: both, 1: the first) until one fails; the last
    // trial's result, 0 without a larger cutter.
    std::int32_t ProbeLargerTools(std::int32_t startDiameter);
    // Prepares every outer and hole chain of refinedInput into the figure
    // builder (buildRefinedInput set) and develops it (with bestOption;
    // the plain form without), taking its tool paths and contours. The
    // development's result; -1 when a preparation fails, or the refusal
    // of a chain.
    std::int32_t DevelopRefinedInput(std::int32_t bestOption);
    std::int32_t DevelopRefinedInputPlain();
    // The same for the chains of workFigure, taking only the finishing
    // contour.
    std::int32_t DevelopWorkFigure();

    // Cutter probes and tool choice (ToolChoice.cpp). The probes try the
    // cutters of the context's cutterTable on the figure the builder has developed
    // (FigureBuilder::TryDiameter).
    // 200, 100 or 50 for the first of the allowances 210, 110, 60 with
    // which the cutter mills some contour; 0 when none does.
    std::int32_t ProbeAllowance(std::int32_t diameter);
    // From the first cutter above maxFullCutterDiameter (with skipFirst
    // taken as found, the probing starting after it) the cutters that mill
    // some contour with allowance 200, in ascending order until one fails;
    // maxCutterDiameter becomes the last found when that is smaller or it
    // was negative. 1, or 0 without a larger cutter.
    std::int32_t ProbeNextTools(bool skipFirst);
    // From the largest cutter down with allowance 200: maxFullCutterDiameter
    // the first that mills every contour (-1 none), maxCutterDiameter the
    // first found before it that mills some, else the full one; the latter
    // is returned.
    std::int32_t ProbeLargestTools();
    // The chains of group of figure (none: inputFigure) rated by the first
    // developer: mode 0 the cutters from rating up (the largest full cutter
    // returned), mode 1 the finishing allowance for the cutter rating (that
    // allowance returned, also in chosenAllowance), mode 2 the same
    // returning the largest full cutter. Both maxima follow the developer; a
    // negative rating sets them to -1 and is returned.
    std::int32_t RateToolForGroup(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                  std::int32_t rating, std::int32_t mode);
    // The groups of figure in milling order: each hole not yet taken with
    // (when nested) its parent and the parent's other holes before it, then
    // every outer chain left alone. A chain is never taken twice.
    static std::vector<std::vector<std::int32_t>> ChainGroups(AccessPointVector& figure);
    // The largest cutter of the context's cutterTable that mills figure (none:
    // inputFigure), group by group: an empty table gets 1000, 1500, 2000,
    // 2400, 3000, 6000 and a negative minDiameter 400 and 200 in front;
    // types 2 and 3 become 0 and 1, finishAllowance is doubled, each group
    // with parent subdivided (minDiameter / 4, 100 up to 50). 0; a group
    // rated -1 has its starting chain dropped (type 6) and gives -1; -2
    // stops with -2. maxFullCutterDiameter and chosenAllowance start at -1.
    std::int32_t SelectTool(AccessPointVector* figure, std::int32_t minDiameter);
    // The finishing allowance for the cutter: allowance itself (also in
    // chosenAllowance) without rating when diameter + 2 allowance is at most
    // maxFullCutterDiameter; otherwise every group rated as in SelectTool
    // (subdivided by diameter / 4, 100 for a negative diameter): 0, -1, -2.
    std::int32_t FitTool(AccessPointVector* figure, std::int32_t diameter, std::int32_t allowance);
    // One group of figure (none: inputFigure) loaded into workFigure and
    // prepared for rating: the developer's largest full cutter from
    // minDiameter up, or its negative result (both maxima then -1).
    std::int32_t RateGroupDiameter(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                   std::int32_t minDiameter);
    // The same for the finishing allowance with the cutter: the allowance
    // (also in chosenAllowance), or the negative result.
    std::int32_t RateGroupAllowance(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                    std::int32_t diameter);

    // Preparations for contouring (ContourPreparation.cpp). Each develops
    // through the figure builder and then points currentToolPaths,
    // workingFigure and workingFigure2 at the builder's lists.
    // Copies finishAllowance, developerFlags, toolDiameter with
    // developerOption and stepOver to the figure builder.
    void SettingsToFigureBuilder();
    // PrepareRefined(reverse) when refined, else PreparePlain.
    std::int32_t PrepareForContour(bool refined, bool reverse);
    // Develops the chains already in the figure builder (chains of
    // workFigure over 1000 points thinned first) with the allowance
    // correction unless the context's mode has bit 8: the result of the outline
    // development (0, -1 only without allowance, -3 none).
    std::int32_t PreparePlain();
    // Builds the outline of the builder's chains and writes every chain of
    // it, corners rounded (small radii kept with mergeArcs, arc neighbours
    // merged), as a new chain of refinedInput; a corner rounded to zero
    // keeps its code. 0, or the negative result of the outline or of
    // RoundCorners (the chains converted so far stay). buildRefinedInput
    // and the context's mode are as before on every return.
    std::int32_t RefineInput(bool mergeArcs);
    // RefineInput, refinedInput thinned (every chain while the context's mode is
    // 18) and subdivided (not while 18), reversed with reverse, handed to
    // the builder with the allowance correction (unless the context's mode is 8)
    // and developed: the development's result; -1 when refining failed or
    // gave nothing ("No refined InputData" in lastError).
    std::int32_t PrepareRefined(bool reverse);
    // PrepareRefinedWithToolPaths(reverse) when refined, else PreparePlain
    // with the full development.
    std::int32_t PrepareWithToolPaths(bool refined, bool reverse);
    // PrepareRefined with the full development (passes), toolPaths then
    // holding a copy of the builder's tool paths.
    std::int32_t PrepareRefinedWithToolPaths(bool reverse);
    // The preparation of a clear cut: refined input subdivided by the tool
    // diameter, handed over with the correction unless the context's mode has bit
    // 8, the builder's linked levels set to builderSwitch, developed: the
    // development's result, -4 when no contour level was left, -1 or a
    // negative preparation result.
    std::int32_t PrepareClearCut(bool clearCut, bool builderSwitch);
    // The outline development of the builder's chains with the settings;
    // buildRefinedInput stays set.
    std::int32_t DevelopWithSettings();
    // The builder's outline of refinedInput (with takeWorkFigure first the
    // chains of workFigure appended to it, else RefineInput with arc
    // merging): the last outline's result, 0 without chains; -1 or a
    // negative preparation result.
    std::int32_t PrepareForRating(bool takeWorkFigure);

private:
    EngineWork& work_;
    EngineInput& input_;
    EnginePasses& passes_;

    // The development of the outer and hole chains of source, the common
    // part of the three developments above.
    std::int32_t DevelopPrepared(AccessPointVector& source, bool refined, std::int32_t bestOption, bool withOption);
    // Preparation steps: the allowance correction (the context's mode bit 2 and a
    // tool smaller than offsetCorrection), the builder's lists taken over,
    // refinedInput handed to the builder; the plain and refined forms.
    void CorrectBuilderAllowance();
    void TakeBuilderLists();
    // -1 when a chain cannot be prepared; with stopOnRefusal the refusal of
    // a chain by the builder ends it too. With outline, the builder's
    // outline is built after every chain handed over, its last result kept
    // there.
    std::int32_t HandRefinedToBuilder(bool correction, bool stopOnRefusal, std::int32_t* outline = nullptr);
    std::int32_t PreparePlainWith(bool fullDevelopment);
    std::int32_t PrepareRefinedWith(bool reverse, bool withToolPaths);
    // Rating steps: a group into workFigure and through PrepareForRating;
    // the developer's maxima taken for a rating; every group rated.
    void LoadGroupForRating(const std::vector<std::int32_t>& group, AccessPointVector* figure);
    std::int32_t TakeRating(std::int32_t rating);
    std::int32_t RateGroups(AccessPointVector& figure, std::int32_t value, std::int32_t allowance, bool diameters);
};

} // namespace Halvorn::Mirel
