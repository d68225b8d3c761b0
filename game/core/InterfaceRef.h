#pragma once
// A non-owning reference to a component seen through one of the interfaces it implements. Like
// engine::Ref it reads empty once the component is destroyed; interfaces themselves carry no
// liveness, so the component's own reference keeps it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ostra::Fleetline {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    // Empty when the component does not implement the interface.
    explicit InterfaceRef(engine::Component* component)
        : component_(component), target_(dynamic_cast<I*>(component)) {
        if (!target_) component_.reset();
    }

    I* get() const { return component_ ? target_ : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    engine::Component* component() const { return component_.get(); }

    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a.get() == b.get(); }

private:
    engine::Ref<engine::Component> component_;
    I* target_ = nullptr;
};

}  // namespace Ostra::Fleetline
