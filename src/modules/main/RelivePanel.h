// The way back to life for a fallen hero.
#pragma once

#include "ui/BasePanel.h"

namespace nuvo {

/// It is not given to the pop-up host, so no tap, key or other panel can close it.
class RelivePanel final : public BasePanel {
public:
    RelivePanel();
};

} // namespace nuvo
