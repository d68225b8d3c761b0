/*
 * Plays clips on small objects and reads back what the tracks wrote to them. A clip's tracks name
 * a child path, a component and a property; an Animation keeps a state per clip, with its own
 * time, speed and wrap mode, and writes the sampled values as the world's frames advance. Most
 * tests swing an arm from 0 to 10 in one second, so its x is ten times the clip's time and shows
 * directly where playback stands.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "tests/support/World.h"

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::WrapMode;

namespace {

// Something with animatable fields, as a HUD element or an effect would have.
class Glow : public engine::Component {
public:
    float intensity = 0;
    engine::Color tint{1, 1, 1, 1};
    float hidden = 0;  // not registered: no track can reach it
};

ENGINE_COMPONENT(Glow, engine::Component) {
    // Tracks find a field by the name registered here, and a colour's channel by a suffix such as
    // "tint.a".
    t.Field("intensity", &Glow::intensity);
    t.Field("tint", &Glow::tint);
}

// A figure with an arm, and a one-second clip that swings the arm out along x from 0 to 10.
struct Figure : World {
    engine::GameObject* body = Create("Body");
    engine::GameObject* arm = Create("Arm", body->transform());
    std::unique_ptr<AnimationClip> swing = Clip("Swing");
    Animation* animation = nullptr;

    Figure() {
        swing->SetCurve("Arm", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 10));
        // The body is switched off while the component is set up, because an Animation starts its
        // default clip by itself once active. The clip list and the flag must be in place before
        // it wakes.
        body->SetActive(false);
        animation = body->AddComponent<Animation>();
        animation->clips.emplace_back(swing.get());
        animation->playAutomatically = false;
        body->SetActive(true);
    }

    // The caller owns the clip and must keep it while an Animation plays it, as that is handed the
    // bare pointer.
    static std::unique_ptr<AnimationClip> Clip(const char* name) {
        auto clip = std::make_unique<AnimationClip>();
        clip->name = name;
        return clip;
    }

    float armX() const { return arm->transform()->localPosition().x; }
};

}  // namespace

TEST(Animation, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        const char* label;
        WrapMode mode;
        float speed;
        double seconds;
        float armX;
        bool playing;
    };
    // At 1.24 seconds a loop is at 0.24, so 2.4, while ping-pong is on its way back at 2 - 1.24 =
    // 0.76, so 7.6. At speed -1 a clip played from rest starts at its end: 1 - 0.3 gives 7. Once
    // stops at the end it reaches and leaves the arm there; clamp-forever holds the same value but
    // still counts as playing.
    const Case cases[] = {
        {"half way", WrapMode::Once, 1, 0.5, 5, true},
        {"once ends on the last value", WrapMode::Once, 1, 1.2, 10, false},
        {"a loop starts over", WrapMode::Loop, 1, 1.24, 2.4f, true},
        {"ping-pong comes back", WrapMode::PingPong, 1, 1.24, 7.6f, true},
        {"clamp-forever holds the end", WrapMode::ClampForever, 1, 3, 10, true},
        {"double speed", WrapMode::Once, 2, 0.3, 6, true},
        {"backwards from the end", WrapMode::Once, -1, 0.3, 7, true},
        {"backwards ends at the start", WrapMode::Once, -1, 1.5, 0, false},
    };
    for (const auto& c : cases) {
        Figure f;
        f.swing->wrapMode = c.mode;
        // The state is there before the first Play, since the clip was in the list when the
        // component woke.
        f.animation->GetState("Swing")->speed = c.speed;
        f.animation->Play("Swing");
        f.Advance(c.seconds);
        EXPECT_NEAR(f.armX(), c.armX, 1e-3) << c.label;
        EXPECT_EQ(f.animation->isPlaying(), c.playing) << c.label;
        EXPECT_EQ(f.animation->IsPlaying("Swing"), c.playing) << c.label;
    }
}

TEST(Animation, TheStatesModeWinsOverTheComponentsWhichWinsOverTheClips) {
    Figure f;
    f.swing->wrapMode = WrapMode::Loop;
    f.animation->wrapMode = WrapMode::PingPong;
    f.animation->Play("Swing");
    f.Advance(1.24);
    // The clip's own Loop would give 2.4 here.
    EXPECT_NEAR(f.armX(), 7.6f, 1e-3);
    // The state's time runs on past the clip's length and is folded only for sampling. At 1.34
    // seconds, Once therefore finds the clip already over and settles on the last value.
    f.animation->GetState("Swing")->wrapMode = WrapMode::Once;
    f.Advance(0.1);
    EXPECT_FALSE(f.animation->isPlaying());
    EXPECT_NEAR(f.armX(), 10, 1e-4);
}

TEST(Animation, NormalisedTimeJumpsWithinTheClipAndPlayDoesNotRewind) {
    Figure f;
    f.swing->wrapMode = WrapMode::Loop;
    f.animation->Play("Swing");
    f.animation->GetState("Swing")->SetNormalizedTime(0.5f);
    // Setting the time moves nothing by itself; Sample writes the pose at once, without a frame
    // passing.
    f.animation->Sample();
    EXPECT_NEAR(f.armX(), 5, 1e-4);
    f.Advance(0.2);
    EXPECT_NEAR(f.animation->GetState("Swing")->normalizedTime(), 0.7f, 1e-4);
    // Play on a clip that is already playing carries on from 0.7, so another 0.1 gives 8. A rewind
    // would give 1.
    f.animation->Play("Swing");
    f.Advance(0.1);
    EXPECT_NEAR(f.armX(), 8, 1e-3);

    // Stop rewinds the state but does not sample again, so the arm stays where it was.
    f.animation->Stop();
    EXPECT_FALSE(f.animation->isPlaying());
    EXPECT_EQ(f.animation->GetState("Swing")->time, 0);
    EXPECT_NEAR(f.armX(), 8, 1e-3);
}

TEST(Animation, PlayingOneClipStopsTheOtherAndUnknownNamesAreReported) {
    Figure f;
    auto raise = Figure::Clip("Raise");
    raise->SetCurve("", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
    f.animation->AddClip(raise.get(), "Raise");
    EXPECT_EQ(f.animation->GetClipCount(), 2);
    f.animation->Play("Swing");
    f.Advance(0.4);
    f.animation->Play("Raise");
    EXPECT_FALSE(f.animation->IsPlaying("Swing"));
    f.Advance(0.5);
    EXPECT_NEAR(f.body->transform()->localPosition().y, 0.5f, 1e-3);
    // The stopped clip leaves its last pose: 0.4 seconds of swing, and nothing pulls the arm back.
    EXPECT_NEAR(f.armX(), 4, 1e-3);

    // An unknown name is logged and changes nothing else: the clip that was playing goes on.
    f.animation->Play("Wave");
    EXPECT_TRUE(f.animation->IsPlaying("Raise"));
    EXPECT_TRUE(f.Logged("No animation clip named Wave on Body"));
    EXPECT_EQ(f.animation->GetState("Wave"), nullptr);
}

TEST(Animation, TheDefaultClipPlaysByItselfWhenAsked) {
    World w;
    auto bob = Figure::Clip("Bob");
    bob->SetCurve("", "Transform", "localScale.y", AnimationCurve::Linear(0, 1, 1, 3));
    engine::GameObject* go = w.Create("Buoy");
    go->SetActive(false);
    auto* animation = go->AddComponent<Animation>();
    // The default clip is not added to the list, yet its state can be found under the clip's name.
    animation->clip = bob.get();
    go->SetActive(true);
    w.Advance(0.5);
    EXPECT_TRUE(animation->IsPlaying("Bob"));
    EXPECT_NEAR(go->transform()->localScale().y, 2, 1e-3);
    EXPECT_EQ(go->transform()->localScale().x, 1);
}

TEST(Animation, TracksReachRotationsFloatFieldsAndColourChannels) {
    Figure f;
    auto* glow = f.arm->AddComponent<Glow>();
    auto pulse = Figure::Clip("Pulse");
    pulse->SetCurve("Arm", "Transform", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 1, 90));
    pulse->SetCurve("Arm", "Glow", "intensity", AnimationCurve::Linear(0, 0, 1, 4));
    pulse->SetCurve("Arm", "Glow", "tint.a", AnimationCurve::Linear(0, 1, 1, 0));
    // This track and the three below have no target: a field not registered, a child that does not
    // exist, an unknown component, an unknown axis. They are passed over and the other tracks
    // still apply. Their value of 7 would show up in the checks if it were written somewhere.
    pulse->SetCurve("Arm", "Glow", "hidden", AnimationCurve::Constant(0, 1, 7));
    pulse->SetCurve("Missing/Limb", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 7));
    pulse->SetCurve("Arm", "NoSuchComponent", "intensity", AnimationCurve::Constant(0, 1, 7));
    pulse->SetCurve("Arm", "Transform", "localPosition.q", AnimationCurve::Constant(0, 1, 7));
    // Sampling a clip directly needs no Animation on the object; paths start from the object
    // given.
    pulse->SampleAnimation(*f.body, 0.5f);
    EXPECT_NEAR(f.arm->transform()->localEulerAngles().y, 45, 1e-3);
    EXPECT_NEAR(glow->intensity, 2, 1e-5);
    EXPECT_NEAR(glow->tint.a, 0.5f, 1e-5);
    EXPECT_EQ(glow->tint.r, 1);
    EXPECT_EQ(glow->hidden, 0);
    EXPECT_EQ(f.armX(), 0);
    EXPECT_NEAR(pulse->length(), 1, 1e-6);
}
