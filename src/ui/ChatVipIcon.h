// The VIP badge in a line of text.
#pragma once

#include "engine/Node.h"

namespace nuvo {

class ChatVipIcon : public Node {
public:
    explicit ChatVipIcon(int level);

    static constexpr double widthOf(int level) { return level < 10 ? 38 : 50; }

    const double selfWidth;
};

} // namespace nuvo
