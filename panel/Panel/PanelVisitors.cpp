/*
 * Handles one element per call during a panel walk: it either adds the element to the selection if
 * its type is wanted, or feeds its snap points into a search whose best hit builds up across the
 * calls.
 */
#include "Panel/PanelVisitors.h"

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

namespace Halvorn::PWCore {

void SelectByTypeVisitor::operator()(Element& element) const
{
    // Without a panel, or with an empty type set, nothing is selected.
    if (panel && types.count(element.GetType()))
        panel->SelectElement(&element, false, false, true);
}

void VisitSnapPoints(SnapSearch& search, const Element& element)
{
    for (const SnapPoint& snap : element.GetSnapPoints()) {
        const Element::Position position = element.GetPosition();
        const Element::Position size = element.GetSize();
        const Element::Position offset = element.GetRefOffset();
        const Element::Position boxMin(position.x - offset.x, position.y - offset.y);
        const Element::Position boxMax(position.x + size.x - offset.x, position.y + size.y - offset.y);
        search.Consider(Element::Position(position.x + snap.offset.x, position.y + snap.offset.y), snap.kind, boxMin,
                        boxMax, search.catchDistance, snap.side);
    }
}

} // namespace Halvorn::PWCore
