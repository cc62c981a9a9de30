// The one object that holds the parts of the engine.
#pragma once

#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/Fonts.h"
#include "engine/Layouts.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace nuvo {

/// A frame is: input to the director, `scheduler.update`, the game's ticks, `director.drawScene`, `freeDisposed`.
class Engine {
public:
    /// `winSize` is in design pixels.
    Engine(Renderer& renderer, AudioPlayer& audio, const ResourceFiles& files, Size winSize = {960, DESIGN_HEIGHT});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Ends the running scene and frees what is disposed.
    ~Engine();

private:
    // First, so that it is taken before anything decodes.
    std::shared_ptr<void> _imageDecoding;

public:
    AudioPlayer& audio;
    const ResourceFiles& files;

    TextureCache textures;
    SpriteFrameCache spriteFrames;
    Fonts fonts;
    Layouts layouts;
    Scheduler scheduler;
    Director director;

    /// Runs before the handler of any button that is clicked.
    Action buttonFeedback;
};

} // namespace nuvo
