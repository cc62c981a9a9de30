/*
 * Shows one square of the map's picture. The constructor places a sprite by row and column, `load`
 * requests the texture with `fitPicture` as its callback, and `flesh` only attaches or detaches
 * the sprite.
 */
#include "scene/actions/map/LibMapPieceData.h"

#include "core/GlobalManager.h"
#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "data/records/GlobalData.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double TILE = MAP_TILE_SIZE;

} // namespace

LibMapPieceData::LibMapPieceData(int row, int col)
    : _row(row)
    , _col(col)
    , _sprite(globalManager.ccCreator->newImageView())
{
    _sprite->setAnchorPoint(Anchor::topLeft);
    // Rows count downward while the engine's y axis points up: row 0 has its top edge at
    // `GAME_HEIGHT`, and row 2 lies two tiles below that.
    _sprite->setPosition(col * TILE, globalData.GAME_HEIGHT - row * TILE);
}

void LibMapPieceData::load()
{
    if (!globalData.currentMapPath)
        return;
    _picture = globalManager.sourceCacheManager->setImage(
        *_sprite, PathManager::getMapPiecePath(*globalData.currentMapPath, _row, _col),
        SourceClearType::clearImmediately, bindWeak(this, &LibMapPieceData::fitPicture));
}

void LibMapPieceData::flesh(Node& container, bool isCurrentShow)
{
    const bool isShown = _sprite->getParent() != nullptr;
    if (isCurrentShow && !isShown)
        container.attach(*_sprite);
    else if (!isCurrentShow && isShown)
        _sprite->removeFromParent();
}

void LibMapPieceData::onDispose()
{
    _sprite->dispose();
    _picture.reset();
    Object::onDispose();
}

/// A tile fills its square whatever the size of its picture.
void LibMapPieceData::fitPicture()
{
    // Without a size there is nothing to divide by, and the scale stays as it was.
    if (const Size size = _sprite->getSize(); size.width > 0 && size.height > 0) {
        _sprite->setScaleX(TILE / size.width);
        _sprite->setScaleY(TILE / size.height);
    }
}

} // namespace nuvo
