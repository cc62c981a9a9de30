// The effect table.
#pragma once

#include "data/templates/TemplateList.h"

#include <optional>

namespace nuvo {

enum class EffectType { frame = 0, bullet, line, area };

struct EffectTemplateInfo {
    /// Values of `time`.
    static constexpr int ONE_PASS = -1;
    static constexpr int ENDLESS = 800000000;

    static EffectTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return id; }

    int id = 0;
    /// Frame numbers in play order. An entry that is not a number holds the picture before it.
    std::vector<std::optional<int>> frames;
    int xoffset = 0;
    int yoffset = 0;
    int picPath = 0;
    /// The pieces of a line or an area.
    int count = 0;
    /// 1 turns an impact effect like its bullet.
    int bound = 0;
    /// In milliseconds.
    int time = ONE_PASS;
    int addMode = 0;
    bool isMove = false;
    /// The effect shown where a bullet stops, or 0.
    int completeEffect = 0;
    EffectType type = EffectType::frame;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    /// A factor.
    double scale = 1;
};

class EffectTemplateList : public TemplateList<EffectTemplateInfo> {
public:
    static constexpr int clickStage = 1;
    static constexpr int upgrade = 2;
    static constexpr int gate = 5;
    static constexpr int acceptTask = 6;
    static constexpr int submitTask = 7;

    const EffectTemplateInfo* getTemplateInfo(int id) const { return getTemplate(id); }
};

} // namespace nuvo
