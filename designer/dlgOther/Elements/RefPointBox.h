// The reference-point group of the element dialogs: a group box in which
// five radio buttons sit on the corners and in the centre of a box drawn
// with lines (20401 top left, 20402 top right, 20403 centre, 20404 bottom
// left, 20405 bottom right), one exclusive group with every further radio
// button the caller puts into the same group box.
#pragma once

class wxStaticBox;
class wxStaticBoxSizer;
class wxString;
class wxWindow;

// The horizontal group sizer with its box of the title (translated by the
// caller) and the five buttons, unchecked and without labels; the caller
// adds the sizer to its layout and further buttons as children of
// GetStaticBox().
wxStaticBoxSizer* CreateRefPointBox(wxWindow* parent, const wxString& title);
