// A panel file turned into the text of an ARTICLE form: the basket position
// of the panel with its names, descriptions, measures, material, weight and
// price components as parameters, its price, quantity-rebate and surcharge
// rules and its special processings.
#pragma once

#include <wx/string.h>

class PanelSource;

// Empties text and message, then evaluates the panel file. True: the text
// holds a complete ARTICLE form and the message is empty or warns of
// elements with errors (accepted only with acceptWithErrors). False: the
// message says why the panel cannot be used and the text is not to be used;
// for an error of the panel library while it reads the file, that the file
// does not open, with the error's text for the user (else its message).
// The facts come from the panels' reader. A total that does not fit a
// FIXPOINT throws the FIXPOINT conversion error.
bool EvalPLW(const PanelSource& panels, const wxString& path, wxString& text, wxString& message, bool acceptWithErrors);
