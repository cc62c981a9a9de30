// The base of everything that announces its changes on the game's own tick list.
#pragma once

#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"

namespace nuvo {

class Record : public EventDispatcher {
public:
    Record()
        : EventDispatcher(*globalManager.tickManager)
    {
    }
};

} // namespace nuvo
