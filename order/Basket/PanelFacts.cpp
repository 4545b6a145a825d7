#include "Basket/PanelFacts.h"

#include <utility>

namespace {
PanelSource::Reader& RegisteredReader()
{
    static PanelSource::Reader reader;
    return reader;
}
} // namespace

void PanelSource::Register(Reader reader)
{
    RegisteredReader() = std::move(reader);
}

PanelFacts PanelSource::Read(const wxString& path)
{
    if (const Reader& reader = RegisteredReader())
        return reader(path);
    PanelFacts facts;
    facts.loadError = kNoPanelReader;
    return facts;
}
