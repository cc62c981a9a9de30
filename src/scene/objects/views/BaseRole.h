// A view with a figure and a shadow.
#pragma once

#include "data/templates/FigureTemplateInfo.h"
#include "scene/objects/figures/BaseCharacter.h"
#include "scene/objects/figures/SceneEffect.h"
#include "scene/objects/views/BaseSceneObj.h"

namespace nuvo {

class BaseRole : public BaseSceneObj {
public:
    using BaseSceneObj::BaseSceneObj;

    void init() override;

    /// Whatever draws the figure, a character or an effect. Null for a view without one.
    Node* getCharacter() const;
    /// Returns to the idle animation.
    virtual void cancelAnima(bool /*force*/ = false) {}

    /// Null for a view that is drawn as an effect, or not at all.
    Owned<BaseCharacter> character;

protected:
    /// The space between the top of a row's picture and its name.
    static constexpr double NAME_GAP = 12;

    static Point getOffset(const FigureTemplateInfo& row);

    void onDispose() override;
    void dirUpdateHandler() override;

    virtual bool showShadow() const { return true; }
    void updateShadow();
    void doAnima(const CharacterAnimaInfo& anima, bool force = true);

    /// Builds the character facing `dir`, then turns it as the record faces, if that has faced anywhere yet.
    void showCharacter(CharacterInfo& look, Point offset, double scale, DirectType dir = DirectType::bottom);
    /// For a monster or an NPC that is drawn as an effect, a pet, a partner or a collectable: its picture path is then
    /// an id in that table. An id without a row shows nothing.
    void showBorrowedFigure(const FigureTemplateInfo& row, CharacterType type);
    /// A look that belongs to this view and not to its record.
    CharacterInfo& makeLook(LookKind kind, const std::string& picture, const CharacterAnimaInfo& defaultAnima);

private:
    Owned<ImageView> _shadow;
    Owned<SceneEffect> _effectCharacter;
    Owned<CharacterInfo> _characterInfo;
};

} // namespace nuvo
