#pragma once
// Test components with a field of every kind data can set, and methods of every argument kind.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordType.h"
#include "engine/math/Types.h"

enum class Mode { Idle = 0, Patrol = 2, Attack = 5 };

// A resource that is not a template: a text file with the extension ".txt".
class Note : public engine::Object {
public:
    std::string text;
};

struct Arc {
    float from = 0;
    float to = 1;
};

// A record: set from data field by field, holding a record, a list of its own kind and references.
struct Hardpoint {
    std::string label = "hardpoint";
    int slots = 1;
    Mode mode = Mode::Idle;
    Arc arc;
    engine::Ref<engine::Transform> mount;
    engine::Ref<engine::GameObject> ammo;
    std::vector<Hardpoint> subpoints;
    float unregistered = 0;  // left out of the registration
};

// A record whose values are private, for its registration only.
class Seal {
public:
    int Code() const { return code; }

private:
    int code = 7;
    friend struct engine::RecordDescription<Seal>;
};

class Gadget : public engine::Component {
public:
    int count = 1;
    unsigned char small = 0;
    float speed = 2.5f;
    double precise = 0;
    bool armed = false;
    std::string label = "gadget";
    engine::Vector2 size{1, 1};
    engine::Vector3 offset{0, 0, 0};
    engine::Quaternion tilt{1, 0, 0, 0};
    engine::Color tint{1, 1, 1, 1};
    Mode mode = Mode::Idle;
    std::vector<float> weights;
    std::vector<Mode> modes;
    std::vector<std::vector<int>> grid;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<Gadget> partner;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    engine::Ref<engine::GameObject> projectile;
    engine::Ref<Gadget> spare;
    engine::Ref<Note> note;
    std::vector<bool> flags;  // a type data cannot set
    Hardpoint hardpoint{"main", 2, Mode::Patrol, {0.25f, 0.75f}, {}, {}, {}, 0};
    std::vector<Hardpoint> hardpoints;
    Seal seal;
    engine::Event<> onFire;
    engine::Event<int> onCount;
    engine::Event<std::string, engine::Vector3> onReport;

    // What happened to this gadget: lifecycle hooks (with what Awake saw) and method calls.
    std::vector<std::string> journal;

    void Awake() override;
    void OnEnable() override { journal.push_back("OnEnable"); }
    void Ping() { journal.push_back("Ping"); }
    void Count(int n) { journal.push_back("Count " + std::to_string(n)); }
    void Scale(float f) { journal.push_back("Scale " + std::to_string(f)); }
    void Arm(bool b) { journal.push_back(b ? "Arm on" : "Arm off"); }
    void Say(const std::string& s) { journal.push_back("Say " + s); }
    void Report(const std::string& what, engine::Vector3 where) {
        journal.push_back("Report " + what + " at " + std::to_string(static_cast<int>(where.x)));
    }
};

class TurboGadget : public Gadget {
public:
    float boost = 0;
};
