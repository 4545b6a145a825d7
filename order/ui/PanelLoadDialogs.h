// The ordering program's windows as the reporter of the panel loading: its
// messages in the toolkit's message box, interpreter errors in the error
// dialog.
#pragma once

struct BasketProgram;

// Makes the windows the program's panel loading reporter; the start-up
// calls it once.
void UsePanelLoadDialogs(BasketProgram& program);
