// A cell that shows an item and tells a single click from a double click.
#pragma once

#include "core/DoubleClickManager.h"
#include "engine/Node.h"

namespace nuvo {

class BaseGrid : public Node, public ClickReceiver {
public:
    explicit BaseGrid(Size size);

    void singleClick(Object& grid) override;
    void doubleClick(Object& grid) override;

    /// The item's tip, which a single click shows when there is no click handler.
    std::string itemTip;
    Action clickHandler;
    /// Without one, a click is delivered at once.
    Action doubleClickHandler;

protected:
    void onDispose() override;
    void onTouch(const Touch& touch) override;
};

} // namespace nuvo
