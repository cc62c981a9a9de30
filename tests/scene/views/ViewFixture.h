// The tiny world with the real UI sheet, and ways to find what a view shows.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/SceneFixture.h"
#include "scene/objects/views/SceneAttackableRole.h"
#include "util/CCCreator.h"

namespace nuvo {

struct ViewFixture : SceneFixture {
    ViewFixture()
    {
        // Written while the base is constructed, so the sheet is in place before a derived fixture
        // or a test enters the world.
        for (const std::string file : {"res/GameUI/ui.png", "res/GameUI/ui.plist"})
            resources.write(file, readFile(NUVO_WORLD_DIR "/" + file));
    }

    // Each adds the record and waits for its view.
    SceneAttackableRole& show(const wire::User& user)
    {
        addUser(user);
        return waitFor(SceneObjType::player, user.id);
    }
    SceneAttackableRole& show(const wire::Monster& monster)
    {
        // A call with bare braces finds its overload by the field names: .row fits only a monster,
        // .figure only a user. With nothing but fields that both have, such as .id and .hp, the
        // caller must name the type.
        addMonster(monster);
        return waitFor(SceneObjType::monster, monster.id);
    }

    // The hero must already have a view.
    static SceneAttackableRole& heroView() { return *viewOf(SceneObjType::player, HERO); }

    // Among a node's own children; null when there is none.
    template <class T, class Test>
    static const T* childOf(const Node& parent, Test test)
    {
        for (const Node* child : parent.getChildren()) {
            // The first match in child order wins.
            if (const T* found = dynamic_cast<const T*>(child); found && test(*found))
                return found;
        }
        return nullptr;
    }
    static const Label* textOf(const Node& parent, std::string_view text)
    {
        return childOf<Label>(parent, [&](const Label& label) { return label.getString() == text; });
    }
    static const Sprite* pictureOf(const Node& parent, const std::string& name)
    {
        const FrameHandle frame = globalManager.ccCreator->getSpriteFrame(name);
        // An unknown picture name fails here. Otherwise a misspelt one could pass as a picture
        // that is rightly absent.
        EXPECT_TRUE(frame) << name;
        return childOf<Sprite>(parent, [&](const Sprite& sprite) { return sprite.getSpriteFrame() == frame; });
    }
    static const SceneEffect* effectOf(const Node& parent, int id)
    {
        return childOf<SceneEffect>(parent, [&](const SceneEffect& effect) { return effect.getInfo().id == id; });
    }

private:
    SceneAttackableRole& waitFor(SceneObjType kind, int id)
    {
        // The record alone does not promise a view yet, so the client runs until there is one.
        EXPECT_TRUE(client->runUntil([=] { return viewOf(kind, id) != nullptr; }));
        return *viewOf(kind, id);
    }
};

} // namespace nuvo
