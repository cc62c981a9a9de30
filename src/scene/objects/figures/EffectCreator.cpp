/*
 * Turns a row of the effect table into an effect object and, for `setEffect`, puts it on a layer.
 * `create` looks the row up, lets `build` choose the class and then sets the scale; `setEffect`
 * first asks `hasRoom`, so a full layer costs neither lookup nor construction.
 */
#include "scene/objects/figures/EffectCreator.h"

#include "core/GlobalManager.h"
#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"
#include "scene/objects/figures/BaseSpEffect.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

Owned<SceneEffect> build(const EffectTemplateInfo& row, Point start, Point end, bool autoDispose)
{
    switch (row.type) {
    case EffectType::bullet: {
        auto bullet = makeOwned<BulletSpEffect>(row, row.param1, row.param2);
        bullet->move(start);
        bullet->setTarget(end);
        return bullet;
    }
    case EffectType::line: {
        auto line = makeOwned<LineSpEffect>(row, end, row.param1);
        line->move(start);
        return line;
    }
    case EffectType::area: {
        // An area is laid out from `start`, `param2` and `param3`; `end` plays no part.
        const Rect area{start.x, start.y, static_cast<double>(row.param2), static_cast<double>(row.param3)};
        return makeOwned<RangeSpEffect>(row, area, row.param1, autoDispose);
    }
    case EffectType::frame: break;
    }
    // Reached by `frame`, and by a row whose type matches no case.
    return makeOwned<BaseEffect>(row, autoDispose);
}

} // namespace

Owned<SceneEffect> EffectCreator::create(int id, Point start, Point end, bool autoDispose,
                                         std::optional<double> scale) const
{
    const EffectTemplateInfo* row = globalData.allTemplates->effectTemplateList.getTemplateInfo(id);
    if (!row)
        return nullptr;
    Owned<SceneEffect> effect = build(*row, start, end, autoDispose);
    effect->setScale(scale.value_or(row->scale));
    return effect;
}

SceneEffect* EffectCreator::setEffect(int id, Point start, Point end, Node* layer) const
{
    Node& parent = layer ? *layer : globalManager.containerManager->effectContainer;
    Owned<SceneEffect> effect = hasRoom(parent) ? create(id, start, end, true) : nullptr;
    if (!effect)
        return nullptr;
    if (effect->getInfo().type == EffectType::frame) {
        // Only a frame effect needs placing and starting here: the other kinds got their points in
        // `build`.
        effect->move({end.x, end.y - (globalData.GAME_HEIGHT - UI_HEIGHT)});
        effect->play();
    }
    // The layer owns the effect from here, so the pointer returned is good only while the layer
    // keeps it.
    return &parent.addChild(std::move(effect));
}

bool EffectCreator::hasRoom(const Node& layer)
{
    constexpr std::size_t MAX_EFFECTS = 2000;
    return layer.getChildrenCount() < MAX_EFFECTS;
}

} // namespace nuvo
