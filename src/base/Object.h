// Lifetimes: things that end inside their own callbacks, the one handle that owns them, and weak handles to them.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace nuvo {

/// Whether an object is still alive. It outlasts the object while anyone asks, so its address is an identity that is
/// never taken over by a later object.
struct Life {
    bool alive = true;
};

/// The base of everything that can be disposed or referred to weakly. For the game's thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Does at once all that can be observed of the object's end. A second call does nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

    const std::shared_ptr<Life>& life() const;

protected:
    /// Runs once, when weak handles already read as empty and the object's ticks and listeners are dead.
    /// An override ends by calling its base's. An object that is a plain member of another is not disposed unless its
    /// holder does so.
    virtual void onDispose() {}

private:
    mutable std::shared_ptr<Life> _life;
    bool _disposed = false;
};

/// Disposes an object now and leaves its memory to `freeDisposed`.
struct Retire {
    void operator()(Object* object) const;
};

/// The one owner of an object. Letting go disposes it, and `this` stays valid to the end of any call under way.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Args>
Owned<T> makeOwned(Args&&... args)
{
    return Owned<T>(std::make_unique<T>(std::forward<Args>(args)...).release());
}

/// Frees what owners have let go of. Called between frames and between replies, when no call on any object is under
/// way.
void freeDisposed();

/// A handle that does not own, and reads as empty from the moment its object is disposed or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object)
        : _object(object)
        , _life(object ? object->life() : nullptr)
    {
    }
    Weak(T& object)
        : Weak(&object)
    {
    }

    T* get() const { return _life && _life->alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<const Life> _life;
};

/// Something to do later, such as the completion of a walk. May be empty.
using Action = std::function<void()>;

/// A callback that may be stored: it calls `function(*target, bound..., arguments...)` while the target lives and does
/// nothing afterwards. `function` is a member function, or a lambda that takes the target first.
template <class T, class Function, class... Bound>
auto bindWeak(T* target, Function function, Bound... bound)
{
    return [weak = Weak<T>(target), function = std::move(function), ... bound = std::move(bound)](auto&&... arguments) {
        if (T* self = weak.get())
            std::invoke(function, *self, bound..., std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace nuvo
