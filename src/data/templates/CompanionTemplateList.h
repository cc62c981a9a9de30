// The pet table and the partner table, whose rows are alike.
#pragma once

#include "data/templates/FigureTemplateInfo.h"

namespace nuvo {

struct CompanionTemplateInfo : FigureTemplateInfo {
    static CompanionTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return id; }

    int id = 0;
};

using CompanionTemplateList = FigureTemplateList<CompanionTemplateInfo>;
using PartnerTemplateList = CompanionTemplateList;

class PetTemplateList : public CompanionTemplateList {
public:
    static constexpr int ESCORT_CAR = 1000;
};

} // namespace nuvo
