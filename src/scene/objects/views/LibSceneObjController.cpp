/*
 * Keeps views placed and sorted by depth on one container node. A move queues a view, and `tick`
 * then places it once, however often it moved; a wanted sort waits for the next tenth tick. The
 * sorted list gives the drawing order, and the tap search walks it in reverse.
 */
#include "scene/objects/views/LibSceneObjController.h"

#include "core/GlobalManager.h"
#include "core/TickManager.h"
#include "data/records/GlobalData.h"
#include "scene/objects/views/BaseSceneObj.h"

namespace nuvo {

namespace {

constexpr int TICKS_PER_SORT = 10;

} // namespace

Point toLayerPosition(Point scenePos)
{
    // Flips the y axis: map y grows downwards, layer y upwards.
    return {scenePos.x, globalData.GAME_HEIGHT - scenePos.y};
}

LibSceneObjController::LibSceneObjController(Node& container)
    : _container(container)
{
    globalManager.tickManager->addTick<&LibSceneObjController::tick>(this);
}

void LibSceneObjController::removeSceneObj(BaseSceneObj& view)
{
    view.removeFromParent();
    // The flag tells whether the view is in `_moveList`, so the list is searched only then.
    if (std::exchange(view._moveQueued, false))
        std::erase(_moveList, &view);
    std::erase_if(_zList, [&view](const Depth& depth) { return depth.view == &view; });
}

void LibSceneObjController::moveSceneObj(BaseSceneObj& view)
{
    if (view.getParent() != &_container && view.getFigureVisible()) {
        _container.attach(view);
        _zList.push_back({&view});
        // This frame's placing may be over already.
        view.setPosition(toLayerPosition(view.getScenePos()));
    }
    if (!std::exchange(view._moveQueued, true))
        _moveList.push_back(&view);
    _doSort = true;
}

void LibSceneObjController::doSort()
{
    if (_zList.size() < 2)
        return;

    // An insertion sort: it is stable, needs no memory, and the list is nearly in order from the last time.
    for (auto next = _zList.begin(); next != _zList.end(); ++next) {
        // Reads the current y and id, so the entries before this one are already up to date.
        // Records at y 300, 200 and 250 end as 200, 250, 300 and get z 1, 2, 3; at equal y the
        // higher id lies further back.
        const Depth depth{next->view, next->view->getScenePos().y, next->view->getObjId()};
        auto place = next;
        for (; place != _zList.begin() && depth.isBehind(*(place - 1)); --place)
            *place = *(place - 1);
        *place = depth;
    }

    int z = 0;
    for (const Depth& depth : _zList)
        depth.view->setLocalZOrder(++z);
    _doSort = false;
}

BaseSceneObj* LibSceneObjController::getSelectObj(Point point) const
{
    for (auto depth = _zList.rbegin(); depth != _zList.rend(); ++depth) {
        BaseSceneObj& view = *depth->view;
        const Point feet = view.getScenePos();
        const Size size = view.getContentSize();
        // Feet at (100, 200) with a size of 80 by 100 give a box from (60, 100) to (140, 200).
        const Rect box{feet.x - size.width / 2, feet.y - size.height, size.width, size.height};
        if (view.responseMouse() && box.contains(point))
            return &view;
    }
    return nullptr;
}

void LibSceneObjController::tick()
{
    for (BaseSceneObj* view : _moveList) {
        view->_moveQueued = false;
        view->setPosition(toLayerPosition(view->getScenePos()));
    }
    _moveList.clear();

    _frameCount = (_frameCount + 1) % TICKS_PER_SORT;
    if (_frameCount == 0 && _doSort)
        doSort();
}

} // namespace nuvo
