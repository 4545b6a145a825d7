/*
 * Keeps the order-data pane's filter state; the setters report whether a value changed, Pick does
 * not.
 */
#include "Canvas/OrderDataFilter.h"

#include <cstddef>

bool OrderDataFilter::SetMode(int mode)
{
    if (mode == mode_)
        return false;
    mode_ = mode;
    return true;
}

bool OrderDataFilter::SetSelection(const wxString& selection)
{
    if (selection == selection_)
        return false;
    selection_ = selection;
    return true;
}

void OrderDataFilter::Pick(const wxString& value, int row)
{
    pickedRow_ = row;
    if (mode_ == ThreadedBolts)
        selection_ = value;
}

std::int32_t OrderDataFilter::ColourFilterOf(const wxString& value)
{
    // Only a sign and the digits after it reach ToLong, which fails on trailing text: "12x4" stops
    // at 2 and gives 12.
    std::size_t end = value.StartsWith("-") || value.StartsWith("+") ? 1 : 0;
    while (end < value.length() && value[end] >= '0' && value[end] <= '9')
        ++end;
    long filter = 0;
    if (!value.Left(end).ToLong(&filter))
        filter = 0;
    return static_cast<std::int32_t>(filter);
}
