// One tile of the map's picture.
#pragma once

#include "core/SourceQuote.h"
#include "engine/Sprite.h"

namespace nuvo {

class LibMapPieceData final : public Object {
public:
    LibMapPieceData(int row, int col);

    /// Asks the texture cache for the tile of the current map's picture.
    void load();
    /// Puts the tile on the layer or takes it off. It keeps its picture either way.
    void flesh(Node& container, bool isCurrentShow);

    const Sprite& getSprite() const { return *_sprite; }

protected:
    void onDispose() override;

private:
    void fitPicture();

    int _row;
    int _col;
    Owned<ImageView> _sprite;
    SourceQuote _picture;
};

} // namespace nuvo
