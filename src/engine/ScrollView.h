// A window onto content that may be larger than it.
#pragma once

#include "engine/Node.h"

namespace nuvo {

/// Cuts its children off at its bounds. While touches are enabled, as they are at first, a drag moves the inner
/// container as far as that is larger than the view.
class ScrollView : public Node {
public:
    explicit ScrollView(Size size = {});

    Node& getInnerContainer() { return _inner; }

protected:
    void onDispose() override;
    void onTouch(const Touch& touch) override;

private:
    Node _inner;
    Point _lastTouch;
};

} // namespace nuvo
