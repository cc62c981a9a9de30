// The table of things that can be gathered.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

enum class CollectType { normal = 1, quest = 2 };

struct CollectTemplateInfo {
    static CollectTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return templateId; }

    int templateId = 0;
    std::string name;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    /// A factor.
    double scale = 1;
    CollectType type = CollectType::normal;
    /// In milliseconds.
    int collectTime = 0;
    int resetTime = 0;
    std::string picPath;
    int mapId = 0;
    std::string pos;
    bool canAFK = false;
    int quality = 0;
    int minLevel = 0;
    int maxLevel = 0;
    /// One of the row's points, drawn when the table is read.
    Point randomPoint;
    /// The progress bar's text. May be empty.
    std::string barDescript;
};

class CollectTemplateList : public TemplateList<CollectTemplateInfo> {
public:
    const CollectTemplateInfo* getCollect(int id) const { return getTemplate(id); }
};

} // namespace nuvo
