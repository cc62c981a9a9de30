/*
 * Runs the real client against replies that the test writes itself. Rows and maps are collected
 * first; signing in writes them to a temporary folder, starts the client on it and answers the
 * login, and entering a map then plays the server's side of a map change. Replies are pushed into
 * the socket and read at once. Requests are drained into one store, sorted by code, which `sent`,
 * `sentCodes` and `forgetRequests` share. Rows added after `signIn` are no longer written, so they
 * have to come before it.
 */
#include "scene/SceneFixture.h"

#include "scene/objects/views/LibSceneObjController.h"
#include "ui/ContainerManager.h"

#include <nlohmann/json.hpp>

namespace nuvo {

namespace {

/// The sandbox's keys, each standing for itself.
std::string makeTextTable()
{
    auto texts = nlohmann::json::parse(readFile(NUVO_WORLD_DIR "/res/data/yuyanbao.txt"));
    // A text with a placeholder keeps one, so that a tip shows its argument too, as in
    // "scene.attackTips1 Lan".
    for (auto& [key, text] : texts.items())
        text = text.get<std::string>().find("%s") == std::string::npos ? key : key + " %s";
    return texts.dump();
}

} // namespace

void SceneFixture::addMap(const rows::Map& row, const MapSketch& sketch)
{
    package.map(row);
    writeMap(resources, row.mapPath, sketch);
    _maps.push_back(row.id);
}

void SceneFixture::signIn()
{
    for (const int id : {TOWN, FIELD}) {
        // A map that the test has added itself keeps its own row and ground.
        if (std::ranges::count(_maps, id) == 0)
            addMap({.id = id});
    }
    package.writeTo(resources);
    resources.write("res/data/yuyanbao.txt", makeTextTable());
    resources.write("res/GameUI/ui.data", readFile(NUVO_WORLD_DIR "/res/GameUI/ui.data"));
    client = std::make_unique<TestClient>(TestSetup{.resources = resources.path()});
    ASSERT_TRUE(client->start());
    answerSignIn();
}

void SceneFixture::answerSignIn()
{
    Wire player;
    player.number(1'000'000).number(HERO).add(wire::Figure{}.write()).i32(100).i32(100).i8(0);
    // The order is fixed: hero, pet, partner. Each list is led by its length, so an empty one is a
    // lone 0.
    for (const auto& skills : {heroSkills, petSkills, partnerSkills}) {
        player.i8(std::ssize(skills));
        for (const int id : skills)
            player.i32(id).i8(1);
    }
    reply(MessageType::ACCOUNT_LOGIN, player);
}

void SceneFixture::enterMap(int mapId, wire::User hero, int copyId)
{
    hero.id = HERO;
    // A 12007 left over from before would end the wait below too early.
    forgetRequests();
    reply(MessageType::COPY_UPDATE, Wire().i32(copyId).i8(0));
    reply(12001, Wire().i32(mapId).widePoint(hero.at));
    ASSERT_TRUE(client->runUntil([this] { return !sent(12007).empty(); }));
    addUser(hero);
    forgetRequests();
    ASSERT_TRUE(client->runUntil([] { return !globalManager.containerManager->isSourceLoadPanelShown(); }));
}

void SceneFixture::enterWorld(int mapId, const wire::User& hero, int copyId)
{
    signIn();
    enterMap(mapId, hero, copyId);
}

void SceneFixture::reply(int code, const Wire& fields)
{
    client->server.pushBytes(fields.frame(code));
    client->client.getSocket().pump();
}

void SceneFixture::addDrop(int id, int goodsId, Point at, int owner)
{
    reply(23002, Wire().i32(1).i32(id).i8(0).i32(goodsId).number(owner).widePoint(at).i8(1));
}

void SceneFixture::addCollect(int id, int row, Point at, int camp)
{
    reply(12031, Wire().i16(1).i32(id).i8(1).i32(camp).i32(row).point(at));
}

// Whatever its kind or place, the attacker is reported at the hero's position and as fighting.
void SceneFixture::attack(SceneObjType kind, int id, int skill, const std::vector<wire::Hit>& hits)
{
    Wire fields;
    fields.kind(kind)
        .number(id)
        .i32(skill)
        .i8(1)
        .widePoint(hero().getPosition())
        .i32(wire::FIGHTING)
        .i32(std::ssize(hits));
    for (const wire::Hit& hit : hits)
        fields.add(hit.write());
    reply(23001, fields);
}

void SceneFixture::setBuffs(SceneObjType kind, int id, const std::vector<int>& buffs)
{
    Wire fields;
    fields.kind(kind).number(id).i8(std::ssize(buffs));
    for (const int buff : buffs)
        fields.i32(buff);
    reply(MessageType::TARGET_BUFF_UPDATE, fields);
}

std::vector<int> SceneFixture::sentCodes()
{
    std::vector<int> codes;
    for (MessageIn& request : client->server.takeRequests()) {
        const auto bytes = request.readBytes(static_cast<std::int64_t>(request.bytesLeft()));
        codes.push_back(static_cast<int>(request.getCode()));
        // A multimap keeps equal keys in the order of insertion, so `sent` returns requests of one
        // code as they were sent.
        _requests.emplace(codes.back(), Wire{{bytes.begin(), bytes.end()}});
    }
    return codes;
}

std::vector<Wire> SceneFixture::sent(int code)
{
    // Called for its side effect: it sorts in what has arrived since the last look.
    sentCodes();
    std::vector<Wire> found;
    for (auto [request, end] = _requests.equal_range(code); request != end; ++request)
        found.push_back(request->second);
    _requests.erase(code);
    return found;
}

void SceneFixture::forgetRequests()
{
    // Both places have to be emptied: what the server still holds, and what was sorted in already.
    client->server.takeRequests();
    _requests.clear();
}

void SceneFixture::tapAt(Point scenePoint)
{
    client->tap(toLayerPosition(scenePoint) + globalManager.containerManager->mapContainer.getPosition());
}

std::vector<std::string> SceneFixture::takeTips()
{
    auto texts = tips();
    // Only children at the quick tips' depth go; the container's others stay.
    for (Node* child : globalManager.containerManager->tipContainer.getChildren()) {
        if (child->getLocalZOrder() == TipDepth::quickTip)
            child->dispose();
    }
    return texts;
}

SceneAttackableRole* SceneFixture::viewOf(SceneObjType kind, ObjectId id)
{
    return scene().controllerList->getAttackableRole(kind, id);
}

} // namespace nuvo
