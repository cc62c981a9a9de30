// Draws one character as a stack of animated layers: clothes or body, weapon, mount and wings.
#pragma once

#include "core/SourceQuote.h"
#include "data/records/CharacterInfo.h"
#include "engine/Sprite.h"
#include "scene/objects/figures/AnimaController.h"

namespace nuvo {

class BaseCharacter final : public Node {
public:
    /// The sprite follows the look's `playerInfo_style`, and does not own it.
    explicit BaseCharacter(CharacterInfo& characterInfo);

    /// Faces that way and plays the look's default animation.
    void show(DirectType dir);
    /// `none` and `bottom` are drawn as `rightBottom`.
    void updateDir(DirectType dir);
    /// It starts once every sheet of the look is ready. Asking for the current animation does nothing.
    void doAnima(const CharacterAnimaInfo& anima, bool force = true);
    /// Hears the end of each one-shot animation.
    void setAnimaCompleteCallback(Action callback) { _animaCallback = std::move(callback); }
    void setAlpha(double value) { setOpacity(value); }

    DirectType getDir() const { return _dir; }
    const CharacterAnimaInfo* getCurrentAnima() const { return _currentAnima; }
    /// Null for an empty layer.
    const Sprite* getLayer(CharacterLayer layer) const
    {
        return _layers[layer].getParent() ? &_layers[layer] : nullptr;
    }

protected:
    void onDispose() override;

private:
    friend class AnimaController;

    /// The frames of one animation, looked up once: for each place of its list, one for each layer.
    struct ResolvedAnima {
        const CharacterAnimaInfo* anima;
        std::vector<std::array<FrameHandle, LAYER_COUNT>> frames;
    };

    void styleUpdateHandler();
    void startLoad();
    void requestSheets();
    void sheetLoaded();
    void startAnima();
    ResolvedAnima resolve(const CharacterAnimaInfo& anima) const;
    void setOrderIndex();

    void setFrame(int place);
    void animaComplete() const;

    Weak<CharacterInfo> _characterInfo;
    DirectType _dir = DirectType::rightBottom;
    const CharacterAnimaInfo* _currentAnima = nullptr;
    AnimaController _animaController;
    Action _animaCallback;

    std::array<Sprite, LAYER_COUNT> _layers;
    LayerPictures _pictures;
    std::array<SourceQuote, LAYER_COUNT> _sheets;
    int _totalLoad = 0;
    int _currentLoad = 0;
    /// What has played with these pictures, the playing animation first.
    std::vector<ResolvedAnima> _resolved;
};

} // namespace nuvo
