// One ring of rays of a firework, which grows, fades and ends by itself.
#pragma once

#include "core/SourceQuote.h"
#include "engine/Node.h"

namespace nuvo {

class FireworkItemView final : public Node {
public:
    struct Shape {
        /// In ticks, after the delay.
        int duration;
        /// At least 4.
        int rays;
        int delay;
    };

    FireworkItemView(Color color, Shape shape);

private:
    struct Ray {
        Node* image;
        SourceQuote quote;
        double speed;
        double length;
    };

    void onDispose() override;
    void addRay(int number, Color color);
    void tick();

    Shape _shape;
    std::vector<Ray> _rays;
    bool _isDelayOver = false;
    int _timeCount = 0;
    /// One distance from the centre that all rays push on, so each lies a little further out than the one before.
    double _offsetX = 0;
};

} // namespace nuvo
