/*
 * Tests how a selection moves between widgets, first as plain geometry and then through real
 * input. The geometric tests call NextInDirection directly on candidates held by a Grid. The
 * others build a Column of buttons, inject keys, stick positions or mouse events, run frames so
 * that the UI handles them, and read the selection and the click counts back. Injected input takes
 * effect in the next frame and the selection is shared state of the UI, so the order of inject,
 * run and check matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Navigation.h"
#include "engine/ui/NavigationHandler.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIWorld.h"

using engine::Button;
using engine::Input;
using engine::KeyCode;
using engine::UI;
using engine::Vector2;

namespace {

// Widgets laid out on a 3 x 2 grid, centres 200 apart; NextInDirection only compares addresses.
struct Grid {
    // The candidates point into this array, so a Grid must not be copied: the copy's candidates
    // would still refer to the cells of the original.
    Button cells[6];
    std::vector<engine::NavigationCandidate> candidates;
    Grid() {
        // The remainder gives the column and the quotient the row, with rows going down from y
        // 500. Cell 4 is therefore at (300, 300).
        for (int i = 0; i < 6; ++i) candidates.push_back({&cells[i], {100.0f + 200 * (i % 3), 500.0f - 200 * (i / 3)}});
    }
    // Turns a result into a number that reads well in a failure; null or a widget from elsewhere
    // gives -1.
    int Index(const engine::Selectable* s) const {
        for (int i = 0; i < 6; ++i)
            if (s == &cells[i]) return i;
        return -1;
    }
};

// Directions use the layout's y, which grows upwards.
constexpr Vector2 kUp{0, 1};
constexpr Vector2 kDown{0, -1};
constexpr Vector2 kLeft{-1, 0};
constexpr Vector2 kRight{1, 0};

// A column of three buttons on a screen canvas (top first), counting clicks by index.
struct Column : UIWorld {
    engine::Canvas* canvas = MakeCanvas();
    std::vector<Button*> buttons;
    std::vector<int> clicks = std::vector<int>(3, 0);

    Column() {
        const char* names[] = {"Top", "Middle", "Bottom"};
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(MakeButton(canvas, names[i], At({100, 500.0f - 150 * i}, {200, 50})));
            // The listener keeps a pointer to this object and its own copy of the index, so a
            // Column has to stay where it was constructed.
            buttons.back()->onClick.AddListener([this, i] { ++clicks[i]; });
        }
        Frames(1);
    }

    // Holds the key for one frame and releases it for another. The release frame is what makes two
    // calls in a row count as two presses instead of one long hold.
    void Press(KeyCode key) {
        Input::InjectKey(key, true);
        Frames(1);
        Input::InjectKey(key, false);
        Frames(1);
    }
    int Selected() const {
        for (int i = 0; i < 3; ++i)
            if (UI::selected() == buttons[i]) return i;
        return -1;
    }
};

}  // namespace

TEST(UINavigation, StepsGoToTheNearestWidgetThatWayAndRoundAtTheEdges) {
    struct Case {
        int from;
        Vector2 direction;
        int to;
    };
    // 0 1 2
    // 3 4 5
    const Case cases[] = {
        {0, kRight, 1}, {1, kRight, 2}, {4, kUp, 1},   {1, kDown, 4}, {5, kLeft, 4},
        {2, kRight, 0},  // round to the far end of the row
        {0, kLeft, 2},   {3, kDown, 0}, {1, kUp, 4},   {5, kDown, 2},
    };
    Grid grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " (" << c.direction.x << ", " << c.direction.y << ")");
        EXPECT_EQ(grid.Index(engine::NextInDirection(grid.candidates, &grid.cells[c.from], c.direction)), c.to);
    }
}

TEST(UINavigation, AStepOffLineOrFromNothing) {
    Grid grid;
    // A single column: sideways there is nothing either way, and the step goes nowhere.
    std::vector<engine::NavigationCandidate> column = {grid.candidates[0], grid.candidates[3]};
    EXPECT_EQ(engine::NextInDirection(column, &grid.cells[0], kRight), nullptr);
    EXPECT_EQ(engine::NextInDirection(column, &grid.cells[3], kLeft), nullptr);
    // Nothing selected, or a selection not on the screen: the top left widget.
    EXPECT_EQ(engine::NextInDirection(grid.candidates, nullptr, kDown), &grid.cells[0]);
    Button elsewhere;
    EXPECT_EQ(engine::NextInDirection(grid.candidates, &elsewhere, kUp), &grid.cells[0]);
    // A near widget a little off line wins over a far one in line.
    std::vector<engine::NavigationCandidate> staggered = {
        {&grid.cells[0], {0, 0}}, {&grid.cells[1], {0, -400}}, {&grid.cells[2], {40, -100}}};
    // Cell 2 is 100 down and 40 aside, cell 1 exactly below but 400 away, so distance outweighs
    // the small sideways error.
    EXPECT_EQ(engine::NextInDirection(staggered, &grid.cells[0], kDown), &grid.cells[2]);
}

TEST(UINavigation, KeysAndPadMoveTheSelectionAndClickIt) {
    Column menu;
    // Nothing selected: keys and pad leave the widgets alone.
    menu.Press(KeyCode::DownArrow);
    menu.Press(KeyCode::Return);
    EXPECT_EQ(UI::selected(), nullptr);
    EXPECT_EQ(menu.clicks, (std::vector<int>{0, 0, 0}));

    // Navigation needs a starting point, which the test sets by hand because keys alone do not
    // select anything.
    UI::SetSelected(menu.buttons[0]);
    menu.Press(KeyCode::DownArrow);
    EXPECT_EQ(menu.Selected(), 1);
    menu.Press(KeyCode::JoystickButton11);  // d-pad down
    EXPECT_EQ(menu.Selected(), 2);
    menu.Press(KeyCode::JoystickButton11);
    EXPECT_EQ(menu.Selected(), 0) << "round from the bottom to the top";
    menu.Press(KeyCode::JoystickButton10);  // d-pad up
    EXPECT_EQ(menu.Selected(), 2);
    menu.Press(KeyCode::JoystickButton0);  // pad A
    menu.Press(KeyCode::Return);
    menu.Press(KeyCode::KeypadEnter);
    // The pad button, Return and the keypad's Enter each click the selected widget once, and the
    // other two buttons stay untouched.
    EXPECT_EQ(menu.clicks, (std::vector<int>{0, 0, 3}));

    // A widget that cannot be used is stepped over.
    menu.buttons[1]->interactable = false;
    menu.Press(KeyCode::UpArrow);
    // The step up from the bottom passes over the disabled middle button and lands on the top one.
    EXPECT_EQ(menu.Selected(), 0);
}

TEST(UINavigation, TheStickStepsOnceThenRepeatsWhileHeld) {
    Column menu;
    UI::SetSelected(menu.buttons[0]);
    Input::InjectControllerAxis(engine::kLeftStickY, 0.9f);  // pads count down as positive
    // The first step comes at once, in the frame that sees the stick pushed over.
    menu.Frames(1);
    EXPECT_EQ(menu.Selected(), 1);
    menu.Advance(engine::NavigationInput::kFirstRepeat * 0.8f);
    EXPECT_EQ(menu.Selected(), 1) << "held, but not yet long enough to repeat";
    // Together with the earlier wait this makes 1.2 times the first delay, enough for one repeat
    // but no more.
    menu.Advance(engine::NavigationInput::kFirstRepeat * 0.4f);
    EXPECT_EQ(menu.Selected(), 2);
    Input::InjectControllerAxis(engine::kLeftStickY, 0.2f);  // back inside the dead middle
    // The centred stick needs a frame of its own, so that the hold ends before the opposite push
    // begins as a new step.
    menu.Frames(1);
    Input::InjectControllerAxis(engine::kLeftStickY, -0.8f);
    menu.Frames(1);
    EXPECT_EQ(menu.Selected(), 1);
}

TEST(UINavigation, ABlockerStopsKeysUntilItLetsGoOrDies) {
    Column menu;
    UI::SetSelected(menu.buttons[0]);
    auto* blocker = menu.Create("Blocker")->AddComponent<engine::Toggle>();
    UI::BlockNavigation(blocker);
    // Both a step and a click are tried, since a blocker has to hold back the two alike.
    menu.Press(KeyCode::DownArrow);
    menu.Press(KeyCode::JoystickButton0);
    EXPECT_EQ(menu.Selected(), 0);
    EXPECT_EQ(menu.clicks[0], 0);
    UI::UnblockNavigation(blocker);
    menu.Press(KeyCode::DownArrow);
    EXPECT_EQ(menu.Selected(), 1);

    UI::BlockNavigation(blocker);
    // The block is not lifted by a call this time: switching the blocker's object off must be
    // enough, or a closed widget could lock the keys for good.
    blocker->gameObject()->SetActive(false);
    menu.Press(KeyCode::DownArrow);
    EXPECT_EQ(menu.Selected(), 2) << "a blocker switched off blocks nothing";
}

TEST(UINavigation, AHandlerAboveTheSelectionTakesTheStepFirst) {
    struct Skipper : engine::NavigationHandler {
        Button* target = nullptr;
        bool OnNavigate(engine::Selectable&, Vector2 direction) override {
            // Steps up and sideways are declined by returning false, which passes them on to the
            // ordinary search. Returning true ends the step, so the handler has to set the
            // selection itself first.
            if (direction.y >= 0) return false;
            UI::SetSelected(target);
            return true;
        }
    };
    Column menu;
    // The handler sits on the canvas, an ancestor of the buttons, so it is found from whichever of
    // them is selected.
    auto* skipper = menu.canvas->gameObject()->AddComponent<Skipper>();
    skipper->target = menu.buttons[2];
    UI::SetSelected(menu.buttons[0]);
    menu.Press(KeyCode::DownArrow);
    // The ordinary step down from the top would give 1, so 2 proves that the handler decided.
    EXPECT_EQ(menu.Selected(), 2);
    menu.Press(KeyCode::UpArrow);
    EXPECT_EQ(menu.Selected(), 1) << "a step the handler declines is the screen's";
}

TEST(UINavigation, TheSelectedWidgetWearsAFrameAndAClickSelects) {
    Column menu;
    menu.Frames(1);
    // Counted while nothing is selected, as the baseline for the frame's extra vertices.
    const int plain = UI::lastVertexCount();
    UI::SetSelected(menu.buttons[1]);
    menu.Frames(1);
    EXPECT_EQ(UI::lastVertexCount(), plain + 16) << "four strips of four corners";
    menu.buttons[1]->gameObject()->SetActive(false);
    menu.Frames(1);
    // Both the button's own vertices and its frame must go, which puts the count below the
    // baseline and not just back at it.
    EXPECT_LT(UI::lastVertexCount(), plain) << "no frame for a widget gone from the screen";

    Input::InjectMousePosition({200, 225});  // the bottom button
    Input::InjectMouseButton(0, true);
    // Press and release fall in separate frames, so the UI sees both halves of the click.
    menu.Frames(1);
    Input::InjectMouseButton(0, false);
    menu.Frames(1);
    EXPECT_EQ(menu.Selected(), 2);
}
