// The shape processing OpenCASCADE's STEP writer runs before it translates
// a shape, left out where it would change nothing.
#pragma once

namespace Halvorn::PWCore {

// Installs, once per process, OpenCASCADE's shape processing for data
// exchange with one change: the STEP writer's processing, which by default
// only turns faces on left-handed surfaces right-handed (and rebuilds the
// whole shape to find that none needs it), hands the shape back as it is
// when no face of it needs turning. The STEP writer's processing of a shape
// with such a face, or whenever the resource file names other operators,
// and every other processing (readers, other writers) run as before. To be
// called before the first STEP translation; later calls do nothing.
void LeaveOutNeedlessStepProcessing();

} // namespace Halvorn::PWCore
