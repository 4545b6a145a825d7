#include "Engine/Shapes.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "Development/DevelopmentBudget.h"
#include "Development/DevelopmentHelpers.h"
#include "Engine/MirelEngine.h"
#include "Figures/PathFigureConversion.h"
#include "Support/Goof.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t insideKind = 4;
constexpr std::int32_t toolPathKind = 2;

void LogShapeError(const wxString& text)
{
    wxLog::OnLog(wxLOG_Error, text, wxLogRecordInfo("Halvorn/Mirel/Shapes", 0, "GetMillShape", wxLOG_COMPONENT));
}

std::shared_ptr<AccessPPList> CopyOf(AccessPPList& list)
{
    auto copy = std::make_shared<AccessPPList>();
    for (std::int32_t c = 0; c < list.chainCount; ++c)
        copy->CopyChainFrom(list, c, true);
    copy->curveRecords = list.curveRecords;
    return copy;
}

std::shared_ptr<AccessMillPointList> CopyOf(const AccessMillPointList* paths)
{
    if (paths == nullptr)
        return nullptr;
    auto copy = std::make_shared<AccessMillPointList>();
    copy->Append(paths);
    copy->curveRecords = paths->curveRecords;
    return copy;
}

// The computation itself; the engine and the input figure are gone when it
// returns or throws.
std::vector<SurfaceVar> MillShape(const DevelopmentHelpers& helpers, const SurfaceVar& outline, std::int32_t kind,
                                  std::int32_t diameter, double scale, std::int32_t cornerRadius,
                                  MillShapeResult* result)
{
    AccessPointVector input = SurfaceToPointVector(outline, scale);
    // The engine mills a chain of type 0 with the tool inside it (the
    // boundary of a region to clear) and one of type 1 with the tool
    // outside (an island). Kind 4 mills inside the outline and its holes,
    // the other kinds outside the outline and inside its holes.
    for (std::int32_t c = 0; c < input.Count(); ++c) {
        const bool inside = kind == insideKind || c > 0;
        input.type[static_cast<std::size_t>(c)] = inside ? ChainType::counterClockwise : ChainType::clockwise;
    }

    auto engine = std::make_unique<MirelEngine>(false);
    engine->SetDevelopmentHelpers(helpers);
    engine->SetToolDiameter(diameter);
    engine->SetCornerRadius(cornerRadius == -1 ? -1000 : cornerRadius);
    engine->SetSecondCornerRadius(cornerRadius == -1 ? -3000 : cornerRadius);
    engine->ResetResults();
    engine->ClearWorkLists();
    engine->SetFinishAllowance(0);
    const bool withFinishing = kind == toolPathKind && result != nullptr;
    engine->MillFigure(&input, result != nullptr, withFinishing, false);

    std::vector<SurfaceVar> surfaces = PointVectorToSurfaces(engine->Preview());
    if (result != nullptr) {
        result->outline = CopyOf(engine->MillOutline());
        result->chosenAllowance = engine->ChosenAllowance();
        result->maxCutterDiameter = engine->MaxCutterDiameter();
        result->maxFullCutterDiameter = engine->MaxFullCutterDiameter();
        if (kind == toolPathKind)
            result->toolPaths = CopyOf(engine->ToolPaths());
    }
    return surfaces;
}

} // namespace

std::vector<SurfaceVar> GetMillShape(const DevelopmentHelpers& helpers, const SurfaceVar& outline, std::int32_t kind,
                                     std::int32_t diameter, double scale, std::int32_t cornerRadius,
                                     MillShapeResult* result)
{
    if (helpers.lineChainJoin == nullptr) {
        LogShapeError("GetMillShape: no chain joiner is given, the outline cannot be milled");
        return {};
    }
    try {
        return MillShape(helpers, outline, kind, diameter, scale, cornerRadius, result);
    } catch (const DevelopmentBudgetError&) {
        // The refusal is its caller's to show, once: a log would show it
        // a second time.
        throw;
    } catch (const Goof& goof) {
        LogShapeError(goof.Message());
        throw;
    } catch (...) {
        LogShapeError(
            wxGetTranslation(wxString::FromUTF8("Fehler beim Erstellen der Fräsansicht für DXF-Kontur (MIREL)")));
        return {};
    }
}

} // namespace Halvorn::Mirel
