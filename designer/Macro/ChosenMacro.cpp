#include "Macro/ChosenMacro.h"

Halvorn::PWCore::Element* InsertChosenMacro(Halvorn::PWCore::Platte&, const Halvorn::Point<long, 3u>&, bool& chosen)
{
    chosen = false;
    return nullptr;
}
