// What the user is told about an error that escaped the start-up or an
// event handler: outside administrator mode only the error's customer
// message (or a default), in administrator mode the internal and the
// customer message. The report is logged as text, never as a format.
#pragma once

#include <exception>

#include <wx/string.h>

namespace Halvorn {
class Goof;
}

// The error's messages joined by line breaks replace the internal message
// when that join is not empty, its customer message replaces the customer
// message when it is not empty; otherwise both keep what they held.
void ExtractErrorTexts(const Halvorn::Goof& error, wxString& internalMessage, wxString& customerMessage);

// The report of an error that escaped the start-up: a library error as
// "Exception in init. ..." with both messages in administrator mode, else
// its customer message ("Fehler beim Initialisieren!" when it has none); a
// standard exception as "Unhandled system exception: <what>"; anything else
// as "Unhandled exception caught, but it's but none of ours, Jim.".
wxString InitFailureReport(const std::exception_ptr& error, bool adminMode);

// The report of an error that escaped an event handler: "Exception in main
// loop. ..." with both messages in administrator mode, else the customer
// message ("Unbekannter Fehler" when there is none). A standard exception's
// description, or "Unknown exception." for anything else, is the internal
// message.
wxString MainLoopFailureReport(const std::exception_ptr& error, bool adminMode);

// The name of the crash report archive written at the time:
// "Crashreport_%Y-%m-%d_%H.%M.%S.zip" in local time.
wxString CrashReportName(const class wxDateTime& time);
