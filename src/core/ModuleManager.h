// The game's feature modules: one of each type, made on first use and kept from then on.
#pragma once

#include "base/Object.h"

#include <any>
#include <array>

namespace nuvo {

enum class ModuleType { startLib, scene };

/// A module class also has `static constexpr ModuleType TYPE`, by which `getModule` finds it.
class BaseModule : public Object {
public:
    virtual ModuleType getModuleType() const = 0;
    /// The first `addModule`. The module can already be reached through `getModule`.
    virtual void setup(const std::any& data) = 0;
    /// Every later `addModule`.
    virtual void configure(const std::any& data) = 0;
};

class ModuleManager : public Object {
public:
    using Factory = std::function<Owned<BaseModule>()>;

    void registerModule(ModuleType type, Factory factory);
    /// What `data` holds is the module's to say.
    void addModule(ModuleType type, const std::any& data = {});

    /// Null before the module's first `addModule`. It can be reached for as long as it is being disposed.
    template <class Module>
    Module* getModule() const
    {
        return static_cast<Module*>(_slots[static_cast<std::size_t>(Module::TYPE)].module.get());
    }

protected:
    void onDispose() override;

private:
    struct Slot {
        Factory factory;
        Owned<BaseModule> module;
    };

    std::array<Slot, static_cast<std::size_t>(ModuleType::scene) + 1> _slots;
};

} // namespace nuvo
