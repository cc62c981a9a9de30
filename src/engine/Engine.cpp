/*
 * Builds the engine's parts and takes them down in a fixed order.
 */
#include "engine/Engine.h"

#include "engine/Image.h"

namespace nuvo {

Engine::Engine(Renderer& renderer, AudioPlayer& audio, const ResourceFiles& files, Size winSize)
    : _imageDecoding(holdImageDecoding())
    , audio(audio)
    , files(files)
    , textures(renderer, files)
    , fonts(renderer, textures, files)
    , layouts(*this)
    , director(renderer, winSize)
{
}

Engine::~Engine()
{
    // Nodes must go while the caches and the scheduler, which are members, still exist.
    director.endScene();
    freeDisposed();
}

} // namespace nuvo
