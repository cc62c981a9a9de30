#include "scene/actions/map/LibMapViewport.h"

namespace nuvo {

namespace {

/// How far a value lies below `low`, as a negative number, or above `high`.
double overshoot(double value, double low, double high)
{
    return std::min(value - low, 0.0) + std::max(value - high, 0.0);
}

} // namespace

LibMapViewport::LibMapViewport(Size mapSize, Point focusPoint, Size movableSize, Size viewSize)
    : _maxRect{0, 0, mapSize.width, mapSize.height}
    , _movableRect{0, 0, movableSize.width, movableSize.height}
    , _viewRect{0, 0, viewSize.width, viewSize.height}
    , _focusPoint(focusPoint)
{
}

void LibMapViewport::setMapSize(Size size)
{
    _maxRect.width = size.width;
    _maxRect.height = size.height;
}

void LibMapViewport::setViewRect(Point corner)
{
    // The far edge wins, so a map smaller than the view is flush with the screen's right and bottom.
    _viewRect.x = std::min(std::max(corner.x, _maxRect.x), _maxRect.maxX() - _viewRect.width);
    _viewRect.y = std::min(std::max(corner.y, _maxRect.y), _maxRect.maxY() - _viewRect.height);
    centreMovableRect();
}

void LibMapViewport::setMovableRect(Size size)
{
    _movableRect.width = size.width;
    _movableRect.height = size.height;
    centreMovableRect();
    _movableRect.x = std::floor(_movableRect.x + 0.5);
    _movableRect.y = std::floor(_movableRect.y + 0.5);
}

void LibMapViewport::setFocusPoint(Point point)
{
    _focusPoint = point;
    setViewRect({_viewRect.x + overshoot(point.x, _movableRect.x, _movableRect.maxX()),
                 _viewRect.y + overshoot(point.y, _movableRect.y, _movableRect.maxY())});
}

void LibMapViewport::centreMovableRect()
{
    _movableRect.x = _viewRect.x + (_viewRect.width - _movableRect.width) * 0.5;
    _movableRect.y = _viewRect.y + (_viewRect.height - _movableRect.height) * 0.5;
}

} // namespace nuvo
