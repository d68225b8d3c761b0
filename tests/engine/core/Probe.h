/*
 * Hooks and callable methods go through Note, which puts the component's label before the name and
 * appends one line, so probes that share a journal show their relative order.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
};

class Probe : public engine::Component {
public:
    // Not owned: it must outlive the probe's last hook, and while it is null nothing is written.
    Journal* journal = nullptr;
    std::string label = "probe";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Count(int n) { Note("Count " + std::to_string(n)); }

private:
    void Note(const std::string& hook) {
        if (journal) journal->Add(label + "." + hook);
    }
};
