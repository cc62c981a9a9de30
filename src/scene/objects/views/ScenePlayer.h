// The view of a player with mount, spirit, magic circle and dragon soul, and the controller of all such views.
#pragma once

#include "data/types/PetXiaofeiType.h"
#include "scene/objects/records/ScenePlayerInfo.h"
#include "scene/objects/views/SceneAttackableRole.h"
#include "scene/objects/views/SceneViewController.h"

namespace nuvo {

class SelfScenePlayer;

class ScenePlayer : public SceneAttackableRole {
public:
    ScenePlayer(ScenePlayerInfo& info, SceneModule& sceneModule);

    ScenePlayerInfo& getPlayerInfo() const { return _player; }

    double getNameHeight() const override;
    bool responseMouse() const override;
    void doMouseClick() override;
    void cancelAnima(bool force = false) override;
    void playAttack() override;
    /// A hit does not shake a player.
    void doShake() override {}

protected:
    void onDispose() override;
    void initEvent() override;
    bool showName() const override;
    void walkCompleteHandler() override { cancelAnima(true); }
    virtual void styleUpdateHandler();
    virtual void otherCollectUpdateHandler();
    /// `_spriteEffect` has been replaced, or removed.
    virtual void spriteChanged() {}

    /// The spirit that floats beside the player.
    Owned<SceneEffect> _spriteEffect;

private:
    /// An effect that a growth stage of the look gives.
    struct Adornment {
        int effectId = 0;
        Owned<SceneEffect> effect;
    };

    PlayerCharacterInfo& look() const { return _player.figureInfo.characterInfo; }

    void initCharacter() override;
    bool forceHideName() const override;
    double getPlateHeight() const override { return getNameHeight() + _mountOffset; }
    bool showShadow() const override { return _fazhen.effectId == 0; }
    void setAlpha(double value) override;
    void scaleValueUpdate() override;
    void updateVisible() override;
    void walkStartHandler() override { playWalk(); }
    void selectChangeHandler() override;

    void playWalk();
    bool isRiding() const;
    /// Picks by the shape that the player is transformed into.
    const CharacterAnimaInfo& byShape(const CharacterAnimaInfo& asMonster, const CharacterAnimaInfo& asPartner) const;
    void readLook();
    int getMountHeight() const;
    int getBuffChangeOffset() const;

    void updateTrappings();
    void initSprite();
    void updateCampFlag();
    void updateFazhenEffect();
    void updateBodyEffect();
    void updateAdornment(Adornment& adornment, PetXiaofeiType kind, int stage, std::optional<Color> tint, int z);
    void hideCollectBar() { _collectBar.reset(); }

    template <void (SceneNameLabel::*Update)()>
    void updatePlate()
    {
        if (_nameField)
            (*_nameField.*Update)();
    }

    ScenePlayerInfo& _player;
    /// The pixels by which a mount, and a transformation, raise the figure.
    double _mountOffset = 0;
    double _buffChangeOffset = 0;
    int _lastSpriteId = 0;
    Adornment _fazhen;
    Adornment _longhun;
    Owned<ImageView> _campFlag;
    Owned<Node> _collectBar;
};

class ScenePlayerController final : public SceneViewController<ScenePlayer, ScenePlayerInfo> {
public:
    explicit ScenePlayerController(SceneModule& sceneModule);

    ScenePlayer* getPlayer(ObjectId id) const { return getView(id); }
    /// The first tap selects a player, and the second attacks.
    void playerClick(ScenePlayer& player);
    /// The pets and partners too.
    void updateVisible() override;

    /// The own hero's view.
    Weak<SelfScenePlayer> selfPlayer;

private:
    Owned<ScenePlayer> createView(ScenePlayerInfo& info) override;
    bool isShown(const ScenePlayer& view) const override;
    void stopJumpHandler();
};

} // namespace nuvo
