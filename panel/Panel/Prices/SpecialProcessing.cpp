/*
 * Reads the catalogue of special processings and prices its entries for a panel. GetCatalog has
 * Load read a folder's file and keeps the result; a caller then looks up an entry with Find and
 * passes it to ComputePrice. Prices stay as expression text in the catalogue, because their value
 * depends on the panel.
 */
#include "Panel/Prices/SpecialProcessing.h"

#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementPanel.h"
#include "Support/Expression.h"
#include "Support/IniFile.h"

#include <map>
#include <memory>

namespace Halvorn::PWCore {

SpecialProcessingCatalog SpecialProcessingCatalog::Load(const wxString& folder)
{
    const Halvorn::IniFile file(folder, "SpecialProcessing", wxConvUTF8);
    wxArrayString sections;
    file.GetSectionNames(sections);
    SpecialProcessingCatalog catalog;
    for (const wxString& code : sections) {
        // Sections with longer names are passed over without an error: EDGR is taken, a name of
        // five characters is not.
        if (code.length() > 4)
            continue;
        SpecialProcessing entry;
        entry.Code = code;
        entry.Price = file.GetString(code, "Price", "0");
        entry.Name.Set(file.GetTranslatedString(code, "Name", code));
        entry.IsSetup = file.GetInt(code, "IsSetup", 0) != 0;
        entry.PerOrder = file.GetInt(code, "PerOrder", 0) != 0;
        catalog.entries_.push_back(std::move(entry));
    }
    return catalog;
}

const SpecialProcessing* SpecialProcessingCatalog::Find(const wxString& code) const
{
    // The pointer leads into entries_, so it is valid only as long as the catalogue it came from.
    for (const SpecialProcessing& entry : entries_)
        if (entry.Code == code)
            return &entry;
    return nullptr;
}

const SpecialProcessingCatalog& SpecialProcessing::GetCatalog(const GlobalSettingsRecord& settings)
{
    static Halvorn::FolderMemo<const SpecialProcessingCatalog> catalogs;
    return catalogs.Get(settings.IniPath, [&] {
        return std::make_unique<const SpecialProcessingCatalog>(SpecialProcessingCatalog::Load(settings.IniPath));
    });
}

double SpecialProcessing::ComputePrice(const SpecialProcessing& entry, const ElementPanel& panel)
{
    // This comes before the expression is evaluated, so a bad expression goes unnoticed on a panel
    // without outline.
    const Border* outline = panel.GetBorder();
    if (!outline)
        return 0.0;
    // The outline is in 1/1000 mm and the expressions count in millimetres: a width of 200000
    // becomes PW = 200.
    const std::map<wxString, double> variables = {
        {"PH", outline->GetHeight() / 1000.0},
        {"PW", outline->GetWidth() / 1000.0},
        {"PT", outline->GetThickness() / 1000.0},
    };
    // The factor comes from the panel's program settings, not from the priceFactor of
    // PriceBaseValues.
    return Halvorn::EvaluateExpression(entry.Price, &variables) * panel.GetProgramSettings().PriceFactor;
}

} // namespace Halvorn::PWCore
