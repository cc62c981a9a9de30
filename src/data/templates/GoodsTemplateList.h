// The goods table.
#pragma once

#include "data/templates/TemplateList.h"
#include "data/types/CategoryType.h"

namespace nuvo {

struct GoodsTemplateInfo {
    static GoodsTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return templateId; }

    int templateId = 0;
    std::string name;
    int categoryId = 0;
    BagType bagType = BagType::item;
    /// The picture that a figure wears for a weapon or a fashion item.
    std::string picPath;
    int quality = 0;
};

using GoodsTemplateList = TemplateList<GoodsTemplateInfo>;

} // namespace nuvo
