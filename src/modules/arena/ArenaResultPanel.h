// The outcome of an arena challenge. It closes by itself after five seconds.
#pragma once

#include "ui/BasePanel.h"

namespace nuvo {

class Button;
struct ArenaFightResult;

/// The movie has stopped before it opens, so its end leaves a later movie alone.
class ArenaResultPanel final : public BasePanel {
public:
    explicit ArenaResultPanel(const ArenaFightResult& result);

    /// And asks for the ranking, which the fight may have changed.
    void hide() override;

private:
    void tick();

    Button& _btnOk;
    double _closingTime;
    int _seconds = 0;
};

} // namespace nuvo
