// The panel's price request: the calculation driven in its fixed order, and
// the panel's answers the calculation asks for.
#include "Panel/Platte.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Prices/Preis.h"

#include <algorithm>

namespace Halvorn::PWCore {

namespace {

// Hands a group's members to the calculation.
class PriceSink : public GroupPriceSink {
public:
    explicit PriceSink(TPreis& calculation) : calculation_(calculation) {}
    void AddElement(const Element& element) override { calculation_.AddElement(element, nullptr); }

private:
    TPreis& calculation_;
};

} // namespace

std::unique_ptr<TPreis> Platte::CalculatePrice(wxString* htmlTarget, const wxString& fileName)
{
    const Border* border = GetBorder();
    if (!border)
        return nullptr;
    auto calculation = std::make_unique<TPreisFraes>(*this, htmlTarget, GetDefaultToolTable(), "Preise", fileName);
    PriceSink sink(*calculation);
    for (Element* element = GetFirstElement(); element; element = element->GetNext()) {
        if (element->GetType() == ElementTypeNumber::Group) {
            if (const auto* group = dynamic_cast<const Group*>(element))
                group->AddToPrice(sink);
        } else {
            calculation->AddElement(*element, nullptr);
        }
    }
    calculation->AppendSpecialColorNotice();
    if (calculation->PrintRequested)
        calculation->AddPrint(border->PrintUPWhite && HasUnderprintElements() ? true : border->PrintFloodWhite);
    calculation->AddInfillAndMultiColour();
    if (htmlTarget)
        calculation->SetWeight(GetWeight());
    calculation->FinishPriceSheet();
    return calculation;
}

} // namespace Halvorn::PWCore
