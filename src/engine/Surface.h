// Takes over what SDL's decoders and its font renderer answer.
#pragma once

#include "engine/Image.h"

struct SDL_Surface;

namespace nuvo {

/// Frees the surface. None for a null one, and for one that is empty or too large.
std::optional<Image> takeSurface(SDL_Surface* surface);

} // namespace nuvo
