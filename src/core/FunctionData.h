// An entry of the tick list or of a listener list: a member function and the object to call it on.
#pragma once

#include "base/Object.h"

namespace nuvo {

template <class Argument>
struct FunctionData {
    /// A plain function stands for the member function, so entries can be compared.
    using Function = void (*)(Object& target, Argument argument);

    FunctionData(Function function, Object& object)
        : func(function)
        , target(&object)
        , life(object.life())
    {
    }

    bool isFor(Function function, const Object& object) const { return func == function && life == object.life(); }
    /// An entry whose target has ended counts as removed.
    bool isRemoved() const { return removeFlag || !life->alive; }

    Function func;
    Object* target;
    std::shared_ptr<const Life> life;
    bool removeFlag = false;
};

namespace detail {
template <class Member, class Class>
Class* classOf(Member Class::*);
}

/// The class that declares a member function.
template <auto Method>
using ClassOf = std::remove_pointer_t<decltype(detail::classOf(Method))>;

} // namespace nuvo
