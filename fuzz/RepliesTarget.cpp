// Server replies into a live scene, with frames, taps and keys between them.
#include "fuzz/FuzzTarget.h"
#include "fuzz/Play.h"

namespace nuvo {

const FuzzTarget REPLIES_TARGET{"replies", [](FuzzInput& input) { play(input); }, [] { return makeNoise(24, 2000); }};

} // namespace nuvo
