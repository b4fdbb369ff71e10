// Keyboard and gamepad navigation: the selection moves to the nearest widget in the pressed
// direction, one move per press; submit presses the selected widget; a lost selection comes back.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

using engine::Button;
using engine::Key;

class NavigationTest : public UiTest {
 protected:
  // A grid of three columns and three rows named "c<column>r<row>", row 0 at the bottom, 150 px
  // apart sideways and 100 px apart upwards.
  NavigationTest() {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const std::string name = "c" + std::to_string(column) + "r" + std::to_string(row);
        grid[column][row] = &AddButton(name, nullptr, {100.0f + 150 * column, 100.0f + 100 * row});
      }
    }
    Frame();
  }

  std::string Selected() const {
    engine::Object* selected = eventSystem->CurrentSelectedGameObject();
    return selected ? selected->Name() : "none";
  }
  // Presses each direction in turn ('L', 'R', 'U', 'D') and notes where the selection went.
  std::vector<std::string> Walk(const std::string& moves) {
    std::vector<std::string> visited;
    for (char move : moves) {
      PressKey(move == 'L' ? Key::Left : move == 'R' ? Key::Right : move == 'U' ? Key::Up : Key::Down);
      visited.push_back(Selected());
    }
    return visited;
  }

  Button* grid[3][3] = {};
};

TEST_F(NavigationTest, ArrowsWalkTheGridToTheNearestNeighbourAndStopAtTheEdges) {
  eventSystem->SetSelectedGameObject(&grid[1][1]->GetObject());
  EXPECT_EQ(Walk("RDLLLUUUR"), (std::vector<std::string>{"c2r1", "c2r0", "c1r0", "c0r0", "c0r0", "c0r1",
                                                         "c0r2", "c0r2", "c1r2"}));
  EXPECT_TRUE(grid[1][2]->IsSelected());
  EXPECT_FALSE(grid[0][2]->IsSelected());
}

TEST_F(NavigationTest, HoldingADirectionMovesOnce) {
  eventSystem->SetSelectedGameObject(&grid[0][1]->GetObject());
  input->QueueKey(Key::Right, true);
  for (int frame = 0; frame < 30; ++frame) Frame();
  EXPECT_EQ(Selected(), "c1r1");
  input->QueueKey(Key::Right, false);
  Frame();
  input->QueueGamepadAxis(engine::GamepadAxis::LeftX, 0.8f);  // a stick pushed most of the way
  for (int frame = 0; frame < 30; ++frame) Frame();
  EXPECT_EQ(Selected(), "c2r1");
}

TEST_F(NavigationTest, LockedWidgetsAreSteppedOver) {
  // With only the middle button locked, the nearer diagonal neighbour wins.
  grid[1][1]->interactable = false;
  eventSystem->SetSelectedGameObject(&grid[0][1]->GetObject());
  EXPECT_EQ(Walk("R"), (std::vector<std::string>{"c1r0"}));
  // With the whole middle column locked, or left out of navigation, the move goes straight across.
  for (Button* button : grid[1]) button->interactable = false;
  eventSystem->SetSelectedGameObject(&grid[0][1]->GetObject());
  EXPECT_EQ(Walk("R"), (std::vector<std::string>{"c2r1"}));
  for (Button* button : grid[1]) {
    button->interactable = true;
    button->navigation = engine::NavigationMode::None;
  }
  EXPECT_EQ(Walk("L"), (std::vector<std::string>{"c0r1"}));
}

TEST_F(NavigationTest, SubmitPressesTheSelectedButtonOrFlipsTheSelectedToggle) {
  eventSystem->SetSelectedGameObject(&grid[2][0]->GetObject());
  PressKey(Key::Enter);
  EXPECT_EQ(clicks, (std::vector<std::string>{"c2r0"}));
  grid[2][0]->interactable = false;
  PressKey(Key::Enter);
  EXPECT_EQ(clicks.size(), 1u);
  auto* toggle = AddRect("Toggle", nullptr, {600, 500}, {40, 40}).GetObject().AddComponent<engine::Toggle>();
  toggle->Select();
  PressKey(Key::Enter);
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(NavigationTest, LostSelectionComesBackWithTheFirstPress) {
  eventSystem->SetFirstSelectedGameObject(&grid[0][0]->GetObject());
  // Nothing selected yet: the first press selects the first selected widget instead of moving.
  EXPECT_EQ(Walk("RR"), (std::vector<std::string>{"c0r0", "c1r0"}));
  Click({700, 550});  // empty space
  EXPECT_EQ(Selected(), "none");
  EXPECT_EQ(Walk("U"), (std::vector<std::string>{"c1r0"}));
}

TEST_F(NavigationTest, EventSystemStartsOnItsFirstSelectedObject) {
  engine::Object& object = world.CreateObject("MenuEventSystem");
  object.SetActive(false);
  auto* menuEvents = object.AddComponent<engine::EventSystem>();
  menuEvents->firstSelected = &grid[2][2]->GetObject();
  object.SetActive(true);
  EXPECT_EQ(menuEvents->CurrentSelectedGameObject(), &grid[2][2]->GetObject());
  EXPECT_TRUE(grid[2][2]->IsSelected());
}

TEST_F(NavigationTest, UpdateModulesTreatsADirectionHeldSinceBeforeAsPressed) {
  eventSystem->SetSelectedGameObject(&grid[0][0]->GetObject());
  input->QueueKey(Key::Up, true);
  Frame();
  EXPECT_EQ(Selected(), "c0r1");
  // A panel opens while the key is still down and selects its own button.
  eventSystem->SetSelectedGameObject(&grid[1][1]->GetObject());
  eventSystem->UpdateModules();
  Frame();
  Frame();
  EXPECT_EQ(Selected(), "c1r1");
  input->QueueKey(Key::Up, false);
  Frame();
  EXPECT_EQ(Walk("U"), (std::vector<std::string>{"c1r2"}));
}

}  // namespace
}  // namespace uitest
