/*
 * Keeps a count of free places for each of three bags, starting at the full capacity, and answers
 * whether a given number still fits.
 */
#include "data/records/GoodsInfoList.h"

namespace nuvo {

void GoodsInfoList::setFreePlaces(BagType bag, int count)
{
    // Looked up, not indexed, so an unknown bag gets no entry; 250 is stored as 200.
    if (const auto found = _freePlaces.find(bag); found != _freePlaces.end())
        found->second = std::clamp(count, 0, BAGGAGE_CAPCITY);
}

bool GoodsInfoList::getHasPos(BagType bag, int count) const
{
    const auto found = _freePlaces.find(bag);
    return found != _freePlaces.end() && found->second >= count;
}

void GoodsInfoList::clear()
{
    for (const BagType bag : {BagType::item, BagType::equipment, BagType::material})
        _freePlaces[bag] = BAGGAGE_CAPCITY;
}

} // namespace nuvo
