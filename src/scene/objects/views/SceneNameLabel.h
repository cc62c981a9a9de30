// The name plate above a figure: its name with rank and camp icons, up to three lines above that, and a title on top.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/objects/figures/TitleItemView.h"

namespace nuvo {

class SceneObjInfo;
class ScenePlayerInfo;

class SceneNameLabel final : public Node {
public:
    /// The view that owns the plate ends before its record does.
    explicit SceneNameLabel(const SceneObjInfo& info);

    /// Centres the name line on that point.
    void move(Point point);

    // Each reads the record again and lays the plate out.
    void updateName();
    void updateClubName();
    void updateOwnerName();
    void updateTouxian();
    void updateTitle();

private:
    void updateMarryName();
    void updateJieyiName();
    void update3V3Flag(int warState);
    void updatePos();
    bool showsTitle(int titleId) const;

    /// An empty text or picture removes the line or icon.
    void setLine(Weak<Label>& line, const std::string& text, Color color);
    void setIcon(Weak<ImageView>& icon, const std::string& picture);

    const SceneObjInfo& _info;
    /// The same record, if it is a player's.
    const ScenePlayerInfo* _player;
    Weak<Label> _nameField;
    /// The guild, or a monster's owner.
    Weak<Label> _clubField;
    Weak<Label> _jieyiField;
    Weak<Label> _marryField;
    Weak<ImageView> _chaosIcon;
    Weak<ImageView> _touxianIcon;
    Weak<TitleItemView> _titleItemView;
    double _totalW = 0;
};

} // namespace nuvo
