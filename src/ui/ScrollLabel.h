// A marquee: one rich label that passes through a narrow strip once.
#pragma once

#include "engine/ScrollView.h"
#include "ui/PropController.h"
#include "ui/RichLabel2.h"

namespace nuvo {

/// It starts at once, and ends by disposing itself.
class ScrollLabel : public ScrollView {
public:
    /// `callback` runs when the strip is disposed, by itself or by its owner.
    ScrollLabel(Owned<RichLabel2> richLabel, Size size, Action callback = {});

protected:
    void onDispose() override;

private:
    void scroll();

    RichLabel2& _richLabel;
    PropController _propController;
    Action _callback;
};

} // namespace nuvo
