/*
 * Takes a hint and returns at once without any effect.
 */
#include "dlgOther/HintDialog.h"

void ShowHintDialog(std::int32_t, bool, wxWindow*)
{
}
