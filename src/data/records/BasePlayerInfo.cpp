/*
 * Picks the text key for a guild job; `member` and any number outside the enum share the default
 * branch, so an unexpected job still gets a name.
 */
#include "data/records/BasePlayerInfo.h"

#include "core/GlobalManager.h"
#include "core/YuyanbaoManager.h"

namespace nuvo {

std::string getClubJobName(UniteJob job)
{
    const YuyanbaoManager& texts = *globalManager.yuyanbaoManager;
    switch (job) {
    case UniteJob::leader: return texts.getYuyanbao("FigurePlayerInfo.text1");
    case UniteJob::deputy: return texts.getYuyanbao("FigurePlayerInfo.text2");
    default: return texts.getYuyanbao("FigurePlayerInfo.text3");
    }
}

} // namespace nuvo
