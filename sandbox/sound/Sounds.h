// The music of content/music.json and the sound effects, as jobs for the builder.
#pragma once

#include "sandbox/pack/Output.h"

namespace nuvo::sandbox {

void addSounds(Jobs& jobs);

} // namespace nuvo::sandbox
