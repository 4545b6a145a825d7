// The extended mode of the ordering program (the "-X" start-up switch):
// clear at start; the start-up sets it. With it the main window shows extra
// controls and panels with element errors are accepted into the basket.
#pragma once

void SetExtendedMode(bool on);
bool ExtendedMode();
