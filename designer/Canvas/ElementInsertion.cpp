/*
 * Stores the chosen insertion; the last typed position stays untouched.
 */
#include "Canvas/ElementInsertion.h"

void ElementInsertion::Choose(int type, int engravingShape, const wxString& name)
{
    type_ = type;
    engravingShape_ = engravingShape;
    name_ = name;
}
