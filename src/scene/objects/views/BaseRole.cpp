/*
 * Builds and keeps the parts of a figure's view: a shadow on the ground and above it either a
 * character or an effect. Derived views supply a look to showCharacter, or let showBorrowedFigure
 * fetch one from another table. Once a character exists, changes of direction and animations are
 * passed on to it; without one those calls do nothing.
 */
#include "scene/objects/views/BaseRole.h"

#include "base/Text.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "util/CCCreator.h"

namespace nuvo {

void BaseRole::init()
{
    BaseSceneObj::init();
    // This and the next call reach virtual methods, so they belong here and not in a constructor,
    // where the overrides of derived views would not run yet.
    updateShadow();
    cancelAnima();
}

Node* BaseRole::getCharacter() const
{
    return _effectCharacter ? static_cast<Node*>(_effectCharacter.get()) : character.get();
}

Point BaseRole::getOffset(const FigureTemplateInfo& row)
{
    return {static_cast<double>(row.getOffsetX()), static_cast<double>(row.getOffsetY())};
}

void BaseRole::onDispose()
{
    // The character was built on a look that may be the one held below, so it goes first.
    character.reset();
    _effectCharacter.reset();
    _characterInfo.reset();
    _shadow.reset();
    BaseSceneObj::onDispose();
}

void BaseRole::dirUpdateHandler()
{
    if (character)
        character->updateDir(getObjInfo().getDir());
}

void BaseRole::updateShadow()
{
    // Can be called again at any time: it drops a shadow no longer wanted, and makes a new one
    // only if there is none.
    if (!showShadow()) {
        _shadow.reset();
    } else if (!_shadow) {
        _shadow = globalManager.ccCreator->newImageView("sceneShadow.png", TextureKind::frame);
        attach(*_shadow, ViewOrder::GROUND);
    }
}

void BaseRole::doAnima(const CharacterAnimaInfo& anima, bool force)
{
    if (character)
        character->doAnima(anima, force);
}

void BaseRole::showCharacter(CharacterInfo& look, Point offset, double scale, DirectType dir)
{
    character = makeOwned<BaseCharacter>(look);
    character->setPosition(offset);
    character->setScale(scale);
    attach(*character, ViewOrder::FIGURE);
    character->show(dir);
    // When an animation has run out, the figure is forced back to its idle one.
    character->setAnimaCompleteCallback(bindWeak(this, &BaseRole::cancelAnima, true));
    // A record that has not faced anywhere keeps the direction passed in.
    if (getObjInfo().getDir() != DirectType::none)
        dirUpdateHandler();
}

void BaseRole::showBorrowedFigure(const FigureTemplateInfo& row, CharacterType type)
{
    // A path of "1203" gives the id 1203, and text that is no number gives 0, which is then looked
    // up like any other id.
    const int id = parseInt(row.getPicPath()).value_or(0);
    if (type == CharacterType::effect) {
        _effectCharacter = globalManager.effectCreator->create(id);
        if (_effectCharacter) {
            attach(*_effectCharacter, ViewOrder::FIGURE);
            _effectCharacter->play();
        }
    } else if (type == CharacterType::collect) {
        if (const CollectTemplateInfo* model = tables().collectTemplateList.getCollect(id)) {
            // A collectable brings its own offset from its table, whereas a pet or partner below
            // takes the offset of the borrowing row and only the scale of its model.
            showCharacter(makeLook(LookKind::collect, model->picPath, AnimaInfoList::collectStand),
                          {static_cast<double>(model->offsetX), static_cast<double>(model->offsetY)}, model->scale);
        }
    } else if (type == CharacterType::pet || type == CharacterType::partner) {
        const CompanionTemplateList& table =
            type == CharacterType::pet ? tables().petTemplateList : tables().partnerTemplateList;
        if (const CompanionTemplateInfo* model = table.getTemplate(id))
            showCharacter(makeLook(LookKind::pet, model->getPicPath(), AnimaInfoList::petStand), getOffset(row),
                          model->getScale());
    }
}

CharacterInfo& BaseRole::makeLook(LookKind kind, const std::string& picture, const CharacterAnimaInfo& defaultAnima)
{
    // This replaces the previous look, so a reference returned earlier ends here.
    _characterInfo = makeOwned<CharacterInfo>(kind);
    _characterInfo->setBodyPicture(picture);
    _characterInfo->setDefaultAnima(defaultAnima);
    return *_characterInfo;
}

} // namespace nuvo
