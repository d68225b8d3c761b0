/*
 * Checks when the world calls the hooks of components and in what order. Probes write a line such
 * as "a.Update" to a Journal, and the tests compare those lines after building objects, running
 * frames, or switching and destroying things. Outside a batch a component wakes as soon as it is
 * added, before its journal is set; inside a Scene::Batch waking waits until the batch goes out of
 * scope. Many tests clear the journal between steps, so that a comparison covers one step only.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/World.h"

using Lines = std::vector<std::string>;

namespace {

// On an active object outside a batch, Awake and OnEnable have already run when the journal is
// set, so their lines are missing. Inside a batch they are recorded.
Probe* AddProbe(engine::GameObject* go, Journal& j, const std::string& label) {
    auto* p = go->AddComponent<Probe>();
    p->journal = &j;
    p->label = label;
    return p;
}

// Components added before the journal is attached miss Awake; a batch shows the order in full.
struct Built {
    engine::GameObject* a;
    engine::GameObject* b;
};

// B is a child of A. The batch ends as the function returns, so the waking hooks are in the
// journal by the time the caller gets the objects.
Built BuildTwo(World& w, Journal& j) {
    engine::Scene::Batch batch(w.scene());
    Built built{w.Create("A"), nullptr};
    built.b = w.Create("B", built.a->transform());
    AddProbe(built.a, j, "a");
    AddProbe(built.b, j, "b");
    return built;
}

}  // namespace

TEST(Lifecycle, CreationRunsAwakeForAllThenOnEnableThenStartNextFrame) {
    Journal j;
    World w;
    BuildTwo(w, j);
    EXPECT_EQ(j.lines, (Lines{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    j.lines.clear();
    w.Frames(1);
    // A pass goes through both components before the next pass begins. Start comes before the
    // first fixed step.
    EXPECT_EQ(j.lines, (Lines{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                              "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringAFrameStartsOnTheNextOne) {
    Journal j;
    World w;
    auto* go = w.Create("A");
    w.Frames(1);
    AddProbe(go, j, "late");
    EXPECT_TRUE(j.lines.empty());  // Awake ran before the journal was set
    w.Frames(1);
    ASSERT_FALSE(j.lines.empty());
    EXPECT_EQ(j.lines.front(), "late.Start");
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    Journal j;
    World w;
    engine::GameObject* go;
    {
        engine::Scene::Batch batch(w.scene());
        go = w.Create("A");
        // Switched off before the batch ends, so the probe does not wake with it.
        go->SetActive(false);
        AddProbe(go, j, "a");
    }
    w.Frames(2);
    EXPECT_TRUE(j.lines.empty());
    go->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable"}));
    j.lines.clear();
    // Awake runs once in a lifetime; later activations bring OnEnable alone.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"a.OnDisable", "a.OnEnable"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeTreeAndStopsUpdates) {
    Journal j;
    World w;
    Built built = BuildTwo(w, j);
    w.Frames(1);
    j.lines.clear();
    built.a->SetActive(false);
    EXPECT_EQ(j.lines, (Lines{"a.OnDisable", "b.OnDisable"}));
    EXPECT_FALSE(built.b->activeInHierarchy());
    // The child keeps its own switch on; only its state in the hierarchy follows the parent.
    EXPECT_TRUE(built.b->activeSelf());
    j.lines.clear();
    w.Frames(3);
    EXPECT_TRUE(j.lines.empty());
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartWaitsForEnable) {
    Journal j;
    World w;
    auto* go = w.Create("A");
    auto* p = AddProbe(go, j, "a");
    // Disabled before its first frame, so Start is still owed and comes on the first frame after
    // enabling.
    p->SetEnabled(false);
    w.Frames(2);
    EXPECT_EQ(j.lines, (Lines{"a.OnDisable"}));
    j.lines.clear();
    p->SetEnabled(true);
    w.Frames(1);
    EXPECT_EQ(j.lines, (Lines{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadEmpty) {
    Journal j;
    World w;
    Built built = BuildTwo(w, j);
    engine::Ref<engine::GameObject> parent(built.a);
    // Refers to the child's probe, to show that destroying the parent takes the whole tree along.
    engine::Ref<Probe> childProbe(built.b->GetComponent<Probe>());
    w.Frames(1);
    j.lines.clear();

    // Only marks the objects. Until the frame ends the refs still hold and no hook has run.
    w.scene().Destroy(built.a);
    EXPECT_TRUE(parent);
    EXPECT_TRUE(childProbe);
    EXPECT_TRUE(j.lines.empty());

    w.Frames(1);
    // Pending objects get no more hooks; at the end of the frame they go, OnDisable first.
    EXPECT_EQ(j.lines, (Lines{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(w.scene().Find("A"), nullptr);
    EXPECT_TRUE(w.scene().objects().empty());
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    Journal j;
    World w;
    auto* go = w.Create("A");
    auto* p = AddProbe(go, j, "a");
    engine::Ref<Probe> ref(p);
    // Given a component instead of an object, Destroy removes that alone, again at the end of the
    // frame.
    w.scene().Destroy(p);
    w.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(w.scene().Find("A"), go);
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        int frames;
        double frameSeconds;
        int fixedSteps;
    };
    // Steps are frames * frame seconds * scale / 0.02. Six frames of 0.01 s give 3, five of 0.02 s
    // at double scale give 10, and a scale of 0 gives none.
    const Case cases[] = {
        {1.0f, 10, 0.02, 10}, {1.0f, 6, 0.01, 3}, {2.0f, 5, 0.02, 10}, {0.5f, 8, 0.02, 4}, {0.0f, 10, 0.02, 0},
    };
    for (const auto& c : cases) {
        Journal j;
        World w(1, c.frameSeconds);
        AddProbe(w.Create("A"), j, "a");
        engine::Time::SetTimeScale(c.timeScale);
        w.Frames(c.frames);
        int fixed = static_cast<int>(std::count(j.lines.begin(), j.lines.end(), "a.FixedUpdate"));
        EXPECT_EQ(fixed, c.fixedSteps) << "time scale " << c.timeScale << ", frame " << c.frameSeconds;
    }
}

TEST(Lifecycle, ALongFrameIsCappedSoFixedStepsCannotSpiral) {
    Journal j;
    World w(1, 5.0);
    AddProbe(w.Create("A"), j, "a");
    w.Frames(1);
    int fixed = static_cast<int>(std::count(j.lines.begin(), j.lines.end(), "a.FixedUpdate"));
    // Uncapped, 5 s would take 250 steps of 0.02 s. A third of a second holds 16 whole ones.
    EXPECT_EQ(fixed, 16);  // a third of a second at most
}

namespace {

// The values index placeNames in the test below, so both must keep the same order.
enum class Place { Awake, FixedUpdate, Update, LateUpdate };

// Brings a probe to life from one of its own hooks, once: adds it, or enables one given to it.
class Summoner : public engine::Component {
public:
    Place place = Place::Update;
    Journal* journal = nullptr;
    Probe* disabled = nullptr;

    void Awake() override { At(Place::Awake); }
    void FixedUpdate() override { At(Place::FixedUpdate); }
    void Update() override { At(Place::Update); }
    void LateUpdate() override { At(Place::LateUpdate); }

private:
    // Acts only in the chosen hook and only once, as the frame hooks come round again on later
    // frames.
    void At(Place here) {
        if (here != place || done_) return;
        done_ = true;
        if (disabled) {
            disabled->SetEnabled(true);
            return;
        }
        // The journal is attached after adding, so the new probe's Awake may go unrecorded.
        auto* p = gameObject()->AddComponent<Probe>();
        p->journal = journal;
        p->label = "p";
    }
    bool done_ = false;
};

}  // namespace

TEST(Lifecycle, AComponentBroughtToLifeByAnotherStartsBeforeItsFirstUpdate) {
    // Tries the four places both with a probe added on the spot and with one that was there but
    // disabled.
    const char* placeNames[] = {"Awake", "FixedUpdate", "Update", "LateUpdate"};
    for (Place place : {Place::Awake, Place::FixedUpdate, Place::Update, Place::LateUpdate}) {
        for (bool enable : {false, true}) {
            Journal j;
            World w;
            {
                engine::Scene::Batch batch(w.scene());
                auto* go = w.Create("A");
                Probe* target = enable ? AddProbe(go, j, "p") : nullptr;
                // Done within the batch, so the probe has not been enabled before the Summoner
                // does it.
                if (target) target->SetEnabled(false);
                auto* s = go->AddComponent<Summoner>();
                s->place = place;
                s->journal = &j;
                s->disabled = target;
            }
            // Enough for a probe summoned in the first frame's LateUpdate to start and update in a
            // later frame.
            w.Frames(3);
            // Whether the waking lines are recorded depends on the case, so they are left out and
            // Start has to come first among the rest.
            Lines hooks;
            for (const auto& line : j.lines)
                if (line != "p.Awake" && line != "p.OnEnable") hooks.push_back(line);
            const std::string where = std::string(enable ? "enabled" : "added") + " from " +
                                      placeNames[static_cast<int>(place)];
            ASSERT_FALSE(hooks.empty()) << where;
            EXPECT_EQ(hooks.front(), "p.Start") << where;
            EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "p.Start"), 1) << where;
            EXPECT_NE(std::find(hooks.begin(), hooks.end(), "p.Update"), hooks.end()) << where;
        }
    }
}

TEST(Lifecycle, HooksRunInOrderOfAddingThroughDisablingDeactivatingAndDestroying) {
    Journal j;
    World w;
    std::vector<Probe*> probes;
    std::vector<engine::GameObject*> objects;
    {
        engine::Scene::Batch batch(w.scene());
        for (const char* label : {"a", "b", "c", "d", "e"}) {
            objects.push_back(w.Create(label));
            probes.push_back(AddProbe(objects.back(), j, label));
        }
    }
    // Lets the five start, so that later frames show updates of running components.
    w.Frames(1);
    probes[0]->SetEnabled(false);
    objects[1]->SetActive(false);
    w.scene().Destroy(objects[2]);
    w.Frames(1);
    // The older ones come back behind the newest in the list, and still run in order of adding.
    AddProbe(w.Create("f"), j, "f");
    w.Frames(1);
    // b comes back before a, and both after f was added, so neither the order of return nor the
    // place in a list can explain the expected order.
    objects[1]->SetActive(true);
    probes[0]->SetEnabled(true);
    j.lines.clear();
    w.Frames(1);
    Lines updates;
    for (const auto& line : j.lines)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, (Lines{"a.Update", "b.Update", "d.Update", "e.Update", "f.Update"}));
}

namespace {

// Switches another probe off and on again from its Update.
class Flicker : public engine::Component {
public:
    Probe* other = nullptr;
    void Update() override {
        other->SetEnabled(false);
        other->SetEnabled(true);
    }
};

}  // namespace

TEST(Lifecycle, AComponentThatRejoinsDuringAPassRunsFromTheNextOne) {
    Journal j;
    World w;
    auto* go = w.Create("A");
    // Added before the probe, so its Update runs first and switches the probe while the Update
    // pass is still under way.
    auto* flicker = go->AddComponent<Flicker>();
    flicker->other = AddProbe(go, j, "p");
    // Gets the probe's Start out of the way, so the frame compared below is an ordinary one.
    w.Frames(1);
    j.lines.clear();
    w.Frames(1);
    // No p.Update: having left and rejoined in the middle of that pass, the probe misses it and is
    // back for LateUpdate.
    EXPECT_EQ(j.lines, (Lines{"p.FixedUpdate", "p.OnDisable", "p.OnEnable", "p.LateUpdate"}));
}
