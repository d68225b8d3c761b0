#pragma once
// The passes of a frame that visit components one by one, and which of them a component class
// takes part in. A class is visited by FixedUpdate, Update or LateUpdate only if it (or a base
// between it and Component) declares that hook; one that declares none of them and no Start is
// visited by no pass at all. The answer is read from the class itself when it is added, so it
// holds for every component type, registered or not.
//
// A hook counts as declared whenever `&T::Hook` does not name Component's own: an override, a
// hidden overload or one the caller cannot see all count, so a class that may override is
// never skipped.
#include <type_traits>

namespace engine {

class Component;

enum class FramePass : unsigned char { Start, FixedUpdate, Update, LateUpdate };
constexpr int kPassCount = 4;

constexpr unsigned PassBit(FramePass pass) { return 1u << static_cast<unsigned>(pass); }

namespace passes {
template <class T>
concept InheritsStart = requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; };
template <class T>
concept InheritsFixedUpdate =
    requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
concept InheritsLateUpdate =
    requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
}  // namespace passes

template <class T>
constexpr unsigned PassesOf() {
    unsigned frame = 0;
    if constexpr (!passes::InheritsFixedUpdate<T>) frame |= PassBit(FramePass::FixedUpdate);
    if constexpr (!passes::InheritsUpdate<T>) frame |= PassBit(FramePass::Update);
    if constexpr (!passes::InheritsLateUpdate<T>) frame |= PassBit(FramePass::LateUpdate);
    // Start comes before the first frame hook, so a class with any of them goes through it.
    if (frame != 0 || !passes::InheritsStart<T>) frame |= PassBit(FramePass::Start);
    return frame;
}

}  // namespace engine
