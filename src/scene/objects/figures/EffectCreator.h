// Makes the effect of a row of the effect table, whatever its kind.
#pragma once

#include "scene/objects/figures/SceneEffect.h"

namespace nuvo {

class EffectCreator {
public:
    /// Null for an id without a row. An emitter starts at once; a frame effect waits for `play`. Without a scale the
    /// row's is taken.
    Owned<SceneEffect> create(int id, Point start, Point end, bool autoDispose, std::optional<double> scale = {}) const;
    /// One for a view to keep, attach and play.
    Owned<SceneEffect> create(int id, std::optional<double> scale = {}) const
    {
        return create(id, {}, {}, false, scale);
    }

    /// Plays an effect between two scene points, a frame effect at the second. The layer, by default the effects layer,
    /// owns it until it ends. Null for an id without a row, and on a layer without room.
    SceneEffect* setEffect(int id, Point start, Point end, Node* layer = nullptr) const;

    /// False for a layer that holds more than the eye can follow. What a server goes on to ask for is not shown.
    static bool hasRoom(const Node& layer);
};

} // namespace nuvo
