/*
 * Returns one shared function object by reference, so assigning to it redirects later calls.
 */
#include "dlgOther/Common/AddressOpener.h"

#include <wx/utils.h>

std::function<void(const wxString& address)>& AddressOpener()
{
    static std::function<void(const wxString&)> opener = [](const wxString& address) {
        wxLaunchDefaultBrowser(address);
    };
    return opener;
}
