/*
 * Builds the parts around one shared work object, handing later parts the earlier ones they use.
 */
#include "Engine/MirelEngine.h"

namespace Halvorn::Mirel {

MirelEngine::MirelEngine(bool withFonts)
    : input_(work_), milling_(work_, input_), timing_(work_, input_, milling_.Development()),
      engraving_(work_, input_, withFonts)
{
}

} // namespace Halvorn::Mirel
