// Figures on two legs. Clothes, weapon and wings hang on one skeleton, so they line up as separate layers too.
#pragma once

#include "sandbox/art/Pose.h"

namespace nuvo::sandbox {

enum class Head { topknot, buns, sage, official, strawHat, helmet, ghost, boar, bull, stone };
enum class Weapon { none, sword, glaive, lotusStaff, fan, cane, rake, axe, lamp };

struct Person {
    Head head;
    Ink robe;
    Ink trim;
    Ink sash;
    Weapon weapon = Weapon::none;
    /// Down to the ground, with a floating ribbon.
    bool gown = false;
    bool armour = false;
    Ink hair = 0x3A3040;
    Ink skin = SKIN;
    double girth = 1;
};

/// About 110 px tall, with the weapon that the person holds.
void paintPerson(Canvas& c, const Pose& pose, const Person& person);
void paintWeapon(Canvas& c, const Pose& pose, Weapon weapon);
void paintWings(Canvas& c, const Pose& pose, Ink root, Ink tips);
/// Around its centre, with a radius of about 20 px.
void paintHead(Canvas& c, const Pose& pose, const Person& person);

constexpr Person SWORDSMAN = {Head::topknot, 0x3F7FB5, PAPER, CINNABAR};
constexpr Person MAIDEN = {.head = Head::buns, .robe = 0xF28FA6, .trim = PAPER, .sash = JADE, .gown = true};
constexpr Person ELDER = {
    .head = Head::sage, .robe = 0xEDE6D2, .trim = DEEP_JADE, .sash = OCHRE, .weapon = Weapon::cane, .hair = 0xF2F0EA};
constexpr Person BOAR_DEMON = {.head = Head::boar,
                               .robe = 0x6C7A46,
                               .trim = WOOD,
                               .sash = OCHRE,
                               .weapon = Weapon::rake,
                               .skin = 0xB08268,
                               .girth = 1.35};
constexpr Person BULL_KING = {.head = Head::bull,
                              .robe = 0x45355A,
                              .trim = GOLD,
                              .sash = CINNABAR,
                              .weapon = Weapon::axe,
                              .armour = true,
                              .skin = 0x8E4A3C,
                              .girth = 1.4};

} // namespace nuvo::sandbox
