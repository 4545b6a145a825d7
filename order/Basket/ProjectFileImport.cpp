// The basket from an old project file.
#include "Basket/Basket.h"

#include "PWOrder/IOUnitPLX.h"

// Reduces each line of the loaded file to a ProjectLine and leaves the building of the basket to
// ImportProjectLines, whose result it returns. A line that is neither TFile nor TOtherItem still
// goes along, with just its kind and quantity.
bool ImportProjectFile(Expr::Context& context, const wxString& path, std::vector<BasketFileProblem>* problems)
{
    IOUnitPLX file(path, false);
    file.Load();
    std::vector<ProjectLine> lines;
    for (const auto& line : file.Lines) {
        ProjectLine imported;
        imported.kind = line->Type;
        imported.quantity = line->Quantity;
        if (const auto* panel = dynamic_cast<const TFile*>(line.get()))
            imported.panelPath = panel->GetDisplayName();
        else if (const auto* article = dynamic_cast<const TOtherItem*>(line.get())) {
            imported.articleNumber = article->ArticleNo;
            // Only the first parameter in the container's order is carried over.
            if (!article->Parameters.empty())
                imported.firstValue = article->Parameters.begin()->second;
        }
        lines.push_back(imported);
    }
    return ImportProjectLines(context, lines, path, problems);
}
