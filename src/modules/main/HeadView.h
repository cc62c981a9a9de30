// The portrait, name, level and hit points of the hero or of its target.
#pragma once

#include "engine/Node.h"

#include <optional>

namespace nuvo {

class ImageView;
class Label;
class LoadingBar;
class SceneAttackableInfo;
class SceneObjInfo;

/// It is seen only while it has a record.
class HeadView final : public Node {
public:
    HeadView();

    void setInfo(SceneObjInfo* info);

private:
    struct Numbers {
        int level = 0;
        double currentHp = 0;
        double totalHp = 0;

        friend bool operator==(const Numbers&, const Numbers&) = default;
    };

    void tick();
    void updateName();
    void showNumbers(const Numbers& numbers);

    Node& _widget;
    ImageView& _headIcon;
    Label& _nameLabel;
    Node& _level;
    Label& _levelLabel;
    Node& _hp;
    LoadingBar& _hpBar;
    Label& _hpLabel;

    Weak<SceneObjInfo> _info;
    /// The same record, if it has hit points.
    Weak<SceneAttackableInfo> _fighter;
    std::optional<Numbers> _shown;
};

} // namespace nuvo
