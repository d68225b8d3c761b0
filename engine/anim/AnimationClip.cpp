/*
 * Samples a clip's curves at one time and writes the results into an object tree. SampleAnimation
 * resolves each track's path from the root, then takes one of two routes: transform channels are
 * gathered by Stage and applied together at the end, while other components are written at once
 * through their registered field information. Split serves both routes by separating a property
 * into its base name and channel. The clip keeps no playback position, so the caller supplies the
 * time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

enum class TransformPart { Position, Euler, Scale };

// The channels of one transform vector that this sample sets; the rest keep their value.
struct TransformWrite {
    Transform* target;
    TransformPart part;
    Vector3 value;
};

struct Property {
    std::string_view base;
    int channel = -1;  // -1: the whole (float) value
};

// Cuts at the last dot, and only when a known channel letter follows: "color.a" becomes "color"
// with channel 3, and "offset.y" becomes "offset" with channel 1. Other names come back whole with
// channel -1. The result views the caller's text, so that text must outlive it.
Property Split(std::string_view property) {
    const size_t dot = property.rfind('.');
    if (dot == std::string_view::npos) return {property, -1};
    const std::string_view channel = property.substr(dot + 1);
    static constexpr std::string_view kChannels[] = {"x", "y", "z", "w", "r", "g", "b", "a"};
    for (int i = 0; i < 8; ++i)
        if (channel == kChannels[i]) return {property.substr(0, dot), i % 4};
    return {property, -1};
}

std::optional<TransformPart> PartOf(std::string_view base) {
    if (base == "localPosition") return TransformPart::Position;
    if (base == "localEulerAngles") return TransformPart::Euler;
    if (base == "localScale") return TransformPart::Scale;
    return std::nullopt;
}

Vector3 Current(const Transform& t, TransformPart part) {
    switch (part) {
        case TransformPart::Position: return t.localPosition();
        case TransformPart::Euler: return t.localEulerAngles();
        case TransformPart::Scale: return t.localScale();
    }
    return {};
}

// Holds one entry per transform and part, seeded with the current vector so that channels without
// a track survive. With a position of (1, 2, 3), a lone ".y" track giving 5 yields (1, 5, 3). A
// property without a channel, or with a fourth one, is ignored.
void Stage(std::vector<TransformWrite>& writes, Transform& target, std::string_view property, float value) {
    const Property p = Split(property);
    const auto part = PartOf(p.base);
    if (!part || p.channel < 0 || p.channel > 2) return;
    auto it = std::find_if(writes.begin(), writes.end(),
                           [&](const TransformWrite& w) { return w.target == &target && w.part == *part; });
    if (it == writes.end()) it = writes.insert(writes.end(), {&target, *part, Current(target, *part)});
    it->value[p.channel] = value;
}

void Apply(const TransformWrite& w) {
    switch (w.part) {
        case TransformPart::Position: w.target->SetLocalPosition(w.value); break;
        case TransformPart::Euler: w.target->SetLocalEulerAngles(w.value); break;
        case TransformPart::Scale: w.target->SetLocalScale(w.value); break;
    }
}

// The number of floats that may be written one by one; 0 makes WriteField refuse channels on other
// kinds.
int Channels(FieldKind kind) {
    switch (kind) {
        case FieldKind::Vector2: return 2;
        case FieldKind::Vector3: return 3;
        case FieldKind::Color: return 4;
        default: return 0;
    }
}

void WriteField(Component& c, const ComponentType& type, std::string_view property, float value) {
    const Property p = Split(property);
    const FieldInfo* field = type.FindField(p.base);
    if (!field || !field->traits) return;
    void* address = field->address(c);
    const FieldTraits& traits = *field->traits;
    if (p.channel < 0) {
        if (traits.kind == FieldKind::Float) traits.writeFloat(address, value);
        return;
    }
    // The bound keeps the write inside the field: ".w" is channel 3, which a Vector3 with its 3
    // floats rejects. The cast relies on the listed kinds being stored as consecutive floats.
    if (p.channel < Channels(traits.kind)) static_cast<float*>(address)[p.channel] = value;
}

void WriteComponent(GameObject& go, std::string_view componentType, std::string_view property, float value) {
    const ComponentType* wanted = TypeRegistry::Find(componentType);
    if (!wanted) return;
    for (const auto& c : go.components()) {
        const ComponentType* type = TypeRegistry::Of(*c);
        // A derived component also matches, and its own type is used for the field lookup, so
        // fields it adds can be found. Only the first match is written, even if it lacks the
        // field.
        if (!type || !type->IsA(*wanted)) continue;
        WriteField(*c, *type, property, value);
        return;
    }
}

}  // namespace

// Path, component and property together identify a track. Replacing a curve keeps the track's
// place in the list, which matters because a later track writing the same channel wins.
void AnimationClip::SetCurve(std::string path, std::string component, std::string property, AnimationCurve curve) {
    for (auto& t : tracks) {
        if (t.path == path && t.component == component && t.property == property) {
            t.curve = std::move(curve);
            return;
        }
    }
    tracks.push_back({std::move(path), std::move(component), std::move(property), std::move(curve)});
}

// Takes the last key of each curve as its latest, so keys must be in time order. Curves ending at
// 1.5 and 2 give 2; a clip without keys gives 0.
float AnimationClip::length() const {
    float end = 0;
    for (const auto& t : tracks)
        if (!t.curve.keys().empty()) end = std::max(end, t.curve.keys().back().time);
    return end;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    std::vector<TransformWrite> writes;
    for (const auto& track : tracks) {
        Transform* target = track.path.empty() ? root.transform() : root.transform()->Find(track.path);
        if (!target) continue;
        const float value = track.curve.Evaluate(time);
        if (track.component == "Transform") Stage(writes, *target, track.property, value);
        else WriteComponent(*target->gameObject(), track.component, track.property, value);
    }
    // Transforms change only after all tracks have been evaluated, with one setter call per vector
    // however many of its channels are animated.
    for (const auto& w : writes) Apply(w);
}

}  // namespace engine
