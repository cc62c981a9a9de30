// The view of one scene record: a node at the object's feet that follows the record through its events.
#pragma once

#include "scene/objects/records/SceneObjInfo.h"
#include "scene/objects/views/SceneNameLabel.h"

namespace nuvo {

class LibSceneObjController;
class SceneModule;

/// The z orders within a view.
namespace ViewOrder {
inline constexpr int GROUND = 0;
inline constexpr int FIGURE = 1;
inline constexpr int PLATE = 2;
inline constexpr int FRONT = 3;
} // namespace ViewOrder

/// A view's controller owns it, and disposes it before its record ends.
class BaseSceneObj : public Node {
public:
    /// Inert until `init`.
    BaseSceneObj(SceneObjInfo& info, SceneModule& sceneModule);

    /// Builds what the view shows and starts following the record. The view is not yet on the layer.
    virtual void init();

    SceneObjInfo& getObjInfo() const { return _info; }
    ObjectId getObjId() const { return _info.getObjId(); }
    Point getScenePos() const { return _info.getPosition(); }

    /// Puts the view on the scene-object layer, or takes it off.
    void setFigureVisible(bool value);
    virtual bool getFigureVisible() const { return _figureVisible; }

    /// Null until it is first wanted; without a parent while it is hidden.
    const SceneNameLabel* getNameField() const { return _nameField.get(); }
    void updateNameFieldVisible();
    /// Above the feet.
    virtual double getNameHeight() const { return 150; }

    /// The box that takes taps. It stands on the feet.
    virtual Size getContentSize() const { return {80, 100}; }
    virtual bool responseMouse() const { return _info.canBeSelect(); }
    virtual void doMouseClick() {}

protected:
    void onDispose() override;

    virtual void initEvent();
    virtual void initCharacter() {}
    virtual void showFigure();
    void hideFigure();

    virtual bool showName() const { return true; }
    virtual bool forceHideName() const { return false; }
    virtual double getPlateHeight() const { return getNameHeight(); }
    /// Has the plate read the record again, and puts it in its place.
    void nameUpdateHandler();

    virtual void moveHandler();
    virtual void dirUpdateHandler() {}
    virtual void selectChangeHandler() {}
    /// Shows the ring while the record is selected. It keeps the picture that it was first shown with.
    void updateSelectView(const char* picture);

    SceneModule& _module;
    Owned<SceneNameLabel> _nameField;
    Owned<ImageView> _selectView;

private:
    friend class LibSceneObjController;

    SceneObjInfo& _info;
    LibSceneObjController& _soController;
    bool _figureVisible = false;
    /// The layer's mark that it will place the view on its next tick.
    bool _moveQueued = false;
};

} // namespace nuvo
