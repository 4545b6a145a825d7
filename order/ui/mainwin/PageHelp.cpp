/*
 * Maps a notebook page to its help topic by position, so the table must keep the order of the
 * pages.
 */
#include "ui/mainwin/PageHelp.h"

#include "ui/mainwin/MainWin.h"

wxString HelpTopicOfPage(int page)
{
    static const char* const topics[MainWin::kPageCount] = {
        "plw_Order_OrderTransaction_SearchItems",      "plw_Order_OrderTransaction_ShoppingCart",
        "plw_Order_OrderTransaction_AdressesProfiles", "plw_Order_OrderTransaction_PaymentMethod",
        "plw_Order_OrderTransaction_ShippingMethods",  "plw_Order_OrderTransaction_SendOrder",
    };
    // Covers -1, and keeps the table from being read outside its bounds.
    if (page < 0 || page >= MainWin::kPageCount)
        return "plw_Order_OrderTransaction_Start";
    return topics[page];
}
