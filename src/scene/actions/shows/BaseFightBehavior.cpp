/*
 * Plays a fight in three steps: startFight builds the screen and two copied fighters, timeTick
 * counts down, and tick then trades blows until one falls. The outcome is fixed by unequal hit
 * points, so random damage changes only the length. The existence of _stage marks a movie as
 * playing, while _fightOver signals its end; a last blow or the skip button sets it, and the next
 * tick calls showResult. stop takes down the listeners, ticks, fighters and widgets together, and
 * also answers a reconnect or the clearing of the scene.
 */
#include "scene/actions/shows/BaseFightBehavior.h"

#include "base/Random.h"
#include "core/SourceCacheManager.h"
#include "data/types/CareerType.h"
#include "data/types/ColorType.h"
#include "data/types/NewModuleLevelConfig.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneAttackableRole.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

/// The movie is laid out for a screen of this size, and centred on the real one.
constexpr Size STAGE{960, 640};
constexpr double BACKGROUND_WIDTH = 1200;
constexpr Rect BOARD_INSETS{4, 4, 1, 1};

constexpr double PLAYER_SPEED = 4;
constexpr double PLAYER_Y = 395;
constexpr double RUN_OFFSET = 300;

// The ids are fixed, so stop can remove both fighters even when their records are no longer at
// hand. The x value and the offset are in stage units, before the stage is centred.
struct Side {
    ObjectId id;
    const char* headView;
    double standX;
    double startOffset;
};

constexpr Side SIDES[] = {{-111, "headView1", 380, -RUN_OFFSET}, {-222, "headView2", 580, RUN_OFFSET}};

// A blow takes 101 to 120. The loser's 700 points are therefore gone at the sixth blow (6 x 120 =
// 720) or at the latest the seventh (7 x 101 = 707). By then the winner has lost at most 840 of
// 1000, so it cannot fall. Changing one of these values means checking this margin again.
constexpr int FIGHT_DAMAGE = 100;
constexpr int DAMAGE_SPREAD = FIGHT_DAMAGE / 5;
constexpr double WINNER_HP = FIGHT_DAMAGE * 10;
constexpr double LOSER_HP = FIGHT_DAMAGE * 7;
constexpr int TICKS_PER_EXCHANGE = 50;

constexpr int FIRST_COUNT = 3;
constexpr int TICKS_PER_COUNT = 60;
/// A number has its own size when so many of its ticks are left.
constexpr double TICKS_AT_FULL_SIZE = 15;

// A screen of 1280 x 720 gives (160, 40). On a screen smaller than the stage the corner is
// negative, and the edges are cut evenly.
Point getStageCorner()
{
    return {(globalData.GAME_WIDTH - STAGE.width) / 2, (globalData.GAME_HEIGHT - STAGE.height) / 2};
}

/// Only the look's pictures: a fighter is on foot, in its own shape, and without titles or a guild.
Owned<FigurePlayerInfo> cloneFigurePlayerInfo(const FigurePlayerInfo& original, ObjectId id)
{
    auto copy = makeOwned<FigurePlayerInfo>();
    const StyleBin& styles = original.characterInfo.getStyleBin();
    for (std::size_t slot = 1; slot < styles.size(); ++slot)
        copy->characterInfo.setStyleBin(static_cast<StyleSlot>(slot), styles[slot]);
    // The movie's id replaces the original's, so the copy can stand in the scene beside the real
    // player's record.
    copy->userId = id;
    copy->serverId = original.serverId;
    copy->combat = original.combat;
    copy->setCareer(original.characterInfo.career);
    copy->nick = original.nick;
    copy->level = original.level;
    return copy;
}

int getRndSkill(int career)
{
    constexpr int WARRIOR_SKILL = 4113;
    constexpr std::array MAGE_SKILLS{4131, 4132, 4133};

    if (CareerType::getCareer(career) != CareerType::MAGE)
        return WARRIOR_SKILL;
    // The draw starts at 1, hence the subtraction to get an index from 0.
    return MAGE_SKILLS[static_cast<std::size_t>(globalManager.random->upTo(MAGE_SKILLS.size()) - 1)];
}

} // namespace

BaseFightBehavior::BaseFightBehavior(SceneModule& sceneModule, std::string bgPath)
    : _module(sceneModule)
    , _bgPath(std::move(bgPath))
{
}

