// How much room the player's bags have.
#pragma once

#include "data/records/Record.h"
#include "data/types/CategoryType.h"

#include <map>

namespace nuvo {

inline constexpr int BAGGAGE_CAPCITY = 200;

class GoodsInfoList final : public Record {
public:
    GoodsInfoList() { clear(); }

    /// A kind of bag that does not exist is ignored.
    void setFreePlaces(BagType bag, int count);
    bool getHasPos(BagType bag, int count) const;
    void clear();

private:
    std::map<BagType, int> _freePlaces;
};

} // namespace nuvo
