/*
 * Plays the pictures of one chat face in a loop on a sprite, moved on by ticks once a face is set,
 * with frames fetched when first needed and kept for later rounds.
 */
#include "ui/FaceItem.h"

#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/TickManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr int TICKS_PER_PICTURE = 3;

} // namespace

FaceItem::FaceItem()
{
    setAnchorPoint(Anchor::bottomLeft);
}

void FaceItem::setFaceData(const FaceInfo::Face& pictures)
{
    _pictures = pictures;
    // `showPicture` fetches only into empty handles, so without this a new face would keep showing
    // the old one's frames.
    _frames = {};
    _index = 0;
    _tickCount = 0;
    showPicture();
    globalManager.tickManager->addTick<&FaceItem::tick>(this);
}

void FaceItem::tick()
{
    if (++_tickCount < TICKS_PER_PICTURE)
        return;
    _tickCount = 0;
    _index = (_index + 1) % _pictures.size();
    showPicture();
}

void FaceItem::showPicture()
{
    // A line of chat may come before the sheet has loaded.
    FrameHandle& frame = _frames[_index];
    if (!frame)
        frame = globalManager.ccCreator->getSpriteFrame(concat(_pictures[_index], ".png"));
    setSpriteFrame(frame);
}

} // namespace nuvo
