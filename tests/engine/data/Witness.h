#pragma once
// A test component that writes its lifecycle into one journal shared by every scene, as static
// state survives scene switches.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Witness : public engine::Component {
public:
    static std::vector<std::string>& journal();

    std::string label = "witness";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) { journal().push_back(label + "." + hook); }
};
