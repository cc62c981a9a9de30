/*
 * Rebuilds the node's content for a title id: the old child and picture quote go first, then the
 * row's resource type decides which child is added. The id is remembered even when it has no row,
 * so asking for it again does no work.
 */
#include "scene/objects/figures/TitleItemView.h"

#include "core/GlobalManager.h"
#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"
#include "data/types/ColorType.h"
#include "scene/objects/figures/EffectCreator.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double TEXT_SCALE = 0.7;

} // namespace

void TitleItemView::setTitleId(int id)
{
    // The stored id begins at 0, so setting 0 on a new view returns here.
    if (std::exchange(_titleId, id) == id)
        return;
    removeAllChildren();
    _picture.reset();
    const TitleTemplateInfo* title = globalData.allTemplates->titleTemplateList.getTitle(id);
    if (!title)
        return;

    switch (title->resouceType) {
    case TitleResourceType::text: {
        BMFontLabel& label = addChild(globalManager.ccCreator->newBMFont(title->name));
        label.setScale(TEXT_SCALE);
        label.setColor(ColorType::getColorByQuality(title->quality));
        break;
    }
    case TitleResourceType::picture:
        _picture = globalManager.sourceCacheManager->setImage(addChild(globalManager.ccCreator->newImageView()),
                                                              PathManager::getTitlePath(title->picture));
        break;
    case TitleResourceType::effect:
        // Here `picture` is an effect id, and `play` is needed because `create` leaves a frame
        // effect waiting.
        if (Owned<SceneEffect> effect = globalManager.effectCreator->create(title->picture))
            addChild(std::move(effect)).play();
        break;
    }
}

void TitleItemView::onDispose()
{
    _picture.reset();
    Node::onDispose();
}

} // namespace nuvo
