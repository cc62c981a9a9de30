// A shower of petals over the whole screen.
#pragma once

#include "core/SourceQuote.h"
#include "engine/Node.h"

namespace nuvo {

/// The motion of one petal. Speeds are for each tick.
struct FollowItemInfo {
    void tick();
    /// Only the sides and the top end a petal: one that has fallen off the bottom stays until the show ends.
    bool isEnd() const;

    Point position;
    Point speed;
    double scale = 1;
    double scaleSpeed = 0;
    double rotation = 0;
    double rotationSpeed = 0;
};

class FlowerBehavior final : public Object {
public:
    /// Always starts anew. Kind 1 rises from the bottom, and every other kind falls from the top.
    void init(int kind);
    /// Removes every petal at once.
    void clear();

private:
    struct Petal {
        FollowItemInfo motion;
        Owned<Node> image;
        SourceQuote quote;
    };

    void onDispose() override;
    void tick();
    void createRandomItem();

    std::vector<Petal> _petals;
    int _type = 0;
    /// The ticks left in which petals are made, and those left of the show.
    int _createTick = 0;
    int _clearTick = 0;
};

} // namespace nuvo
