// The panel's price request: the calculation driven in its fixed order, and
// the panel's answers the calculation asks for.
#include "Panel/Platte.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Prices/Preis.h"
#include "Panel/Prices/PriceBaseValues.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <wx/intl.h>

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

// The notice of an outline box without width or height: the panel has
// nothing to weigh or make.
wxString FlatOutlineNotice(const Halvorn::Box& box)
{
    return wxString::Format(
        wxGetTranslation(wxString::FromUTF8(
            "<strong>Achtung:</strong> Die Kontur der Frontplatte hat keine Fläche (%.1f x %.1f mm). Ohne Breite "
            "und Höhe kann die Frontplatte weder gewogen noch gefertigt werden; bitte geben Sie ihr eine Größe.")),
        std::fabs(box.first.x - box.second.x), std::fabs(box.first.y - box.second.y));
}

} // namespace

std::unique_ptr<TPreis> Platte::CalculatePrice(wxString* htmlTarget, const wxString& fileName)
{
    const Border* border = GetBorder();
    if (!border)
        return nullptr;
    const GlobalSettingsRecord& settings = GetProgramSettings();
    // A sheet shows the header and footer lines of the price base read now;
    // the values are those of the record's folder, made from that reading
    // when they are still to be made.
    std::unique_ptr<Halvorn::IniFile> sheetBase = htmlTarget ? PriceBaseValues::Open(settings, "Preise") : nullptr;
    const PriceBaseValues& values = PriceBaseValues::Of(settings, "Preise", sheetBase.get());
    auto calculation = std::make_unique<TPreisFraes>(*this, htmlTarget, GetDefaultToolTable(settings), values,
                                                     std::move(sheetBase), fileName);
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
    if (htmlTarget && !HasOutlineArea())
        *htmlTarget += "<BR><BR>\n" + FlatOutlineNotice(GetPanelExtents(4)) + "\n";
    if (calculation->PrintRequested)
        calculation->AddPrint(border->IsPrintUPWhite() && HasUnderprintElements() ? true : border->IsPrintFloodWhite());
    calculation->AddInfillAndMultiColour();
    if (htmlTarget)
        calculation->SetWeight(GetWeight());
    calculation->FinishPriceSheet();
    return calculation;
}

} // namespace Halvorn::PWCore
