#include "base/Object.h"

#include <vector>

namespace nuvo {

namespace {

std::vector<std::unique_ptr<Object>> retired;

} // namespace

Object::~Object()
{
    if (_life)
        _life->alive = false;
}

void Object::dispose()
{
    if (std::exchange(_disposed, true))
        return;
    if (_life)
        _life->alive = false;
    onDispose();
}

const std::shared_ptr<Life>& Object::life() const
{
    if (!_life)
        _life = std::make_shared<Life>(Life{!_disposed});
    return _life;
}

void Retire::operator()(Object* object) const
{
    object->dispose();
    retired.emplace_back(object);
}

void freeDisposed()
{
    // A destructor may let go of further objects, so each one leaves the list before it is destroyed.
    while (!retired.empty()) {
        const auto last = std::move(retired.back());
        retired.pop_back();
    }
}

} // namespace nuvo
