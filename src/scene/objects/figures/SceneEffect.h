// What every kind of effect can do, so that a view can hold any of them.
#pragma once

#include "data/templates/EffectTemplateList.h"
#include "engine/Node.h"

namespace nuvo {

/// An effect may dispose itself at its end. Its owner's handle stays good, and calls on it then do nothing that shows.
class SceneEffect : public Node {
public:
    explicit SceneEffect(const EffectTemplateInfo& info)
        : _info(info)
    {
    }

    virtual void play() = 0;
    /// To a point of its parent, with y downward.
    virtual void move(Point scenePoint) = 0;
    Point getScenePoint() const { return _scenePoint; }

    void setAlpha(double value) { setOpacity(value); }
    /// Nothing takes the tint off.
    void setColor(std::optional<Color> color) { Node::setColor(color.value_or(Color{})); }
    /// Called once, when the effect ends or is disposed.
    void setCallback(Action callback) { _callback = std::move(callback); }

    const EffectTemplateInfo& getInfo() const { return _info; }

protected:
    void reportEnd()
    {
        if (const Action callback = std::exchange(_callback, nullptr))
            callback();
    }

    const EffectTemplateInfo& _info;
    Point _scenePoint;

private:
    Action _callback;
};

} // namespace nuvo
