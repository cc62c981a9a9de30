// The base of the handlers of the scene's replies.
#pragma once

#include "net/MessageHandler.h"
#include "net/MessageUtils.h"
#include "scene/core/SceneModule.h"

namespace nuvo {

class SceneMessageHandler : public MessageHandler {
protected:
    explicit SceneMessageHandler(SceneModule& sceneModule)
        : _module(sceneModule)
        , _sceneInfo(*sceneModule.sceneInfo)
    {
    }

    /// The record that a reply is about, or null when there is none or the reply is malformed.
    ScenePlayerInfo* findPlayer(const MessageIn& in, ObjectId id) const
    {
        return in.ok() ? _sceneInfo.scenePlayerList.getPlayer(id) : nullptr;
    }

    SceneAttackableInfo* findRole(const MessageIn& in, SceneObjType kind, ObjectId id) const
    {
        return in.ok() ? _sceneInfo.getAttackableRoleInfo(kind, id) : nullptr;
    }

    SceneModule& _module;
    SceneInfo& _sceneInfo;
};

} // namespace nuvo
