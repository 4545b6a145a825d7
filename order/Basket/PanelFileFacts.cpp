/*
 * Loads a panel file through the panel library and copies what the evaluation needs into a plain
 * facts record, so the panel itself does not outlive the call. Read loads first, applies the panel
 * information, validates, and only then takes measures, weight, prices and special processings. It
 * returns early when loading fails or the outline or elements are missing, leaving the later facts
 * at their defaults.
 */
#include "Basket/PanelFileFacts.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"
#include "Panel/Prices/SpecialProcessing.h"
#include "Support/Goof.h"

#include <memory>

#include <wx/config.h>

using namespace Halvorn::PWCore;

namespace {

// Needs a panel with at least one element, since the first element is dereferenced below; Read
// makes sure of that before the call.
void ReadOutline(const Platte& panel, const Border& outline, PanelFacts& facts)
{
    facts.width = GetPropertyInt(outline, "Width");
    facts.height = GetPropertyInt(outline, "Height");
    facts.thickness = GetPropertyInt(outline, "Thickness");
    facts.material = GetPropertyInt(outline, "Material");
    facts.materialColor = GetPropertyInt(outline, "MatColor");
    facts.materialName = outline.GetMaterialName();
    facts.colorName = outline.GetColorName();
    facts.engraving = GetPropertyInt(outline, "Engraving");
    facts.remark = GetPropertyText(outline, "Remark", false);
    // Unlike the other values, this one is taken from the panel's first element, not from the
    // outline.
    facts.customerMaterial = GetPropertyInt(*panel.GetFirstElement(), "CustomerMat");
}

void ReadPrice(Platte& panel, PanelFacts& facts)
{
    const std::unique_ptr<TPreis> price = panel.CalculatePrice(nullptr, wxString());
    // Without a calculation the prices stay 0 and the rebate table stays empty.
    if (!price)
        return;
    facts.priceTotal = price->PriceTotal;
    facts.priceMaterial = price->CategorySums[PriceCategory::Material];
    facts.priceEngraveMill = price->CategorySums[PriceCategory::Engravings];
    facts.priceEngraveInfill = price->CategorySums[PriceCategory::ColourInfill];
    facts.priceToolChange = price->CategorySums[PriceCategory::ToolChanges];
    facts.rebateTable = price->RebateTableText();
}

void ReadSpecialProcessings(const Platte& panel, PanelFacts& facts)
{
    const std::vector<SpecialProcessingEntry> entries = panel.GetSettings().SpecialProcessings.GetEntries();
    if (entries.empty())
        return;
    const SpecialProcessingCatalog& catalog = SpecialProcessing::GetCatalog(panel.GetProgramSettings());
    for (const SpecialProcessingEntry& entry : entries) {
        SpecialProcessingFacts read;
        read.code = entry.Code;
        read.amount = entry.Amount;
        // An entry whose code has no definition is still passed on, with inCatalogue false and no
        // name or price.
        if (const SpecialProcessing* definition = catalog.Find(entry.Code)) {
            read.inCatalogue = true;
            read.isSetup = definition->IsSetup;
            read.perOrder = definition->PerOrder;
            read.name = definition->Name;
            // The price is worked out for set-up items only; others keep 0.0, and the evaluation
            // leaves them out of its list.
            if (definition->IsSetup)
                read.price = SpecialProcessing::ComputePrice(*definition, panel);
        }
        facts.specialProcessings.push_back(std::move(read));
    }
}

} // namespace

PanelFileReader::PanelFileReader(GlobalSettingsRecord& settings) : settings_(settings)
{
}

PanelFacts PanelFileReader::Read(const wxConfigBase* store, const wxString& path)
{
    // The options are loaded at most once, and only if the first call comes without a store. A
    // first call with a store also sets the flag, so a later call without one does not load them
    // either.
    if (!optionsRead_ && store == nullptr)
        LoadGlobalOptions(settings_);
    optionsRead_ = true;
    PanelFacts facts;
    const auto panel = std::make_shared<Platte>(settings_);
    PanelInfoBlock block{};
    try {
        facts.hasElements = panel->LoadFromFile(path, block) != nullptr;
    } catch (const TLoadError& error) {
        // Only the code is set here, so hasElements and hasOutline remain false. Exceptions of
        // unrelated types go on to the caller.
        facts.loadError = error.GetCode();
        return facts;
    }
    Platte::ApplyPanelInfo(*panel, block, false);

    const ToolTable& tools = Platte::GetDefaultToolTable(panel->GetProgramSettings());
    MessageList messages;
    for (Element* element = panel->GetFirstElement(); element; element = element->GetNext())
        messages.Append(element->Validate(tools, true, false));
    // Judged from the whole list, whereas the loop below stops after three texts: with five
    // blocking messages the flag is set and the first three are named.
    facts.blocking = HasBlockingMessages(messages);
    for (const ElementMessage& message : messages) {
        if (facts.blockingTexts.size() == PanelFacts::kBlockingTextCount)
            break;
        if (!message.IsBlocking())
            continue;
        const wxString name = message.GetDisplayName();
        facts.blockingTexts.push_back(name.empty() ? message.text : name + ": " + message.text);
    }

    const Border* outline = panel->GetBorder();
    facts.hasOutline = outline != nullptr;
    // The readers below dereference the outline and the first element, so this return must stay
    // ahead of them.
    if (!facts.hasElements || !facts.hasOutline)
        return facts;

    ReadOutline(*panel, *outline, facts);
    try {
        facts.weight = panel->GetWeight();
    } catch (const Halvorn::ValueError&) {
        // An outline without thickness or extent weighs nothing; its
        // validation has said so already.
        facts.weight = 0;
    }
    ReadPrice(*panel, facts);
    ReadSpecialProcessings(*panel, facts);
    return facts;
}
