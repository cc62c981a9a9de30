// A show of fireworks over the whole screen.
#pragma once

#include "base/Object.h"

namespace nuvo {

class FireworkBehavior final : public Object {
public:
    static bool isKnownKind(int kind);

    /// A smaller show never cuts a larger one short, and an unknown kind does nothing.
    void init(int kind);
    /// The bursts that are on the screen play on.
    void clear();

private:
    void tick();

    int _type = 0;
    /// A burst comes when more ticks than this have passed since the last.
    int _createTick = 0;
    int _createCount = 0;
    /// The bursts made so far; 0 when no show runs.
    int _count = 0;
    int _time = 0;
};

} // namespace nuvo
