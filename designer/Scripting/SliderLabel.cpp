/*
 * Tests a script's format before wxString::Format sees it, as a conversion that doesn't fit the
 * single integer would misread the argument.
 */
#include "Scripting/SliderLabel.h"

bool IsSliderLabelFormat(const wxString& format)
{
    int conversions = 0;
    const std::size_t length = format.length();
    for (std::size_t i = 0; i < length; ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < length && format[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < length && wxString("-+ 0").Find(format[j]) != wxNOT_FOUND)
            ++j;
        std::size_t digits = 0;
        while (j < length && format[j] >= '0' && format[j] <= '9') {
            ++j;
            ++digits;
        }
        // "%+05d mm" passes, with the flag "+", the flag "0" and a width of one digit. "%100d"
        // fails on its three digits, "%.1f" on the point and "50%" on the end of the text.
        if (digits > 2 || j >= length || (format[j] != 'd' && format[j] != 'i'))
            return false;
        ++conversions;
        i = j;
    }
    return conversions == 1;
}

wxString SliderLabel(const wxString& format, int value)
{
    if (IsSliderLabelFormat(format))
        return wxString::Format(format, value);
    return format + " " + wxString::Format("%d", value);
}
