// One number that floats up from a figure that was hit or healed.
#pragma once

#include "data/types/BehaviorType.h"
#include "data/types/SceneObjType.h"
#include "engine/Label.h"

namespace nuvo {

/// Who dealt the blow, which decides the colour of its number and of its skill's name.
enum class BlowKind { hero, pet, partner, suffered };

/// For one of the own side.
BlowKind getBlowKind(SceneObjType attacker);
Color getBlowColor(BlowKind kind);

class SceneBloodView final : public Node {
public:
    /// `dHp` is negative for damage.
    SceneBloodView(double dHp, AttackResultType result, BlowKind kind);

    const std::string& getText() const { return _label.getString(); }
    void move(Point scenePos);
    /// Rises, grows and shrinks for 40 ticks, then disposes itself. A "0" does so unseen.
    void play();

private:
    void tick();

    BMFontLabel& _label;
    double _size;
    Point _drift;
    int _tickCount = 0;
};

} // namespace nuvo
