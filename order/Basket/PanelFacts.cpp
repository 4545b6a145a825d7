/*
 * Passes each read to the registered function, or reports a fixed load error without one.
 */
#include "Basket/PanelFacts.h"

#include <utility>

void PanelSource::Register(Reader reader)
{
    reader_ = std::move(reader);
}

PanelFacts PanelSource::Read(const wxString& path) const
{
    if (reader_)
        return reader_(path);
    PanelFacts facts;
    facts.loadError = kNoPanelReader;
    return facts;
}
