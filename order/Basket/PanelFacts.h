// What the panel evaluation reads of one panel file: the outcome of loading
// and validating it, the outline's measures and material, the weight, the
// price calculation's total, components and rebate table, and the special
// processings with their catalogue definitions. A PanelSource reader gathers
// them through the panel library; the ordering program's context holds it,
// with the reader its start gives.
#pragma once

#include "Support/MultiLangString.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

// One entry of the panel's special-processing list with what the
// special-processing catalogue says of its code.
struct SpecialProcessingFacts {
    wxString code;
    std::int32_t amount = 0;  // thousandths: 1000 is one
    bool inCatalogue = false; // the catalogue has a definition of the code
    bool isSetup = false;     // the definition is a set-up item
    bool perOrder = false;    // charged once per order
    Halvorn::MultiLangString name;
    double price = 0.0; // the definition's price for this panel
};

struct PanelFacts {
    // The load error's code (1 not found, 2 not a panel file, 5 newer
    // version, 10 damaged, 99 aborted, others unknown); 0 when it loaded.
    int loadError = 0;
    bool hasElements = false; // the load gave a first element
    bool hasOutline = false;  // the panel has an outline element
    bool blocking = false;    // the validation holds a blocking message
    // The first blocking messages (at most kBlockingTextCount), each the
    // element's name, ": " and the message's text.
    std::vector<wxString> blockingTexts;
    static constexpr std::size_t kBlockingTextCount = 3;

    // Outline, lengths in micrometres.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t thickness = 0;
    std::int32_t material = 0;
    std::int32_t materialColor = 0;
    wxString materialName;
    wxString colorName;
    std::int32_t engraving = 0; // engraving infill colour, 0: not filled
    wxString remark;
    std::int32_t customerMaterial = 0; // 0: the panel's own material

    std::int64_t weight = 0; // hundredths of a gram

    // The price calculation, in currency units.
    double priceTotal = 0.0;
    double priceMaterial = 0.0;
    double priceEngraveMill = 0.0;
    double priceEngraveInfill = 0.0;
    double priceToolChange = 0.0;
    // "1=0", a line "quantity=rebate*1000" per quantity level and an
    // optional "quantity=*" from which prices are given on request.
    wxString rebateTable;

    std::vector<SpecialProcessingFacts> specialProcessings;
};

// The load error code given when no reader is registered.
inline constexpr int kNoPanelReader = -1;

class PanelSource {
public:
    using Reader = std::function<PanelFacts(const wxString& path)>;

    // Makes the reader the one that Read uses; an empty reader removes it.
    void Register(Reader reader);
    // The facts of the panel file; without a reader, facts whose load error
    // is kNoPanelReader.
    PanelFacts Read(const wxString& path) const;

private:
    Reader reader_;
};
