#pragma once
// Names for the values of an enum, so data can write them by name:
//
//   static const engine::EnumRegistrar<Team> teamNames{
//       "Team", {{"Neutral", Team::Neutral}, {"Friendly", Team::Friendly}, {"Enemy", Team::Enemy}}};
//
// An enum field takes a registered name or a registered value, nothing else, so a component never
// holds a value its code does not know.
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

struct EnumType {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::pair<std::string, long long>> values;  // in the order they were given

    const long long* ValueOf(std::string_view valueName) const;
    const std::string* NameOf(long long value) const;
};

class EnumRegistry {
public:
    static void Add(EnumType type);
    static const EnumType* Find(std::type_index type);
};

template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    EnumType type;
    type.name = std::move(name);
    type.type = typeid(E);
    for (const auto& [valueName, value] : values) type.values.emplace_back(valueName, static_cast<long long>(value));
    EnumRegistry::Add(std::move(type));
}

template <class E>
struct EnumRegistrar {
    EnumRegistrar(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
        RegisterEnum<E>(std::move(name), values);
    }
};

}  // namespace engine
