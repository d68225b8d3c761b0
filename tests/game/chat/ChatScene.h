#pragma once
// A mission scene's radio: the window, its panel, the speaker figure with one head attachment per
// speaker, and three text colours. Watch records every visible change of the panel over a stretch
// of game time, so tests can compare what the player saw and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/chat/ChatStickmanVisuals.h"
#include "game/chat/ChatWindow.h"
#include "tests/support/World.h"

namespace chat_test {

inline const std::vector<engine::Color> kTextColors = {{1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};

struct PanelState {
    double time;
    bool open;
    std::string text;
};

class ChatScene : public ::testing::Test {
protected:
    explicit ChatScene(double frameSeconds = 0.02) : world(12345, frameSeconds) {
        Build();
        baseline = Now();
    }

    // Built as one batch, as a scene file is: the window wakes with its fields already set.
    void Build() {
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* root = world.Create("Chat");
        panel = world.Create("Panel", root->transform());
        engine::GameObject* stickman = world.Create("Stickman", panel->transform());
        figure = stickman->AddComponent<ChatStickmanVisuals>();
        for (const char* name : {"CommanderCap", "FriendHelmet", "EnemyHorns"}) {
            heads.push_back(world.Create(name, stickman->transform()));
            figure->_headExtraMeshes.emplace_back(heads.back());
        }
        window = root->AddComponent<ChatWindow>();
        window->_window = panel;
        window->_textColors = kTextColors;
        window->_stickmanVisuals = figure;
    }

    // What the panel shows now; later changes are measured against it.
    PanelState Now() const { return {engine::Time::timeAsDouble(), panel->activeSelf(), window->ShownText()}; }
    void ForgetSeen() {
        seen.clear();
        baseline = Now();
    }

    // Runs frame by frame and notes each change of what the panel shows.
    void Watch(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() + 1e-6 < end) {
            world.Frames(1);
            const PanelState& last = seen.empty() ? baseline : seen.back();
            PanelState now = Now();
            if (last.open != now.open || last.text != now.text) seen.push_back(now);
        }
    }

    // Each change at its expected time, give or take a frame.
    void ExpectSeen(const std::vector<PanelState>& expected) const {
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("change " + std::to_string(i));
            EXPECT_NEAR(seen[i].time, expected[i].time, world.frameSeconds() * 1.5);
            EXPECT_EQ(seen[i].open, expected[i].open);
            EXPECT_EQ(seen[i].text, expected[i].text);
        }
    }

    World world;
    engine::GameObject* panel = nullptr;
    ChatStickmanVisuals* figure = nullptr;
    std::vector<engine::GameObject*> heads;
    ChatWindow* window = nullptr;
    PanelState baseline;
    std::vector<PanelState> seen;
};

}  // namespace chat_test