void BaseFightBehavior::startFight(const FigurePlayerInfo& self, const FigurePlayerInfo* enemy, bool isSelfWin)
{
    // An earlier movie must go first: its listeners, ticks and fighters are registered under the
    // same handlers and ids.
    stop();
    if (!enemy) {
        // Nothing has been built yet, so the stop that showResult has to make finds no stage and
        // returns.
        showResult();
        return;
    }
    // Either event ends the movie without a result, since stop is called directly and not through
    // showResult.
    bus().addEventListener<&BaseFightBehavior::stop>(GlobalEventType::global_reconnect, this);
    bus().addEventListener<&BaseFightBehavior::stop>(GlobalEventType::scene_beforeClearData, this);

    ControllerList& controllers = *_module.controllerList;
    controllers.sceneController->updateArenaMovie(true);
    _module.attackTester->stopAFK();
    _module.clearPathTester->stopMoving();
    // A stop announces nothing, so the hero would come back running on the spot.
    if (auto* hero = controllers.getAttackableRole(SceneObjType::player, globalData.selfPlayerInfo->userId))
        hero->cancelAnima();

    _tickCount = 0;
    _fightOver = false;
    // The order matters: createRole fills the head views of the widget made by createBg, and
    // updateHpBar needs both fighters.
    createBg();
    createRole(0, self, isSelfWin);
    createRole(1, *enemy, !isSelfWin);
    updateHpBar();
    showCountDown();
}

void BaseFightBehavior::stop()
{
    // Makes repeated calls harmless, so showResult and the event handlers need not ask whether a
    // movie plays.
    if (!isPlaying())
        return;
    bus().removeEventListener<&BaseFightBehavior::stop>(GlobalEventType::global_reconnect, this);
    bus().removeEventListener<&BaseFightBehavior::stop>(GlobalEventType::scene_beforeClearData, this);
    _module.controllerList->sceneController->updateArenaMovie(false);
    // Either the countdown or the fight may be running, so both ticks are removed.
    ticks().removeTick<&BaseFightBehavior::timeTick>(this);
    ticks().removeTick<&BaseFightBehavior::tick>(this);

    for (const Side& side : SIDES)
        _module.sceneInfo->scenePlayerList.removePlayer(side.id);
    // The fighters hold plain pointers to bars inside the stage's widget, so they are cleared
    // before the stage is destroyed.
    _players = {};
    _stage.reset();
}

void BaseFightBehavior::onDispose()
{
    _stage.reset();
    Object::onDispose();
}

void BaseFightBehavior::createBg()
{
    const CCCreator& creator = *globalManager.ccCreator;
    ContainerManager& layers = *globalManager.containerManager;
    // From here on isPlaying is true, and stop has something to take down.
    _stage = std::make_unique<Stage>();

    _stage->uiWidget = creator.newJsonWidget("FightUI");
    _stage->uiWidget->setPositionX(getStageCorner().x);
    layers.tipContainer.attach(*_stage->uiWidget);
    Button& btnSkip = creator.getChild<Button>(*_stage->uiWidget, "btnSkip");
    btnSkip.setEnabled(globalData.selfPlayerInfo->level >= NewModuleLevelConfig::arenaJumpLevel);
    btnSkip.setClickHandler(bindWeak(this, &BaseFightBehavior::skip));

    _stage->board = creator.newScale9Image("board/ui_board19.png", TextureKind::frame, BOARD_INSETS,
                                           {globalData.GAME_WIDTH, globalData.GAME_HEIGHT});
    _stage->board->setColor(ColorType::COLORBLACK);
    _stage->board->setAnchorPoint(Anchor::bottomLeft);
    _stage->board->setTouchEnabled(true);
    layers.mapMiddleContainer.attach(*_stage->board);

    _stage->background = creator.newImageView();
    _stage->background->setAnchorPoint(Anchor::bottomLeft);
    // Centred by its own width, not the stage's: at a screen width of 1280 it starts at 40, at 960
    // it starts at -120 and overhangs both sides.
    _stage->background->setPosition((globalData.GAME_WIDTH - BACKGROUND_WIDTH) / 2, getStageCorner().y);
    layers.mapMiddleContainer.attach(*_stage->background);
    _stage->backgroundQuote = globalManager.sourceCacheManager->setImage(*_stage->background, _bgPath);
}

void BaseFightBehavior::createRole(std::size_t side, const FigurePlayerInfo& original, bool isWinner)
{
    const Side& place = SIDES[side];
    const Point camera = globalManager.containerManager->mapContainer.getPosition();
    // Fighters live in map coordinates, so the map container's offset is taken out to keep them
    // fixed on the screen. With a stage corner of (0, 0) and the container at (-1000, 500), the
    // left fighter stands at (1380, 895). The offset counts with opposite signs on the two axes.
    const Point standPoint = getStageCorner() + Point{place.standX - camera.x, PLAYER_Y + camera.y};
    // The left one starts 300 to the left of its place and the right one 300 to the right, so they
    // run towards each other.
    const Point start = standPoint + Point{place.startOffset, 0};

    auto player = makeOwned<ScenePlayerInfo>(*_module.sceneInfo, cloneFigurePlayerInfo(original, place.id));
    // Lets RoleVisibleTester draw this player while the movie hides the others.
    player->isVirsual = true;
    player->setTotalHp(isWinner ? WINNER_HP : LOSER_HP);
    player->setCurrentHp(player->getTotalHp());
    player->setServerState(ServerState::COMMON);
    player->speed = PLAYER_SPEED;
    player->setScenePos(start);
    player->setPath({start, standPoint});

    const CCCreator& creator = *globalManager.ccCreator;
    Node& head = creator.getChild(*_stage->uiWidget, place.headView);
    creator.getChild<Label>(head, "levelLabel").setString(std::to_string(player->getLevel()));
    creator.getChild<Label>(head, "nameLabel").setString(player->getName());
    creator.getChild<ImageView>(head, "headIcon")
        .loadTexture(std::string(CareerType::getHeadPath(CareerType::getCareer(player->getCareer()))),
                     TextureKind::frame);

    // Noted before the record is moved into the player list, which then owns it; the fighter keeps
    // only a weak reference.
    _players[side] = {player.get(), standPoint, &creator.getChild<LoadingBar>(head, "hpBar")};
    _module.sceneInfo->scenePlayerList.addPlayer(std::move(player));
}

