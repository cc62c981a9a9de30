// An engine that draws and plays nothing, over a resource folder of its own.
#pragma once

#include "engine/Engine.h"
#include "native/ResourceFiles.h"
#include "support/CountingRenderer.h"
#include "support/RecordingAudio.h"
#include "support/TempFolder.h"

namespace nuvo {

/// Presses and lifts at a point of the screen.
inline void tap(Engine& engine, Point location)
{
    engine.director.handleTouch({TouchPhase::began, location});
    engine.director.handleTouch({TouchPhase::ended, location});
}

/// Taps where the middle of a node is.
inline void tap(Engine& engine, const Node& node)
{
    tap(engine, node.convertToWorldSpace({node.getSize().width / 2, node.getSize().height / 2}));
}

/// Loads a sheet and its picture now, as the loader does off the game's thread.
inline bool addSheet(Engine& engine, const std::string& plistPath)
{
    const TexturePtr texture = engine.textures.load(sheetPicturePath(plistPath));
    return engine.spriteFrames.addSheet(plistPath, texture ? readSheet(engine.files, plistPath) : std::nullopt,
                                        texture);
}

struct TestEngine {
    TempFolder folder;
    ResourceFiles files{folder.path()};
    CountingRenderer renderer;
    RecordingAudio audio;
    Engine engine{renderer, audio, files};
};

} // namespace nuvo
