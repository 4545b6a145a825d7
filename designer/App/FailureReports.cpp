/*
 * Turns a caught error into the text for the user by throwing it again and sorting it by its catch
 * clause. Both reports start from default messages, which ExtractErrorTexts replaces only with
 * texts that are not empty. They differ on foreign exceptions: the start-up report returns their
 * text in either mode, the main loop's keeps it for administrators.
 */
#include "App/FailureReports.h"

#include "Support/Goof.h"

#include <wx/datetime.h>
#include <wx/intl.h>

void ExtractErrorTexts(const Halvorn::Goof& error, wxString& internalMessage, wxString& customerMessage)
{
    const wxString joined = Halvorn::JoinTexts(error, "\n");
    if (!joined.empty())
        internalMessage = joined;
    if (!error.CustomerMessage().empty())
        customerMessage = error.CustomerMessage();
}

wxString InitFailureReport(const std::exception_ptr& error, bool adminMode)
{
    wxString internalMessage = "---";
    wxString customerMessage = _("Fehler beim Initialisieren!");
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const Halvorn::Goof& goof) {
        ExtractErrorTexts(goof, internalMessage, customerMessage);
    } catch (const std::exception& standard) {
        return wxString::Format("Unhandled system exception: %s", wxString::FromUTF8(standard.what()));
    } catch (...) {
        return "Unhandled exception caught, but it's but none of ours, Jim.";
    }
    if (!adminMode)
        return customerMessage;
    return wxString::Format("Exception in init.\n \nInternal Message:\n%s \n \nCustomer message : \n%s",
                            internalMessage, customerMessage);
}

wxString MainLoopFailureReport(const std::exception_ptr& error, bool adminMode)
{
    wxString internalMessage = "---";
    wxString customerMessage = _("Unbekannter Fehler");
    try {
        std::rethrow_exception(error);
    } catch (const Halvorn::Goof& goof) {
        ExtractErrorTexts(goof, internalMessage, customerMessage);
    } catch (const std::exception& standard) {
        // A std::runtime_error("disk full") gives an administrator "disk full" as the message and
        // "Unbekannter Fehler" as the customer message; other users see only the latter.
        internalMessage = wxString::FromUTF8(standard.what());
    } catch (...) {
        internalMessage = "Unknown exception.";
    }
    if (!adminMode)
        return customerMessage;
    return wxString::Format("Exception in main loop.\nMessage:\n%s \n \nCustomer message:\n%s", internalMessage,
                            customerMessage);
}

wxString CrashReportName(const wxDateTime& time)
{
    // A report at 14:07:09 ends in "_14.07.09.zip"; two within the same second get the same name.
    return time.Format("Crashreport_%Y-%m-%d_%H.%M.%S.zip", wxDateTime::Local);
}
