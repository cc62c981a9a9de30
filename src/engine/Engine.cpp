#include "engine/Engine.h"

namespace nuvo {

Engine::Engine(Renderer& renderer, AudioPlayer& audio, const ResourceFiles& files, Size winSize)
    : audio(audio)
    , files(files)
    , textures(renderer, files)
    , fonts(renderer, textures, files)
    , layouts(*this)
    , director(renderer, winSize)
{
}

Engine::~Engine()
{
    director.endScene();
    freeDisposed();
}

} // namespace nuvo
