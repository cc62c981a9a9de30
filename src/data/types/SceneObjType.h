// The kinds of scene object. An object is known by its kind and its id together.
#pragma once

namespace nuvo {

enum class SceneObjType {
    none = 0,
    player = 1,
    monster = 3,
    pet = 4,
    npc = 5,
    gate = 6,
    collect = 7,
    car = 8,
    partner = 9
};

} // namespace nuvo
