/*
 * Turns the end of a touch into a click. With a double click handler the manager decides which
 * kind it was and calls back; otherwise it counts as a single click at once.
 */
#include "ui/BaseGrid.h"

#include "core/GlobalManager.h"
#include "ui/TipsManager.h"

namespace nuvo {

BaseGrid::BaseGrid(Size size)
{
    setSize(size);
    setTouchEnabled(true);
}

void BaseGrid::onDispose()
{
    if (globalManager.doubleClickManager)
        globalManager.doubleClickManager->clear();
    Node::onDispose();
}

void BaseGrid::onTouch(const Touch& touch)
{
    Node::onTouch(touch);
    // The base's touch handling may have disposed the grid.
    if (touch.phase != TouchPhase::ended || isDisposed())
        return;

    if (doubleClickHandler)
        globalManager.doubleClickManager->addClick(*this, *this);
    else
        singleClick(*this);
}

void BaseGrid::singleClick(Object&)
{
    // Runs a copy, so that the handler may replace or clear itself.
    if (const Action handler = clickHandler)
        handler();
    else
        globalManager.tipsManager->quickTip.show(itemTip);
}

void BaseGrid::doubleClick(Object&)
{
    if (const Action handler = doubleClickHandler)
        handler();
}

} // namespace nuvo
