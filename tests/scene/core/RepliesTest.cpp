/*
 * Feeds the client server replies and checks which records they change, and compares two walk
 * requests byte by byte. Replies are built with Wire, and two tests use literal bytes, so that the
 * format is not checked against its own writer alone. The hero's entry comes first, and the later
 * replies act on records that earlier ones have made. A reply that cannot be read to its end must
 * leave the scene as it was.
 */
#include "scene/SceneFixture.h"

namespace nuvo {

namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct RepliesTest : SceneFixture {
    // Partner 70000 does not fit into 16 bits, so its id shows whether the full width is read.
    // Buff 9 is the one that makes getIsWudi() true.
    RepliesTest()
    {
        package.monster({.id = 1}).monster({.id = 2}).collect({.id = 1}).goods({.id = 1});
        package.pet({.id = 1}).pet({.id = 2}).partner({.id = 1}).partner({.id = 70'000}).buff({.id = 9, .states = "7"});
    }

    // Takes a view because the bytes contain zeros, at which a plain C string would end. The
    // literals passed in need their sv suffix for the same reason.
    static Wire literal(std::string_view bytes) { return {{bytes.begin(), bytes.end()}}; }
    static ScenePlayerInfo* player(ObjectId id) { return info().scenePlayerList.getPlayer(id); }
    static SceneMonsterInfo* monster(ObjectId id) { return info().sceneMonsterList.getMonster(id); }

    /// All that a reply may change, as a text.
    static std::string snapshot()
    {
        // Tips are counted so that a reply whose effect is a message, such as 12024 with result 2,
        // shows as well.
        std::string text = concat(globalData.currentMapId, ' ', tips().size());
        // Writes one line for each record, with its id, its x and what the caller adds. A move
        // along y alone would not show.
        const auto describe = [&](const auto& list, auto more) {
            for (const auto& [id, record] : list.records())
                text += concat('\n', id, '@', record->getPosition().x, ' ', more(*record));
        };
        // What attackable objects have in common. HP is left out, so a reply that changes nothing
        // else would look like no change.
        const auto role = [](const SceneAttackableInfo& each) {
            return concat(each.speed, ' ', each.isWalking, ' ', each.warState, ' ', each.getLevel());
        };
        describe(info().scenePlayerList, [&](const ScenePlayerInfo& each) {
            return concat(role(each), each.getName(), each.figureInfo.marryName, each.figureInfo.jieyiName,
                          each.getCollectTemplateId());
        });
        describe(info().sceneMonsterList, role);
        describe(info().scenePetList, role);
        describe(info().scenePartnerList, role);
        describe(info().sceneCollectList, [](const SceneCollectInfo& each) { return each.warState; });
        describe(info().sceneDropList, [](const SceneDropInfo& each) { return each.canPick(); });
        return text;
    }
};

// A hex escape swallows all hex digits that follow it, so a name beginning with A to F must not
// stand right behind one in the same literal.
TEST_F(RepliesTest, AUserEntryByteForByte)
{
    enterWorld();
    // Fields of several bytes have the highest first, so 00 01 00 00 is 65536. Ids travel as
    // doubles: 41 F0 00 00 00 10 00 00 has the exponent 32 and the fraction 2^-32, which gives
    // 2^32 + 1. An id cut to 32 bits would come out differently.
    reply(12003, literal("\x00\x01"                             // one user
                         "\x41\xf0\x00\x00\x00\x10\x00\x00"     // id 2^32 + 1
                         "\x00\x00\x00\x02"                     // camp
                         "\x00\x01\x00\x00\x00\x00\x01\x00"     // total and current HP
                         "\x00\x02Li\x00\x3c\x02"               // nick, level, career
                         "\x00\x03\x00\x04\x05\x00\x00\x00\x06" // server, merged server, VIP, combat power
                         "\x40\x14\x00\x00\x00\x00\x00\x00"     // guild 5
                         "\x00\x01G\x01\x04\x07"                // its name, job, PK mode, rank
                         "\x01\x03\x00\x00\x00\x08"             // one slot: mount 8
                         "\x01\x00\x00\x00\x00\x00"             // riding, no transformation
                         "\xc8\x02\x58\x01\xf4"                 // speed 200, at (600, 500)
                         "\x00\x0b"                             // title
                         "\x01\x40\x22\x00\x00\x00\x00\x00\x00" // married, to 9
                         "\x00\x03Mei"                          // of that name
                         "\x01\x03\x00\x04Pine"                 // sworn, as the third
                         "\x00\x0c"                             // temporary title
                         "\x80\x00\x00\x02"                     // fighting
                         "\x01\x00\x00\x00\x09"                 // one buff
                         "\x00\x01\x00\x02"                     // one of two points passed:
                         "\x00\x01\x00\x01\x02\xbc\x01\xf4"     // (1, 1) and (700, 500)
                         "\x00\x02\x00\x01\x11\x70"sv));        // pet 2, partner 70000

    constexpr ObjectId ID = (ObjectId{1} << 32) + 1;
    ASSERT_TRUE(player(ID));
    const ScenePlayerInfo& user = *player(ID);
    const FigurePlayerInfo& figure = user.figureInfo;
    EXPECT_EQ(std::tuple(user.warState, user.getTotalHp(), user.getCurrentHp()), std::tuple(2, 65536, 256));
    EXPECT_EQ(std::tuple(figure.nick, figure.level, figure.career), std::tuple("Li", 60, 2));
    EXPECT_EQ(std::tuple(figure.serverId, figure.combinedServerId, figure.vipLevel, figure.combat),
              std::tuple(3, 4, 5, 6));
    EXPECT_EQ(std::tuple(figure.uniteId, figure.uniteName, figure.uniteJob), std::tuple(5, "G", UniteJob{1}));
    EXPECT_EQ(std::tuple(figure.pvpMode, figure.touXianLevel), std::tuple(PKmodeType::CLUB, 7));
    EXPECT_EQ(std::tuple(figure.getHorseId(), figure.getIsHorse()), std::tuple(8, true));
    EXPECT_EQ(std::tuple(user.getTitleId(), figure.titleInfo.getTempTitleId()), std::tuple(11, 12));
    EXPECT_EQ(std::tuple(figure.marryName, figure.jieyiPos, figure.jieyiName), std::tuple("Mei", 3, "Pine"));
    EXPECT_TRUE(user.stateInfo.getIsFight() && user.buffInfo.getIsWudi());
    EXPECT_EQ(info().scenePetList.getCompanion(ID)->getTemplate().id, 2);
    EXPECT_EQ(info().scenePartnerList.getCompanion(ID)->getTemplate().id, 70'000);
    frames();
    // The point (1, 1) is already behind the user, so it heads for (700, 500). Speed 200 makes 10
    // a frame, from 600 to 610.
    EXPECT_EQ(user.getPosition(), (Point{610, 500}));
}

TEST_F(RepliesTest, AWalkRequestByteForByte)
{
    enterWorld();
    scene().message->sendWalk({{258.9, 1}, {2, 3}});
    scene().message->sendWalkStep({258.9, 1}, 10000);
    // After the double come a 16-bit count of two and the points, 16 bits for each coordinate.
    // 258.9 is cut to 258, which is 01 02, and not rounded up.
    EXPECT_THAT(sent(12010), ElementsAre(literal("\x40\x1c\0\0\0\0\0\0\0\x02\x01\x02\0\x01\0\x02\0\x03"sv)));
    // A single step has no count: the point is followed by 10000, which is 27 10.
    EXPECT_THAT(sent(12011), ElementsAre(literal("\x01\x02\0\x01\x27\x10"sv)));
}

TEST_F(RepliesTest, UsersCountOnlyOnceTheHeroIsThere)
{
    addMap({.id = 1002});
    signIn();
    const Wire other = wire::User{.id = 8, .buffs = {9}}.write();
    const Wire own = wire::User{.id = HERO, .buffs = {9}, .path = {{900, 500}}}.write();
    reply(12001, Wire().i32(TOWN).widePoint({}));
    // While the hero is missing, a list that begins with someone else leaves no record, not even
    // the hero's own. The same two entries with the hero in front are taken below.
    reply(12003, Wire().i16(2).add(other).add(own));
    EXPECT_THAT(info().scenePlayerList.records(), IsEmpty());

    reply(12003, Wire().i16(2).add(own).add(other));
    // The hero's own entry creates it but brings neither its buff nor its path, while the other
    // user's buff does count.
    EXPECT_FALSE(hero().buffInfo.getIsWudi() || hero().isWalking);
    EXPECT_TRUE(player(8)->buffInfo.getIsWudi());

    addUser({.id = 8, .at = {900, 900}, .hp = 40});
    EXPECT_EQ(player(8)->getCurrentHp(), 40);
    EXPECT_EQ(player(8)->getPosition(), (Point{500, 500})) << "a known user is not moved";
    // The list names the hero too, but it cannot be removed this way.
    reply(12004, Wire().i16(2).number(HERO).number(8));
    EXPECT_TRUE(player(HERO) && !player(8));

    reply(12001, Wire().i32(1002).widePoint({}));
    reply(12003, Wire().i16(2).add(own).add(other));
    EXPECT_TRUE(player(HERO) && !player(8)) << "a newcomer is alone";
}

TEST_F(RepliesTest, APathIndexIsCheckedAgainstThePointsThatCame)
{
    enterWorld();
    // Two points came, so 0 and 1 are the indices that exist. With any other the user is still
    // added, but stands.
    for (int id = 10; const int index : {-1, 0, 1, 2, 30'000}) {
        addUser({.id = ++id, .pathIndex = index, .path = {{600, 500}, {700, 500}}});
        EXPECT_EQ(player(id)->isWalking, index == 0 || index == 1) << index;
    }
}

TEST_F(RepliesTest, MonstersComeMoveAndGo)
{
    enterWorld();
    // HP of 5e9 is beyond 32 bits and therefore comes as a double, unlike the HP of a user.
    reply(
        12005,
        Wire().i32(1).i32(5).i32(2).i8(3).i32(600).i32(500).number(5e9).number(4e9).i8(200).i32(2).i16(1).i16(800).i16(
            500));
    ASSERT_TRUE(monster(5));
    const SceneMonsterInfo& beast = *monster(5);
    EXPECT_EQ(std::tuple(beast.getTemplate().monsterId, beast.warState, beast.getTotalHp(), beast.getCurrentHp()),
              std::tuple(2, 3, 5e9, 4e9));
    EXPECT_TRUE(beast.stateInfo.getIsFight());
    frames();
    EXPECT_EQ(beast.getPosition(), (Point{610, 500}));

    // Speed 160 makes 8 a frame, which is the step between the positions expected below.
    const auto move = [](Point at) { return Wire().i32(5).point(at).i8(160); };
    // The steps build on one another, starting from 610. The reported position is not jumped to:
    // the first walks left to 602. An empty path leads to the reported position itself, from 594
    // back to 602. A count of -1 places the monster there at once. A repeated entry for a known
    // monster moves it by 2, to 898, instead of setting it down anew.
    const struct {
        int code;
        Wire fields;
        double x;
    } steps[] = {
        {12009, move({700, 500}).path({{400, 500}}), 602},
        {12009, move({700, 500}).path({{700, 500}}), 594}, // It leads nowhere, and the walk goes on.
        {12009, move({700, 500}).path({}), 602},
        {12009, move({900, 500}).i16(-1), 900},
        {12005, Wire().i32(1).add(wire::Monster{.id = 5, .row = 2}.write()), 898},
    };
    for (const auto& step : steps) {
        reply(step.code, step.fields);
        frames();
        EXPECT_DOUBLE_EQ(beast.getPosition().x, step.x) << &step - steps;
    }

    // A move of a monster that is no longer known creates nothing. The client sends its id back
    // under the same code instead.
    reply(12030, Wire().i32(5));
    reply(12009, move({}).path({}));
    EXPECT_EQ(monster(5), nullptr);
    EXPECT_THAT(sent(12009), ElementsAre(Wire().i32(5)));
}

TEST_F(RepliesTest, DropsAndCollectablesComeChangeAndGo)
{
    enterWorld();
    reply(23002, Wire().i32(1).i32(3).i8(2).i32(1).number(8).i32(600).i32(700).i8(1));
    const SceneDropInfo& drop = *info().sceneDropList.getItem(3);
    EXPECT_EQ(std::tuple(drop.ownerId, drop.stateType, drop.getPosition()),
              std::tuple(8, DropState::reserved, Point{600, 700}));
    EXPECT_TRUE(drop.canPick()) << "only its owner is told of it";
    // Id 99 is unknown and comes first, so it must not keep 3 from being removed.
    reply(23003, Wire().i32(2).i32(99).i32(3));
    EXPECT_THAT(info().sceneDropList.records(), IsEmpty());

    addCollect(4, 1, {600, 700});
    addCollect(5, 1, {600, 700});
    SceneCollectInfo& herb = *info().sceneCollectList.getCollect(5);
    // State 0 removes collectable 4, and its entry ends right there without row or position.
    // Collectable 5 takes over the new state and place.
    reply(12031, Wire().i16(2).i32(4).i8(0).i32(5).i8(2).i32(3).i32(1).i16(520).i16(500));
    EXPECT_EQ(info().sceneCollectList.records().size(), 1u);
    EXPECT_EQ(std::tuple(herb.warState, herb.getPosition()), std::tuple(3, Point{520, 500}));

    // The ways in which the server ends a gathering. Result 1 passes in silence, the others give
    // one tip each.
    const struct {
        int code;
        Wire fields;
        std::vector<std::string> tips;
    } endings[] = {{12024, Wire().i32(5).i8(1), {}},
                   {12024, Wire().i32(5).i8(2), {"scene.collectTips7"}},
                   {12024, Wire().i32(5).i8(3), {"scene.collectTips6"}},
                   {12023, Wire().i16(1).number(HERO).i32(0), {"MapInfoUpdateMessageHandler.text1"}}};
    // Set by hand, to show that the endings clear it.
    herb.clientFlag = true;
    for (const auto& each : endings) {
        // Set again for each round, because the ending before has reset it.
        hero().setCollectId(5);
        reply(each.code, each.fields);
        EXPECT_EQ(hero().getCollectId(), NO_COLLECT);
        EXPECT_EQ(takeTips(), each.tips);
    }
    EXPECT_FALSE(herb.clientFlag);
}

TEST_F(RepliesTest, AnEntryWithoutARowIsLoggedAndTheOthersApply)
{
    enterWorld();
    Wire monsters = Wire().i32(2);
    Wire drops = Wire().i32(2);
    Wire collects = Wire().i16(2);
    // The row that does not exist comes first. Its fields still have to be read to the end, or the
    // entry behind it would start at the wrong byte.
    for (const int row : {4040, 1}) {
        monsters.add(wire::Monster{.id = row, .row = row}.write());
        drops.i32(row).i8(0).i32(row).number(8).widePoint({500, 500}).i8(1);
        collects.i32(row).i8(1).i32(0).i32(row).point({500, 500});
    }
    reply(12005, monsters);
    reply(23002, drops);
    reply(12031, collects);
    addUser({.id = 8, .pet = 4040, .partner = 1});

    // One line each for the monster, the drop, the collectable and the pet of user 8.
    EXPECT_EQ(log.count("4040"), 4);
    const auto onlyOne = [](ObjectId id) { return ElementsAre(testing::Key(id)); };
    EXPECT_THAT(info().sceneMonsterList.records(), onlyOne(1));
    EXPECT_THAT(info().sceneDropList.records(), onlyOne(1));
    EXPECT_THAT(info().sceneCollectList.records(), onlyOne(1));
    // The missing pet does not cost the user its partner.
    EXPECT_THAT(info().scenePartnerList.records(), onlyOne(8));
    EXPECT_THAT(info().scenePetList.records(), IsEmpty());
}

TEST_F(RepliesTest, OneThatIsCutShortChangesNothingAndGivesOneLogLine)
{
    enterWorld();
    // Fills the optional parts, spouse, oath, buffs and path, so that the cuts fall inside those
    // as well. It stands second in the list, so a cut there must also hold back the complete first
    // user.
    const Wire user = wire::User{.id = 9, .spouse = "Mei", .oathPlace = 1, .buffs = {9}, .path = {{1, 1}}}.write();
    const auto about = [] { return Wire().number(8); };
    // The order matters, because each reply is finally applied in full. 12003 brings users 8 and
    // 9, the next ones change user 8, and 12004 removes both. Monsters, collectables and drops
    // likewise appear before they change and go. 12001 comes last, since it leaves the map.
    const std::pair<int, Wire> replies[] = {
        {12003, Wire().i16(2).add(wire::User{.id = 8}.write()).add(user)},
        {12021, about().i16(1)},
        {26707, about().i32(1)},
        {26008, about().i8(1).i8(140)},
        {12017, about().add(wire::Look{.slots = {{4, 1}}}.write()).i8(160)},
        {12010, about().path({{500, 500}, {600, 600}})},
        {12510, about().i8(1).i8(1).point({700, 700})},
        {12501, about().i16(51).i32(200).i32(150)},
        {12502, about().i8(1).i32(2)},
        {12504, about().i8(1).number(9).text("Mei")},
        {12505, about().i8(1).i8(2).text("Pine")},
        {12506, about().add(wire::Figure{.nick = "Li"}.write()).i16(0)},
        {12023, Wire().i16(2).number(8).i32(1).number(9).i32(1)},
        {12004, Wire().i16(2).number(8).number(9)},
        {12005,
         Wire().i32(2).add(wire::Monster{.id = 5, .row = 1}.write()).add(wire::Monster{.id = 6, .row = 1}.write())},
        {12009, Wire().i32(5).point({560, 500}).i8(40).path({{600, 600}})},
        {12030, Wire().i32(5)},
        {12031, Wire().i16(2).i32(3).i8(1).i32(0).i32(1).point({1, 1}).i32(4).i8(0)},
        {12024, Wire().i32(3).i8(2)},
        {23002, Wire().i32(1).i32(3).i8(0).i32(1).number(8).widePoint({1, 1}).i8(1)},
        {23005, Wire().i32(3).i8(2)},
        {23003, Wire().i32(2).i32(3).i32(4)},
        {12001, Wire().i32(FIELD).widePoint({1, 1})},
    };
    for (const auto& [code, fields] : replies) {
        SCOPED_TRACE(code);
        const std::string before = snapshot();
        log.lines.clear();
        // Takes one byte at a time off the end, down to an empty reply.
        for (Wire cut = fields; !cut.bytes.empty();) {
            cut.bytes.pop_back();
            reply(code, cut);
            ASSERT_EQ(snapshot(), before) << cut.bytes.size();
        }
        // A reply of n bytes is cut n times, to lengths n - 1 down to 0, and each cut gives
        // exactly one line.
        EXPECT_EQ(log.lines.size(), fields.bytes.size());
        reply(code, fields);
        // The full reply has to change something. Otherwise the snapshots above would have been
        // equal for want of any effect, and the cuts would prove nothing.
        EXPECT_NE(snapshot(), before);
    }
}

} // namespace

} // namespace nuvo
