// What a script-built dialog is made of: its title and its control records
// in the order the script appended them. The application's dialog hook
// builds the window from the records, marks the ones it made a control for
// and stores the entered values in them; Dialog.Show then hands the values
// to the script's parameter objects.
#pragma once

#include <js/RootingAPI.h>

#include <cstdint>
#include <vector>

#include <wx/string.h>

class wxWindow;

namespace Scripting {

// The kinds of control records.
enum DialogKind : std::int32_t {
    DialogSize = 0,      // num1 width, num2 height in pixels
    DialogBox = 1,       // opens a column that takes the free space of the row
    DialogBoxC = 2,      // opens a column that does not stretch
    DialogEndBox = 3,    // closes the innermost open column
    DialogNewline = 4,   // starts a row that takes the free space of the column
    DialogNewlineC = 5,  // starts a row that does not stretch
    DialogText = 6,      // text; num1 1 bold, num2 point size (0 the default)
    DialogTextEntry = 7, // num1 lines; text the current text; param
    DialogSlider = 8,    // num1 value, num2 minimum, num3 maximum; text the label format; param
    DialogSelection = 9, // text the choices, one a line; num1 the chosen index; param
    DialogSpinValue = 10,
    DialogButton = 11, // num1 the identifier that ends the dialog; text the label
    DialogCheckBox = 12,
    DialogRadioBox = 13,
    DialogDivider = 14,
    DialogSpacer = 15,  // num1 width in pixels (0 stretches)
    DialogVSpacer = 16, // num1 height in pixels (0 stretches)
    DialogGrid = 17,    // cells; param
};

// One row of a grid record.
struct GridCell {
    std::int32_t type = 0; // 0 text entry, 1 slider, 2 spin value
    wxString label;
    wxWindow* control = nullptr; // not owned; set by the dialog hook
    wxString text;               // text entry: the text
    double num1 = 0;             // slider and spin value: the value
    double num2 = 0;             // the minimum
    double num3 = 0;             // the maximum
    double num4 = 0;             // spin value: the step
    wxString unit;
};

// One control record. The script objects are traced by the Dialog object
// that holds the record, so that the engine keeps them and updates them when
// it moves them.
struct Dlgelem {
    std::int32_t type = 0;
    double num1 = 0;
    double num2 = 0;
    double num3 = 0;
    double num4 = 0;
    wxString text;
    wxWindow* control = nullptr;    // not owned; the hook marks the records it made a control for
    wxWindow* valueLabel = nullptr; // not owned; a slider's value label
    JS::Heap<JSObject*> param;      // the parameter object of a value control
    JS::Heap<JSObject*> enableIf;   // the parameter object that enables this control
    double enableValue = 0;         // the value that enables it
    std::vector<GridCell> cells;    // a grid's rows
};

struct DialogData {
    wxString title;
    std::vector<Dlgelem> elements;

    // Sets the enabling condition (object, value) on the records appended
    // since the last box or row mark (kinds 1 to 5), back to the first
    // record when there is none; nothing on an empty list.
    void EnableIf(JSObject* condition, double value);

    // Reports the script objects of the records to the engine's tracer.
    void Trace(JSTracer* tracer);
};

} // namespace Scripting
