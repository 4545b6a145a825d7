/*
 * Turns a price base file into numbers ready for calculating. Two tables pair the keys of the file
 * with the members they fill, and Read walks them, dividing the whole numbers of the file by 1000
 * and applying the price factor where a value is a price. Of is the shared way in: it has Open
 * load the file unless the caller brings one, passes it to Read and keeps the result per folder
 * and name. The price factor has to be read before the tables are walked, as their prices are
 * multiplied by it.
 */
#include "Panel/Prices/PriceBaseValues.h"

#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <utility>

namespace {

// The price values of section Price in the order they are read, after
// PreisFaktor; MaterialOffset and MaterialFaktor are no prices.
struct PriceKey {
    const char* key;
    // A pointer to member lets one loop in Read fill all the fields.
    double PriceValues::*value;
};
// A price member without a row here is not read from the file and stays at its start value.
const PriceKey PriceKeys[] = {
    {"VorNacharbeit", &PriceValues::VorNacharbeit},
    {"KDMat", &PriceValues::KDMat},
    {"AuslegenBasis", &PriceValues::AuslegenBasis},
    {"MehrFarbBasis", &PriceValues::MehrFarbBasis},
    {"AuslegenStrecke", &PriceValues::AuslegenStrecke},
    {"AuslegenFlaeche", &PriceValues::AuslegenFlaeche},
    {"MehrFarb", &PriceValues::MehrFarb},
    {"WerkzeugWechsel", &PriceValues::WerkzeugWechsel},
    {"RueckseiteBasis", &PriceValues::RueckseiteBasis},
    {"RueckseiteFlaeche", &PriceValues::RueckseiteFlaeche},
    {"NachfraesenBasis", &PriceValues::NachfraesenBasis},
    {"NachfraesenFlaeche", &PriceValues::NachfraesenFlaeche},
    {"NachfraesenBasis2", &PriceValues::NachfraesenBasis2},
    {"NachfraesenFlaeche2", &PriceValues::NachfraesenFlaeche2},
    {"DruckenBasis", &PriceValues::DruckenBasis},
    {"DruckenBasisWeiss", &PriceValues::DruckenBasisWeiss},
    {"DruckenFlaecheNormal", &PriceValues::DruckenFlaecheNormal},
    {"DruckenFlaecheWeiss", &PriceValues::DruckenFlaecheWeiss},
    {"PulvernBasis", &PriceValues::PulvernBasis},
    {"PulvernFlaeche", &PriceValues::PulvernFlaeche},
    {"PulvernVolumen", &PriceValues::PulvernVolumen},
    {"Kantenschleifen", &PriceValues::Kantenschleifen},
};

// The milling price table in the order it is read; prices carry the price
// factor, factors do not.
struct MillingKey {
    const char* section;
    // The key can differ from the member's name, as in D-Bohrung and DBohrung, because a C++ name
    // cannot hold a hyphen.
    const char* key;
    double MillingPrices::*value;
    // The default is in the units of the file, before the division by 1000: 700 stands for a
    // factor of 0.7.
    std::int32_t defaultValue;
    // A factor marked true by mistake would be scaled by the price factor, and the prices it
    // multiplies would then carry that factor twice.
    bool price;
};
const MillingKey MillingKeys[] = {
    {"Price", "Rahmen", &MillingPrices::Rahmen, 0, true},
    {"Price", "Bohrung", &MillingPrices::Bohrung, 0, true},
    {"Price", "D-Bohrung", &MillingPrices::DBohrung, 0, true},
    {"Price", "Schlitzkreis", &MillingPrices::Schlitzkreis, 0, true},
    {"Price", "Senkung", &MillingPrices::Senkung, 0, true},
    {"Price", "Gewinde", &MillingPrices::Gewinde, 0, true},
    {"Price", "RechtDurch", &MillingPrices::RechtDurch, 0, true},
    {"Price", "Planflaeche", &MillingPrices::Planflaeche, 0, true},
    {"Price", "PlanflaecheRand", &MillingPrices::PlanflaecheRand, 0, true},
    {"Price", "PlanflaecheFlaeche", &MillingPrices::PlanflaecheFlaeche, 0, false},
    {"Price", "Gravur", &MillingPrices::Gravur, 0, true},
    {"Price", "RahmenBasis", &MillingPrices::RahmenBasis, 0, true},
    {"Price", "BohrungBasis", &MillingPrices::BohrungBasis, 0, true},
    {"Price", "GewindeBasis", &MillingPrices::GewindeBasis, 0, true},
    {"Price", "D-BohrungBasis", &MillingPrices::DBohrungBasis, 0, true},
    {"Price", "SchlitzkreisBasis", &MillingPrices::SchlitzkreisBasis, 0, true},
    {"Price", "RechtDurchBasis", &MillingPrices::RechtDurchBasis, 0, true},
    {"Price", "PlanflaecheBasis", &MillingPrices::PlanflaecheBasis, 0, true},
    {"Price", "GravurBasis", &MillingPrices::GravurBasis, 0, true},
    {"Price", "ZwPlanenFaktor", &MillingPrices::ZwPlanenFaktor, 1000, false},
    {"Price", "PlanflaecheRundFaktor", &MillingPrices::PlanflaecheRundFaktor, 0, false},
    {"Price", "Freikontur", &MillingPrices::Freikontur, 0, true},
    {"Price", "FreikonturBasis", &MillingPrices::FreikonturBasis, 0, true},
    {"Price", "KanteBasis", &MillingPrices::KanteBasis, 0, true},
    {"Price", "KanteF", &MillingPrices::KanteF, 0, true},
    {"Price", "KanteR", &MillingPrices::KanteR, 0, true},
    {"Price", "KanteVorfraesen", &MillingPrices::KanteVorfraesen, 0, true},
    {"Parameter", "MultiSchrittFaktor", &MillingPrices::MultiSchrittFaktor, 700, false},
    {"Parameter", "MultiSchrittFaktorGravur", &MillingPrices::MultiSchrittFaktorGravur, 1000, false},
    {"Parameter", "MultiSchrittFaktorFase", &MillingPrices::MultiSchrittFaktorFase, 1000, false},
};

// The step number of a "Menge" key: the leading digits of its characters
// 6 to 10; 0 when there are none.
std::int32_t StepNumber(const wxString& key)
{
    // Mid counts from 0, so this skips the five letters of Menge: Menge12 gives 12. With at most
    // five digits the number stays below 100000 and cannot overflow.
    const wxString digits = key.Mid(5, 5);
    std::int32_t number = 0;
    for (wxUniChar c : digits) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + static_cast<std::int32_t>(c.GetValue() - '0');
    }
    return number;
}

