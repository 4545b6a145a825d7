// The canvas's side of the order-data pane: the page texts and the filter
// lists of engraving colours and bolts, and the row the user picks.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"
#include "dlgOther/Panes/OrderDataPane.h"

#include "Display/Display2D.h"
#include "IO/EngraveColors.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <set>

#include <wx/intl.h>

namespace {

bool IsHelpElement(const Halvorn::PWCore::Element& element)
{
    return (element.GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0;
}

// The label of a bolt key "<id>#<length>"; the key itself when the
// catalogue lacks the bolt, its type or its system.
wxString BoltLabel(const GlobalSettingsRecord& settings, const wxString& key)
{
    using namespace Halvorn::PWCore;
    // The key is split at its first '#', so an id must not contain that character itself.
    const wxString id = key.BeforeFirst('#');
    long length = 0;
    key.AfterFirst('#').ToLong(&length);
    try {
        const CBoltList& catalogue = GetBoltList(settings);
        const BoltInfo* bolt = catalogue.GetBolt(id);
        const BoltType* type = bolt != nullptr ? catalogue.GetSpecBoltType(bolt->Type) : nullptr;
        const BoltSystemInfo* system = type != nullptr ? catalogue.GetSystem(type->System) : nullptr;
        // Each lookup runs only if the one before it found something, so this one test covers a
        // missing bolt, type and system alike.
        if (system == nullptr)
            return key;
        // The length is divided by 1000 for display: the key's 12500 reads "x 12.5mm". The system
        // is cut to its first two letters in upper case.
        return wxString::Format("%s (%s) / %s / x %.1fmm", type->Name.get(), system->Name.get().Left(2).Upper(),
                                bolt->Name.get(), static_cast<double>(length) / 1000.0);
    } catch (const Halvorn::Goof&) {
        // A library error while reading the catalogue costs only the readable label; the row
        // itself stays in the list.
        return key;
    }
}

} // namespace

// Both arrays are emptied and refilled in step, so a row number means the same entry in each.
void hvnCanvasPlatte::FillColourList(wxArrayString& labels, wxArrayString& values) const
{
    // The set drops duplicate colours and yields them in ascending order, which becomes the row
    // order.
    std::set<int> colours;
    bool printed = false;
    for (const Halvorn::PWCore::Element* element = GetPanel()->GetFirstElement(); element != nullptr;
         element = element->GetNext()) {
        // This call descends into groups by itself, whereas the print test below looks at the
        // top-level element alone.
        CollectEngravingColours(colours, *element);
        if (!IsHelpElement(*element) && element->IsPrinted())
            printed = true;
    }
    labels.clear();
    values.clear();
    labels.push_back(_("Alle Farben"));
    values.push_back("-9999");
    if (printed) {
        labels.push_back(_("Druck"));
        values.push_back("-9998");
    }
    // Without colours the list ends here, and the colour template is not fetched at all.
    if (colours.empty())
        return;
    Halvorn::PWCore::EngraveColors& template_ =
        Halvorn::PWCore::EngraveColors::Instance(GetPanel()->GetProgramSettings());
    for (const int number : colours) {
        const std::int32_t index = template_.IndexOfNumber(number);
        // A negative index means the template has no such number; the row still appears and keeps
        // the number as its value.
        labels.push_back(index >= 0 ? template_[static_cast<std::size_t>(index)].Name.get()
                                    : wxString::Format(_("Unbekannte Farbe: %d"), number));
        values.push_back(wxString::Format("%d", number));
    }
}

void hvnCanvasPlatte::FillBoltList(wxArrayString& labels, wxArrayString& values) const
{
    // Bolts of equal id and length share one row. The order is that of text, not of numbers:
    // "A#10000" comes before "A#8000".
    std::set<wxString> keys;
    GetPanel()->ForEachElement(
        [&](Halvorn::PWCore::Element& element) {
            if (const auto* bolt = dynamic_cast<const Halvorn::PWCore::Bolt*>(&element))
                keys.insert(bolt->GetBoltId() + "#" + wxString::Format("%d", bolt->GetLength()));
        },
        false);
    labels.clear();
    values.clear();
    labels.push_back(_("Keine"));
    values.push_back(wxString());
    for (const wxString& key : keys) {
        labels.push_back(BoltLabel(GetPanel()->GetProgramSettings(), key));
        values.push_back(key);
    }
}

void hvnCanvasPlatte::UpdateOrderDataPane()
{
    // This shared pointer keeps the panel alive while the raw outline pointer taken from it is in
    // use.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = GetPanel();
    const Halvorn::PWCore::Border* outline = panel->GetBorder();
    hvnAuftragsdaten* pane = host_ != nullptr ? host_->GetOrderDataPane() : nullptr;
    if (outline == nullptr || pane == nullptr)
        return;
    wxArrayString labels;
    // The values go straight into the order-data state and only the labels are local; a row picked
    // later is looked up against these values.
    if (orderData_.GetMode() == OrderDataFilter::EngravingColours)
        FillColourList(labels, orderData_.Values());
    else if (orderData_.GetMode() == OrderDataFilter::ThreadedBolts)
        FillBoltList(labels, orderData_.Values());
    wxString orderText;
    if (identity_.GetOrderRevision() == 1) {
        orderText = _("Original Kundendatei");
    } else {
        // The pane is asked for the preceding revision: a document of revision 3 shows the texts
        // of entry 2.
        const OrderRevision entry = pane->GetRevisionInfo(identity_.GetOrderNumber(), identity_.GetOrderLine(),
                                                          identity_.GetOrderRevision() - 1);
        orderText = entry.before + "<BR>" + entry.after;
    }
    pane->Enable(true);
    const wxString warning = panel->HasEngravedElement() ? wxString() : _("Nicht auslegen!");
    pane->ShowNotes(outline->GetRemark(), warning, orderText);
    // Passing the remembered row back keeps the user's choice across a refill.
    pane->SetHighlightChoices(labels, orderData_.Values(), orderData_.GetPickedRow());
}

void hvnCanvasPlatte::SelectOrderDataRow(const wxString& value, int row)
{
    // The pick is stored in either mode, but only colour mode has a display filter to set as well.
    orderData_.Pick(value, row);
    if (orderData_.GetMode() == OrderDataFilter::EngravingColours)
        display2D_->SetEngravingColorFilter(OrderDataFilter::ColourFilterOf(value));
    // The panel picture is cached between paints, so a refresh alone would show it with the former
    // filter.
    InvalidatePanelPicture();
    Refresh(false);
}
