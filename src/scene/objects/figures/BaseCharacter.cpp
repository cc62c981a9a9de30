/*
 * Loads the sheets of a look and draws its layers as the animation controller asks. A new
 * animation or style goes through `startLoad`, which requests sheets only if the pictures changed;
 * the last sheet to arrive calls `startAnima`, which looks up the frames and starts the tick. From
 * then on the controller calls `setFrame` and, at the end of a one-shot, `animaComplete`.
 */
#include "scene/objects/figures/BaseCharacter.h"

#include "core/SourceCacheManager.h"
#include "util/CCCreator.h"

namespace nuvo {

BaseCharacter::BaseCharacter(CharacterInfo& characterInfo)
    : _characterInfo(characterInfo)
    , _animaController(*this)
{
    characterInfo.addEventListener<&BaseCharacter::styleUpdateHandler>(GlobalEventType::playerInfo_style, this);
}

void BaseCharacter::show(DirectType dir)
{
    updateDir(dir);
    if (_characterInfo)
        doAnima(_characterInfo->getDefaultAnima());
}

void BaseCharacter::updateDir(DirectType dir)
{
    if (dir == _dir)
        return;
    _dir = dir == DirectType::none || dir == DirectType::bottom ? DirectType::rightBottom : dir;
    _animaController.setDir(dir);
    setOrderIndex();
}

void BaseCharacter::doAnima(const CharacterAnimaInfo& anima, bool force)
{
    if (!_characterInfo || &anima == _currentAnima || (!force && _currentAnima && !_currentAnima->canReplace(anima)))
        return;
    _currentAnima = &anima;
    startLoad();
}

void BaseCharacter::onDispose()
{
    _animaController.dispose();
    _characterInfo = nullptr;
    _currentAnima = nullptr;
    _sheets = {};
    _resolved.clear();
    for (Sprite& layer : _layers)
        layer.dispose();
    Node::onDispose();
}

void BaseCharacter::styleUpdateHandler()
{
    _animaController.stopTick();
    startLoad();
}

// While the same pictures are still loading it does nothing: the last sheet will start whatever
// animation is current by then. The test for 0 keeps a look without pictures from counting as
// loaded.
void BaseCharacter::startLoad()
{
    // A change of animation mostly keeps the pictures, and then keeps their sheets and what was looked up in them.
    if (LayerPictures pictures = _characterInfo->getPaths(); pictures != _pictures) {
        _pictures = std::move(pictures);
        requestSheets();
    } else if (_totalLoad > 0 && _currentLoad == _totalLoad) {
        startAnima();
    }
}

void BaseCharacter::requestSheets()
{
    // Giving the old sheets back also withdraws the completions of a load that is superseded.
    _sheets = {};
    // These are frames of the old pictures. Until the list is filled again `setFrame` draws
    // nothing, so ticks during the load leave the layers alone.
    _resolved.clear();
    _totalLoad = 0;
    _currentLoad = 0;
    for (std::size_t layer = 0; layer < LAYER_COUNT; ++layer) {
        Sprite& sprite = _layers[layer];
        if (_pictures[layer].path.empty()) {
            sprite.removeFromParent();
            sprite.setSpriteFrame(nullptr);
            continue;
        }
        // Counted in full before the first request. Counted along with the requests, a ready first
        // sheet would make 1 of 1 and start the animation without the others.
        ++_totalLoad;
        if (!sprite.getParent())
            attach(sprite);
    }

    // Only now, since a sheet that is already loaded completes inside its request.
    for (std::size_t layer = 0; layer < LAYER_COUNT; ++layer) {
        if (const std::string& path = _pictures[layer].path; !path.empty())
            _sheets[layer] = globalManager.sourceCacheManager->addPlist(
                path + ".png", bindWeak(this, &BaseCharacter::sheetLoaded), SourceClearType::clearOneM);
    }
}

void BaseCharacter::sheetLoaded()
{
    if (++_currentLoad == _totalLoad)
        startAnima();
}

void BaseCharacter::startAnima()
{
    if (!_characterInfo)
        return;
    if (_currentAnima)
        _animaController.doAnima(*_currentAnima);
    // The controller may have kept its earlier animation, so the frames are looked up for what it
    // plays, not for what was asked.
    if (const CharacterAnimaInfo* playing = _animaController.getAnima()) {
        auto found = std::ranges::find(_resolved, playing, &ResolvedAnima::anima);
        if (found == _resolved.end())
            found = _resolved.insert(found, resolve(*playing));
        // `setFrame` reads the front entry. The swap keeps the others, so an animation that
        // returns needs no second lookup.
        std::iter_swap(_resolved.begin(), found);
    }
    _animaController.startTick();
    setOrderIndex();
}

BaseCharacter::ResolvedAnima BaseCharacter::resolve(const CharacterAnimaInfo& anima) const
{
    ResolvedAnima resolved{&anima};
    resolved.frames.resize(anima.getFrameCount());
    for (std::size_t layer = 0; layer < anima.layerCount; ++layer) {
        if (_pictures[layer].path.empty())
            continue;
        const std::string prefix = _characterInfo->getSourceTypeValue(_pictures[layer].picture, anima.sourceValue);
        for (int place = 0; place < anima.getFrameCount(); ++place)
            resolved.frames[place][layer] =
                globalManager.ccCreator->getSpriteFrame(prefix + anima.getFrameEntry(place));
    }
    return resolved;
}

void BaseCharacter::setOrderIndex()
{
    int depth = 0;
    // The list runs from back to front: its first layer gets depth 1 and the later ones lie over
    // it.
    for (const CharacterLayer layer : CharacterAnimaInfo::careerLayers(_dir))
        _layers[layer].setLocalZOrder(++depth);
}

void BaseCharacter::setFrame(int place)
{
    if (_resolved.empty())
        return;
    for (std::size_t layer = 0; layer < LAYER_COUNT; ++layer) {
        // A layer without a frame at this place keeps its last picture.
        if (const FrameHandle& frame = _resolved.front().frames[place][layer]) {
            _layers[layer].setSpriteFrame(frame);
            _layers[layer].setScaleX(isLeft(_dir) ? -1 : 1);
        }
    }
}

void BaseCharacter::animaComplete() const
{
    // A copy, because the callback may set another.
    if (const Action callback = _animaCallback)
        callback();
}

} // namespace nuvo