void BaseFightBehavior::showCountDown()
{
    _count = FIRST_COUNT;
    _time = TICKS_PER_COUNT;
    _stage->countDownLabel = globalManager.ccCreator->newBMFont(std::to_string(_count));
    Node& label = *_stage->countDownLabel;
    label.setName("countDown");
    label.setColor(ColorType::COLORORANGE);
    label.setPosition(globalData.GAME_WIDTH / 2, globalData.GAME_HEIGHT / 2);
    globalManager.containerManager->tipContainer.attach(label);
    ticks().addTick<&BaseFightBehavior::timeTick>(this);
}

// Each number lasts 60 ticks, so the fight begins after 180. The handler then replaces itself with
// tick, and the two never run side by side.
void BaseFightBehavior::timeTick()
{
    // A skip is acted on here rather than in the click handler, because ending the movie destroys
    // the very button that was clicked.
    if (_fightOver) {
        showResult();
        return;
    }
    BMFontLabel& label = *_stage->countDownLabel;
    if (--_time == 0) {
        _time = TICKS_PER_COUNT;
        label.setString(--_count > 0 ? std::to_string(_count) : "");
        if (_count == 0) {
            ticks().removeTick<&BaseFightBehavior::timeTick>(this);
            ticks().addTick<&BaseFightBehavior::tick>(this);
        }
    }
    // The number shrinks from about four times its size to 1/15 of it, passing its own size at 15
    // ticks left. When the count changes, the time is back at 60, so the next number starts at
    // scale 4.
    label.setScale(_time / TICKS_AT_FULL_SIZE);
}

void BaseFightBehavior::tick()
{
    const auto& [self, enemy] = _players;
    // A record that was removed from outside also ends the fight, as there is no one left to
    // strike.
    if (_fightOver || !self.info || !enemy.info) {
        showResult();
        return;
    }
    // The first exchange falls on the first tick, and the others follow every 50 ticks. The loser
    // thus falls 250 or 300 ticks after the first exchange.
    if (_tickCount++ % TICKS_PER_EXCHANGE == 0) {
        createSkill(self, enemy);
        // Not skipped when the blow before was the last one: the fallen side still strikes back in
        // the same exchange.
        createSkill(enemy, self);
        updateHpBar();
    }
}

void BaseFightBehavior::createSkill(const Fighter& attacker, const Fighter& defender)
{
    const auto play = [this](ScenePlayerInfo& player, const BehaviorInfo& event) {
        // Puts the player back into the common state before each new behavior. If its view is
        // missing, only the animation is left out; the hit points still change.
        player.setServerState(ServerState::COMMON);
        if (auto* view = _module.controllerList->getAttackableRole(SceneObjType::player, player.getObjId()))
            view->doBehavior(event);
    };

    BehaviorInfo attack;
    attack.attackId = attacker.info->getObjId();
    attack.behitId = defender.info->getObjId();
    attack.attackType = attack.behitType = SceneObjType::player;
    attack.skillTemplateId = getRndSkill(attacker.info->getCareer());
    attack.skillLevel = 1;

    const double damage = FIGHT_DAMAGE + globalManager.random->upTo(DAMAGE_SPREAD);
    // Worked out before the hit plays and written after it, so this value stands whatever the hit
    // itself does to the hit points.
    const double hp = defender.info->getCurrentHp() - damage;
    // Exactly 0 does not end the fight; the points must fall below it.
    if (hp < 0)
        _fightOver = true;

    // Copied from the finished attack, so both events agree on the fighters and on the randomly
    // drawn skill.
    BehaviorInfo hit = attack;
    hit.type = BehaviorType::behit;
    hit.skillPoint = attacker.standPoint;
    hit.hpChanges = {{-damage, AttackResultType::hit}};
    play(*defender.info, hit);
    _module.sceneInfo->clearSelectObjWhenDead(*defender.info);
    defender.info->setCurrentHp(hp);
    play(*attacker.info, attack);
}

void BaseFightBehavior::updateHpBar()
{
    // Rounds down: 590 of 700 points is 84.28 percent and shows as 84. Both records must be alive,
    // which tick has checked before the blows.
    for (const Fighter& fighter : _players)
        fighter.hpBar->setPercent(std::floor(fighter.info->getCurrentHp() * 100 / fighter.info->getTotalHp()));
}

} // namespace nuvo
