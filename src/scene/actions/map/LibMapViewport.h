// The camera: a view that follows a focus point, rests while that stays in a dead zone, and keeps inside the map.
#pragma once

#include "base/Geometry.h"

namespace nuvo {

class LibMapViewport {
public:
    LibMapViewport(Size mapSize, Point focusPoint, Size movableSize, Size viewSize);

    void setMapSize(Size size);
    void setMaxRect(Rect rect) { _maxRect = rect; }
    /// Moves the view's corner there, as far as the map allows.
    void setViewRect(Point corner);
    /// Sizes the dead zone and centres it in the view.
    void setMovableRect(Size size);
    /// The dead zone follows the view, so a fresh camera needs two calls to reach its focus.
    void setFocusPoint(Point point);

    const Rect& getViewRect() const { return _viewRect; }
    const Rect& getMaxRect() const { return _maxRect; }
    const Rect& getMovableRect() const { return _movableRect; }
    Point getFocusPoint() const { return _focusPoint; }

private:
    void centreMovableRect();

    Rect _maxRect;
    Rect _movableRect;
    Rect _viewRect;
    Point _focusPoint;
};

} // namespace nuvo
