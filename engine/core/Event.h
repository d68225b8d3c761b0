#pragma once
// A multicast event. Listeners run in the order they were added. Raising works on a snapshot of
// the listener list, so a listener may add or remove listeners (the change shows from the next
// raise); a listener whose target object has been destroyed is skipped.
//
// Member listeners are removed by the same target and method; listeners wired from data by the
// same target, method name and bound argument (their key); free functions by the id AddListener
// returned.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using ListenerId = unsigned long long;

template <class... Args>
class Event {
public:
    ListenerId AddListener(std::function<void(Args...)> fn) {
        Listener l;
        l.id = ++nextId_;
        l.fn = std::move(fn);
        listeners_.push_back(std::move(l));
        return nextId_;
    }

    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        Listener l;
        l.id = ++nextId_;
        l.target = target;
        l.key = MethodKey(method);
        Track(l, target);
        l.fn = [target, method](Args... args) { (target->*method)(args...); };
        listeners_.push_back(std::move(l));
    }

    // A listener wired by name (from data): `key` identifies method and bound argument.
    void AddKeyedListener(const void* target, std::string key, std::function<void(Args...)> fn,
                          const Object* lifetime = nullptr) {
        Listener l;
        l.id = ++nextId_;
        l.target = target;
        l.key = "name:" + std::move(key);
        if (lifetime) l.alive = lifetime->LivenessToken();
        l.tracked = lifetime != nullptr;
        l.fn = std::move(fn);
        listeners_.push_back(std::move(l));
    }

    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        RemoveLast(target, MethodKey(method));
    }
    void RemoveKeyedListener(const void* target, const std::string& key) { RemoveLast(target, "name:" + key); }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (l.tracked && l.alive.expired()) continue;
            l.fn(args...);
        }
    }

    size_t ListenerCount() const { return listeners_.size(); }
    bool HasListeners() const { return !listeners_.empty(); }

private:
    struct Listener {
        ListenerId id = 0;
        const void* target = nullptr;
        std::string key;
        std::weak_ptr<char> alive;
        bool tracked = false;
        std::function<void(Args...)> fn;
    };

    template <class M>
    static std::string MethodKey(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T>
    static void Track(Listener& l, T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            l.alive = static_cast<const Object*>(target)->LivenessToken();
            l.tracked = true;
        }
    }

    // Like removing a delegate: the most recently added matching listener goes.
    void RemoveLast(const void* target, const std::string& key) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->target == target && it->key == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<Listener> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