// The keys are used to find the step numbers; the values are then fetched by number. The steps
// land at index number - 1, whatever the order of the keys in the file.
void LoadTable(const Halvorn::IniFile& ini, const wxString& section, std::vector<DiscountStep>& steps,
               std::int32_t& onRequest)
{
    wxArrayString keys;
    ini.GetKeys(section, keys);
    for (const wxString& key : keys) {
        if (!key.Contains("Menge"))
            continue;
        // A key without a step number names no step.
        const std::int32_t n = StepNumber(key);
        if (n <= 0)
            continue;
        // Numbers may come in any order and leave gaps. Menge1 and Menge3 alone make three steps,
        // the middle one with quantity 0 and rebate 0, which BuildQuantityPrices passes over.
        if (steps.size() < static_cast<std::size_t>(n))
            steps.resize(static_cast<std::size_t>(n));
        // The default 1 also yields a step that makes no bracket, since brackets start above 1.
        steps[n - 1].quantity = ini.GetInt(section, wxString::Format("Menge%d", n), 1);
        steps[n - 1].rebate = ini.GetInt(section, wxString::Format("Rabatt%d", n), 0);
    }
    // This is read outside the loop, so a section without steps can still set an on-request
    // quantity.
    onRequest = ini.GetInt(section, "Anfrage", 0);
}

} // namespace

