// The table of growth-system stages.
#pragma once

#include "data/templates/TemplateList.h"
#include "data/types/PetXiaofeiType.h"

namespace nuvo {

struct XiaofeiTemplateInfo {
    static XiaofeiTemplateInfo read(ByteArray& in, const TemplateContext& context);
    static std::int64_t keyOf(PetXiaofeiType kind, int id)
    {
        return static_cast<std::int64_t>(kind) * 0x100000000 + id;
    }
    std::int64_t key() const { return keyOf(kind, id); }

    PetXiaofeiType kind = PetXiaofeiType::CHONGWU;
    int id = 0;
    /// The picture of a mount, wings or a weapon; the effect id of a footprint, spirit, magic circle or dragon soul.
    std::string picPath;
    /// `picPath` as a number; 0 when it is none.
    int picNumber = 0;
    /// How far a mount raises its rider.
    int yoffset = 0;
    int picHeight = 0;
};

class XiaofeiTemplateList : public TemplateList<XiaofeiTemplateInfo> {
public:
    const XiaofeiTemplateInfo* getTemplate(PetXiaofeiType kind, int id) const
    {
        return TemplateList::getTemplate(XiaofeiTemplateInfo::keyOf(kind, id));
    }
};

} // namespace nuvo
