#pragma once
// What the game in a scene needs to find by type (its mission controller, chat queue, radar
// manager, pools, HUD manager) is a service the scene owns: made on first use, destroyed with the
// scene after its objects are gone. Nothing a scene leaves behind reaches the next scene or the next
// test; a name the game uses (`MissionController::Instance()`) forwards to the active scene's
// service (see Services.h).
//
// A service is any default-constructible type. `InstanceSlot<T>` is the usual one: the component
// that plays the scene's T registers itself there when it wakes.
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class SceneServices {
public:
    SceneServices() = default;
    ~SceneServices() { Clear(); }
    SceneServices(const SceneServices&) = delete;
    SceneServices& operator=(const SceneServices&) = delete;

    // The scene's T, made now if it has none yet.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        auto made = std::make_shared<T>();
        T* raw = made.get();
        entries_.push_back({typeid(T), std::move(made)});
        return *raw;
    }

    // The scene's T, or nullptr while nobody has asked for one.
    template <class T>
    T* Find() const {
        for (const Entry& e : entries_)
            if (e.type == typeid(T)) return static_cast<T*>(e.value.get());
        return nullptr;
    }

    // Newest first, so a service may use an older one while it goes.
    void Clear() {
        while (!entries_.empty()) {
            std::shared_ptr<void> last = std::move(entries_.back().value);
            entries_.pop_back();
            last.reset();
        }
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> value;  // the shared_ptr keeps T's own deleter
    };
    std::vector<Entry> entries_;
};

// The component that plays a scene-wide role (its mission controller, its chat window).
template <class T>
struct InstanceSlot {
    Ref<T> instance;
};

}  // namespace engine