PriceBaseValues PriceBaseValues::Read(const Halvorn::IniFile& ini)
{
    PriceBaseValues values;
    values.companyName = ini.GetString("Company", "Name", wxString());
    values.currencyText = ini.GetString("Company", "Waehrung", " EUR ");
    // The tax stays in the units of the file; WriteQuantityTable divides it when it works out
    // gross prices.
    values.tax = ini.GetInt("Company", "Steuer", -1);
    // This must come before the loops below, which multiply by it. With 1400 in the file the
    // factor is 1.4, and a price of 2500 becomes 2.5 * 1.4 = 3.5.
    values.priceFactor = ini.GetInt("Price", "PreisFaktor", 1400) / 1000.0;
    for (const PriceKey& entry : PriceKeys)
        values.prices.*entry.value = ini.GetInt("Price", entry.key, 0) / 1000.0 * values.priceFactor;
    // These two stand outside the table because the loop above would multiply them by the price
    // factor.
    values.prices.MaterialOffset = ini.GetInt("Price", "MaterialOffset", 0) / 1000.0;
    values.prices.MaterialFaktor = ini.GetInt("Price", "MaterialFaktor", 1000) / 1000.0;
    LoadTable(ini, "Discount", values.standardDiscounts, values.standardOnRequest);
    LoadTable(ini, "DiscountCustomMat", values.customerMaterialDiscounts, values.customerMaterialOnRequest);
    // A price of 500 becomes 0.5 * 1.4 = 0.7 at the default factor, while a factor of 700 becomes
    // 0.7 at any price factor.
    for (const MillingKey& entry : MillingKeys) {
        const std::int32_t value = ini.GetInt(entry.section, entry.key, entry.defaultValue);
        values.milling.*entry.value = value / 1000.0 * (entry.price ? values.priceFactor : 1.0);
    }
    // This value is taken as it stands in the file, neither divided nor scaled, so it cannot be a
    // row of MillingKeys.
    values.milling.RechtDurchGrenzD = ini.GetInt("Parameter", "RechtDurchGrenzD", 0);
    return values;
}

const PriceBaseValues& PriceBaseValues::Of(const GlobalSettingsRecord& settings, const wxString& priceBaseName,
                                           const Halvorn::IniFile* opened)
{
    // The name belongs to the key as well as the folder, so two price bases of one folder are kept
    // apart.
    static Halvorn::FolderMemo<const PriceBaseValues, std::pair<wxString, wxString>> values;
    return values.Get({settings.IniPath, priceBaseName}, [&] {
        // What is passed as opened counts just on the call that builds the values. It has to be
        // the price base of this folder and name, as nothing here compares them.
        if (opened)
            return std::make_unique<const PriceBaseValues>(Read(*opened));
        // The file object lives until the end of this statement, long enough for Read, which
        // copies out what it needs. Open answers a failed read with an empty file, so the start
        // values are then kept for the run and the error box is not repeated by later calls.
        return std::make_unique<const PriceBaseValues>(Read(*Open(settings, priceBaseName)));
    });
}

std::unique_ptr<Halvorn::IniFile> PriceBaseValues::Open(const GlobalSettingsRecord& settings,
                                                        const wxString& priceBaseName)
{
    // Only a Goof is turned into an empty price base; other exceptions pass on to the caller. The
    // result is not null, which the dereference in Of relies on.
    try {
        return std::make_unique<Halvorn::IniFile>(settings.IniPath, priceBaseName);
    } catch (const Halvorn::Goof& failure) {
        ShowErrorBox(settings, JoinTexts(failure, "\n"));
        return std::make_unique<Halvorn::IniFile>();
    }
}
