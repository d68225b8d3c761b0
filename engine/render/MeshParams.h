#pragma once
// The numbers a mesh generator is asked for by name ("wingSpan": 9, "seed": 4). What a generator
// is not given it takes from its own defaults.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class MeshParams {
public:
    MeshParams() = default;
    MeshParams(std::initializer_list<std::pair<const std::string, float>> values) : values_(values) {}

    float Get(std::string_view name, float fallback) const {
        auto it = values_.find(name);
        return it == values_.end() ? fallback : it->second;
    }
    int GetInt(std::string_view name, int fallback) const {
        return static_cast<int>(Get(name, static_cast<float>(fallback)));
    }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    void Set(std::string name, float value) { values_[std::move(name)] = value; }

    // One text per distinct set of values, so equal requests share one mesh.
    std::string Key() const;

    const std::map<std::string, float, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, float, std::less<>> values_;
};

}  // namespace engine
