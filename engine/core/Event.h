#pragma once
// A multicast event. Listeners run in the order they were added; a listener whose target object
// has been destroyed is skipped.
//
// A raise sees the listeners as they were when it began, without copying them: it runs in place up
// to the count at entry, so a listener added during a raise waits for the next one, and one removed
// during a raise is marked and not called (by this raise or any other). Marked listeners are
// dropped when the outermost raise ends. Raises may nest; each keeps its own count at entry.
//
// Member listeners are removed by the same target and method; listeners wired from data by the
// same target, method name and bound argument (their key); free functions by the id AddListener
// returned.
#include <algorithm>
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
        Listener& l = Add();
        l.fn = std::move(fn);
        return l.id;
    }

    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        Listener& l = Add();
        l.target = target;
        l.key = MethodKey(method);
        Track(l, target);
        l.fn = [target, method](Args... args) { (target->*method)(args...); };
    }

    // A listener wired by name (from data): `key` identifies method and bound argument.
    void AddKeyedListener(const void* target, std::string key, std::function<void(Args...)> fn,
                          const Object* lifetime = nullptr) {
        Listener& l = Add();
        l.target = target;
        l.key = "name:" + std::move(key);
        if (lifetime) l.alive = lifetime->LivenessToken();
        l.tracked = lifetime != nullptr;
        l.fn = std::move(fn);
    }

    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        RemoveLast(target, MethodKey(method));
    }
    void RemoveKeyedListener(const void* target, const std::string& key) { RemoveLast(target, "name:" + key); }
    void RemoveListener(ListenerId id) {
        auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                  [id](const std::unique_ptr<Listener>& l) { return l->id == id && !l->removed; });
        if (found == listeners_.end()) return;
        Remove(**found);
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_)
            if (!l->removed) Remove(*l);
        Compact();
    }

    void Invoke(Args... args) {
        const size_t count = listeners_.size();
        if (count == 0) return;
        ++raising_;
        for (size_t i = 0; i < count; ++i) {
            // Each listener has its own place, so one added meanwhile cannot move the one running.
            const Listener& l = *listeners_[i];
            if (l.removed || (l.tracked && l.alive.expired())) continue;
            l.fn(args...);
        }
        --raising_;
        Compact();
    }

    size_t ListenerCount() const { return listeners_.size() - removed_; }
    bool HasListeners() const { return ListenerCount() > 0; }

private:
    struct Listener {
        ListenerId id = 0;
        const void* target = nullptr;
        std::string key;
        std::weak_ptr<char> alive;
        bool tracked = false;
        bool removed = false;
        std::function<void(Args...)> fn;
    };

    Listener& Add() {
        listeners_.push_back(std::make_unique<Listener>());
        Listener& l = *listeners_.back();
        l.id = ++nextId_;
        return l;
    }

    void Remove(Listener& l) {
        l.removed = true;
        ++removed_;
    }

    // Only outside every raise: a raise running holds places in the list.
    void Compact() {
        if (raising_ > 0 || removed_ == 0) return;
        std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->removed; });
        removed_ = 0;
    }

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
            Listener& l = **it;
            if (l.removed || l.target != target || l.key != key) continue;
            Remove(l);
            Compact();
            return;
        }
    }

    std::vector<std::unique_ptr<Listener>> listeners_;
    size_t removed_ = 0;  // marked during a raise, dropped after the outermost one
    int raising_ = 0;
    ListenerId nextId_ = 0;
};

}  // namespace engine
