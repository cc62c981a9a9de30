// The growth systems.
#pragma once

namespace nuvo {

enum class PetXiaofeiType {
    CHONGWU = 1,  ///< Pet.
    ZUOQI = 2,    ///< Mount.
    CHIBANG = 3,  ///< Wings.
    SHENBING = 4, ///< Footprint, and the weapon's look.
    JINGLING = 5, ///< Spirit.
    FAZHEN = 6,   ///< Magic circle.
    LONGHUN = 7,  ///< Dragon soul.
    HUOBAN = 99,  ///< Partner.
};

} // namespace nuvo
