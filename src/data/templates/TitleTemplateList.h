// The title table.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

enum class TitleResourceType { text = 0, picture, effect };

struct TitleTemplateInfo {
    static TitleTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return id; }

    int id = 0;
    std::string name;
    TitleResourceType resouceType = TitleResourceType::text;
    /// The picture's number, or the effect's id.
    int picture = 0;
    int quality = 0;
    /// Who may show it, each as agent id, "_", child channel. Empty for all.
    std::vector<std::string> agentIdList;
};

class TitleTemplateList : public TemplateList<TitleTemplateInfo> {
public:
    const TitleTemplateInfo* getTitle(int id) const { return getTemplate(id); }
    /// Titles that are hidden on players of other servers.
    static bool hideDiffServer(int id) { return id == 304 || id == 305 || id == 307; }
};

} // namespace nuvo
