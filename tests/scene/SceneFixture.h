// The real client in a tiny world, with the test as its server.
#pragma once

#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/LogCapture.h"
#include "support/PackageBuilder.h"
#include "support/TempFolder.h"
#include "support/TestClient.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

namespace nuvo {

/// A test adds its rows to `package`, then calls `enterWorld`. Pictures are missing, and every text of the table is
/// its own key.
class SceneFixture : public testing::Test {
protected:
    static constexpr int HERO = 7;
    static constexpr int TOWN = 1001;
    /// Players may fight each other here.
    static constexpr int FIELD = 1201;

    /// Adds a row and a data file.
    void addMap(const rows::Map& row, const MapSketch& sketch = openGround(75, 50));
    /// Starts the client and signs in with the skills below. TOWN and FIELD are added if they were not.
    void signIn();
    /// For a client that is connected already.
    void answerSignIn();
    /// Answers a map change: the map, then the hero, then frames until the veil has gone. What was sent before the hero
    /// came is forgotten.
    void enterMap(int mapId, wire::User hero = {}, int copyId = -1);
    void enterWorld(int mapId = TOWN, const wire::User& hero = {}, int copyId = -1);

    /// Has the client take a reply now, between two frames.
    void reply(int code, const Wire& fields);
    void reply(MessageType code, const Wire& fields) { reply(static_cast<int>(code), fields); }
    void addUser(const wire::User& user) { reply(12003, Wire().i16(1).add(user.write())); }
    void addMonster(const wire::Monster& monster) { reply(12005, Wire().i32(1).add(monster.write())); }
    void addDrop(int id, int goodsId, Point at, int owner = HERO);
    void addCollect(int id, int row, Point at, int camp = 0);
    void attack(SceneObjType kind, int id, int skill, const std::vector<wire::Hit>& hits);
    void setBuffs(SceneObjType kind, int id, const std::vector<int>& buffs);

    /// The fields of the requests of that code since they were last asked for or forgotten.
    std::vector<Wire> sent(int code);
    std::vector<Wire> sent(MessageType code) { return sent(static_cast<int>(code)); }
    /// In the order of sending, of those since the last call of this or of `sent`. `sent` still has their fields.
    std::vector<int> sentCodes();
    void forgetRequests();

    void frames(int count = 1) { client->frames(count); }
    void tapAt(Point scenePoint);
    /// The quick tips on the screen.
    static std::vector<std::string> tips() { return quickTip().getTexts(); }
    /// And takes them off it.
    static std::vector<std::string> takeTips();

    static SceneModule& scene() { return *globalManager.moduleManager->getModule<SceneModule>(); }
    static SceneInfo& info() { return *scene().sceneInfo; }
    static SelfScenePlayerInfo& hero() { return *info().getSelfPlayer(); }
    /// Null while it has none.
    static SceneAttackableRole* viewOf(SceneObjType kind, ObjectId id);

    LogCapture log;
    PackageBuilder package;
    std::vector<int> heroSkills;
    std::vector<int> petSkills;
    std::vector<int> partnerSkills;
    TempFolder resources;
    std::unique_ptr<TestClient> client;

private:
    std::vector<int> _maps;
    std::multimap<int, Wire> _requests;
};

} // namespace nuvo
