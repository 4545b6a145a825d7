// The value label of a script dialog's slider: the script's format applied
// to the slider's position.
#pragma once

#include <wx/string.h>

// Whether the format can be applied to one integer: its one conversion is
// %d or %i, with flags among "-+ 0" and a width of at most two digits, and
// every other percent sign is written "%%".
bool IsSliderLabelFormat(const wxString& format);

// The label for the value: the format applied to it when it can be
// (IsSliderLabelFormat), otherwise the format as it is, a blank and the
// value.
wxString SliderLabel(const wxString& format, int value);
