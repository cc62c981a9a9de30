// The scene-object layer: places the views once per frame, sorts them by depth and finds the one under a tap.
#pragma once

#include "base/Bytes.h"
#include "engine/Node.h"

namespace nuvo {

class BaseSceneObj;

/// Where a map point lies in a layer that the camera moves.
Point toLayerPosition(Point scenePos);

/// A view leaves through `removeSceneObj` before it ends, so the layer's lists never hold one that is gone.
class LibSceneObjController : public Object {
public:
    explicit LibSceneObjController(Node& container);

    void addSceneObj(BaseSceneObj& view) { moveSceneObj(view); }
    void removeSceneObj(BaseSceneObj& view);
    /// Queues the view for placing, and puts it on the layer if it is to be drawn.
    void moveSceneObj(BaseSceneObj& view);

    void doSort();
    /// The frontmost view that takes a tap at a map point.
    BaseSceneObj* getSelectObj(Point point) const;

private:
    struct Depth {
        BaseSceneObj* view;
        /// As of the last sort.
        double y = 0;
        ObjectId id = 0;

        bool isBehind(const Depth& other) const { return y < other.y || (y == other.y && id > other.id); }
    };

    void tick();

    Node& _container;
    std::vector<BaseSceneObj*> _moveList;
    /// From back to front.
    std::vector<Depth> _zList;
    int _frameCount = 0;
    bool _doSort = false;
};

} // namespace nuvo
