// Panel facts for the evaluation tests, given through the reader of a basket
// program for the life of the fixture.
#pragma once

#include "Basket/BasketProgram.h"
#include "Basket/PanelFacts.h"

#include <map>
#include <string>

namespace TestSupport {

// The facts of a loaded 100 x 50 x 2 mm panel without special processings.
inline PanelFacts FrontA()
{
    PanelFacts f;
    f.hasElements = true;
    f.hasOutline = true;
    f.width = 100000;
    f.height = 50000;
    f.thickness = 2000;
    f.material = 3;
    f.materialColor = 7;
    f.materialName = "Aluminium";
    f.colorName = "natur";
    f.weight = 12345;
    f.priceTotal = 1.23987;
    f.priceMaterial = 0.5;
    f.priceEngraveMill = 0.6;
    f.priceEngraveInfill = 0.1;
    f.priceToolChange = 0.03;
    f.rebateTable = "1=0\n10=5000\n50=*";
    return f;
}

// Gives the program a reader that gives the facts for every path; removed
// again.
class PanelFactsReader {
public:
    PanelFactsReader(BasketProgram& program, PanelFacts facts) : program_(program)
    {
        program_.panels.Register([facts](const wxString&) { return facts; });
    }
    ~PanelFactsReader() { program_.panels.Register({}); }
    PanelFactsReader(const PanelFactsReader&) = delete;
    PanelFactsReader& operator=(const PanelFactsReader&) = delete;

private:
    BasketProgram& program_;
};

} // namespace TestSupport
