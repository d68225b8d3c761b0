#pragma once
// A mission scene's radio: the window, its panel and message line, and the speaker figure with its
// two clips, two body parts and a steering control, and per speaker a text colour, a body and a
// steering material and a head attachment. Watch records every visible change of the panel over a
// stretch of game time, so tests can compare what the player saw and when.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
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
        text = world.Create("Text", panel->transform())->AddComponent<engine::Text>();
        engine::GameObject* stickman = world.Create("Stickman", panel->transform());
        figure = stickman->AddComponent<ChatStickmanVisuals>();
        BuildFigure(*stickman);
        window = root->AddComponent<ChatWindow>();
        window->_text = text;
        window->_window = panel;
        window->_textColors = kTextColors;
        window->_stickmanVisuals = figure;
    }

    void BuildFigure(engine::GameObject& stickman) {
        engine::GameObject* body = world.Create("Body", stickman.transform());
        animation = body->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        for (const char* name : {"Pilot", "Commander"}) {
            clips.push_back(std::make_unique<engine::AnimationClip>());
            clips.back()->SetCurve("", "Transform", "localPosition.y", engine::AnimationCurve::Linear(0, 0, 2, 0.1f));
            animation->AddClip(clips.back().get(), name);
        }
        figure->_animation = animation;
        for (const char* name : {"Torso", "Head"}) {
            bodyParts.push_back(world.Create(name, body->transform())->AddComponent<engine::MeshRenderer>());
            figure->_renderers.emplace_back(bodyParts.back());
        }
        steering = world.Create("Yoke", body->transform())->AddComponent<engine::MeshRenderer>();
        figure->_renderersSteering.emplace_back(steering);
        for (int speaker = 0; speaker < 3; ++speaker) {
            materials.push_back(std::make_unique<engine::Material>());
            figure->_colors.emplace_back(materials.back().get());
            materials.push_back(std::make_unique<engine::Material>());
            figure->_colorsSteering.emplace_back(materials.back().get());
        }
        for (const char* name : {"CommanderCap", "FriendHelmet", "EnemyHorns"}) {
            heads.push_back(world.Create(name, body->transform()));
            figure->_headExtraMeshes.emplace_back(heads.back());
        }
    }

    const std::string& ShownText() const { return text->text; }
    engine::Color ShownColor() const { return text->color; }

    // What the panel shows now; later changes are measured against it.
    PanelState Now() const { return {engine::Time::timeAsDouble(), panel->activeSelf(), ShownText()}; }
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
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    std::vector<std::unique_ptr<engine::Material>> materials;  // body, steering, per speaker
    engine::GameObject* panel = nullptr;
    engine::Text* text = nullptr;
    ChatStickmanVisuals* figure = nullptr;
    engine::Animation* animation = nullptr;
    std::vector<engine::MeshRenderer*> bodyParts;
    engine::MeshRenderer* steering = nullptr;
    std::vector<engine::GameObject*> heads;
    ChatWindow* window = nullptr;
    PanelState baseline;
    std::vector<PanelState> seen;
};

}  // namespace chat_test
