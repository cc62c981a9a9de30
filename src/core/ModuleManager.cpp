/*
 * Modules are built lazily from registered factories: the first request for a type creates and
 * sets up its module, later ones only reconfigure it.
 */
#include "core/ModuleManager.h"

#include "base/Log.h"

namespace nuvo {

void ModuleManager::registerModule(ModuleType type, Factory factory)
{
    _slots[static_cast<std::size_t>(type)].factory = std::move(factory);
}

void ModuleManager::addModule(ModuleType type, const std::any& data)
{
    Slot& slot = _slots[static_cast<std::size_t>(type)];
    if (slot.module) {
        slot.module->configure(data);
    } else if (slot.factory) {
        slot.module = slot.factory();
        slot.module->setup(data);
    } else {
        logLine("No module of type ", type, " is registered");
    }
}

void ModuleManager::onDispose()
{
    // Backwards through the enum, so the scene ends before startLib. Clearing a slot drops its
    // factory too.
    for (auto slot = _slots.rbegin(); slot != _slots.rend(); ++slot) {
        if (slot->module)
            slot->module->dispose();
        *slot = {};
    }
    Object::onDispose();
}

} // namespace nuvo
