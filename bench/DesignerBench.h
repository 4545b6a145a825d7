// What the design program's benchmarks share: the toolkit started with the
// build's program folder, and the outline of a large panel. Each benchmark
// needs a display (make bench under Xvfb, or a desktop); without one it says
// so and measures nothing.
#pragma once

#include "Panel/Platte.h"

#include <memory>
#include <vector>

class wxConfigBase;

namespace DesignerBench {

// A panel with an outline of the size (micrometres) and 2 mm thickness,
// nothing else on it.
std::shared_ptr<Halvorn::PWCore::Platte> PanelWithOutline(long width, long height);

// A new panel of the size (micrometres), 2 mm thick, in the first material
// and colour of the shipped list (anodised aluminium, natural), as the
// new-panel command makes it once its outline dialog is confirmed.
std::shared_ptr<Halvorn::PWCore::Platte> NewPanel(long width, long height);

// Runs the registered benchmarks with the program's application object
// started (without its start-up), the build's program folder and, with
// ownSettings, a settings store of the run's own removed at the end. 0 after
// the run, also when there is no display (then nothing is measured); 1 when
// the toolkit does not start.
int Run(int argc, char** argv, const char* name, bool ownSettings);

// The settings store of the run (see Run), which the main windows it
// measures are handed; null without one.
wxConfigBase* SettingsStoreOfRun();

// The median of the values (of an even count, the mean of the middle two);
// the values must not be empty.
double Median(std::vector<double> values);

} // namespace DesignerBench
