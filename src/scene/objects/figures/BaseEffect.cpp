/*
 * Plays a list of numbered pictures from one sheet. `play` requests the sheet, `doPlay` looks up
 * the pictures when it is ready and starts the tick, and `tick` steps through them until the row's
 * time or its single pass is over. `end` then settles what becomes of the effect.
 */
#include "scene/objects/figures/BaseEffect.h"

#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "data/records/GlobalData.h"
#include "data/records/SystemDateInfo.h"
#include "util/CCCreator.h"

namespace nuvo {

BaseEffect::BaseEffect(const EffectTemplateInfo& info, bool autoDispose, bool stopAtEnd)
    : SceneEffect(info)
    , _autoDispose(autoDispose)
    , _stopAtEnd(stopAtEnd)
{
    attach(_sprite);
}

void BaseEffect::play()
{
    if (isDisposed())
        return;
    // Set before the request, because a sheet that is already loaded calls `doPlay` inside it, and
    // `doPlay` does nothing while this is false.
    _isPlaying = true;
    _startTime = globalData.systemDateInfo->getSystemTime();
    _currentFrame = 0;
    _sheet =
        globalManager.sourceCacheManager->addPlist(PathManager::getEffectPath(_info.picPath) + ".png",
                                                   bindWeak(this, &BaseEffect::doPlay), SourceClearType::clearOneM);
}

void BaseEffect::stop()
{
    _isPlaying = false;
    globalManager.tickManager->removeTick<&BaseEffect::tick>(this);
}

void BaseEffect::move(Point scenePoint)
{
    _scenePoint = scenePoint;
    setToPos();
}

void BaseEffect::onDispose()
{
    _sheet.reset();
    _frames.clear();
    _sprite.dispose();
    // The callback comes last, so that it finds the effect off its parent.
    Node::onDispose();
    reportEnd();
}

void BaseEffect::doPlay()
{
    if (!_isPlaying)
        return;
    _frames.assign(_info.frames.size(), nullptr);
    for (std::size_t place = 0; place < _frames.size(); ++place) {
        if (const std::optional<int> number = _info.frames[place])
            _frames[place] =
                globalManager.ccCreator->getSpriteFrame(PathManager::getEffectPicPath(_info.picPath, *number) + ".png");
    }
    globalManager.tickManager->addTick<&BaseEffect::tick>(this);
}

void BaseEffect::tick(Tick tick)
{
    _resting = !_resting;
    if (_resting)
        return;
    if (isTimeUp()) {
        end();
        return;
    }

    if (_currentFrame < _frames.size() && _frames[_currentFrame])
        _sprite.setSpriteFrame(_frames[_currentFrame]);
    // With an advance of 1, five entries show at tick calls 1, 3, 5, 7 and 9. A single pass ends
    // in the same call that sets its last picture.
    _currentFrame += std::max(tick.tickCount, 0);
    if (_currentFrame >= _frames.size()) {
        if (_info.time == EffectTemplateInfo::ONE_PASS) {
            end();
            return;
        }
        _currentFrame = 0;
    }
    setToPos();
}

bool BaseEffect::isTimeUp() const
{
    return _info.time != EffectTemplateInfo::ONE_PASS && _info.time < EffectTemplateInfo::ENDLESS
           && globalData.systemDateInfo->getSystemTime() - _startTime >= _info.time;
}

void BaseEffect::setToPos()
{
    // Scene y and node y have opposite signs.
    setPosition(_info.xoffset + _scenePoint.x, -(_info.yoffset + _scenePoint.y));
}

void BaseEffect::end()
{
    stop();
    if (_stopAtEnd)
        return;
    if (_autoDispose) {
        // Disposal reports the end itself, so this path returns before the report below.
        dispose();
        return;
    }
    removeFromParent();
    reportEnd();
}

} // namespace nuvo
