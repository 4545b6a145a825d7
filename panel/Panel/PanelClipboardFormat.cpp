/*
 * Builds the format from its name, which sender and receiver must share.
 */
#include "Panel/PanelClipboardFormat.h"

wxDataFormat PanelClipboardFormat()
{
    return wxDataFormat(wxString::FromUTF8("Platewright Datei-Format"));
}
