// The chapters two to five of the level selection and the story windows: a chapter's buttons
// become usable and its locks go once its unlock marker is stored, which happens the first time
// the menu finds the previous chapter's last level won.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

class Window;

class UnlockChapter : public engine::Component {
 public:
  // Opens the chapters whose unlock key holds the open marker, two to five in that order.
  void CheckChapter();
  // Makes every button usable and hides every object.
  void OpenChapterThings(const std::vector<engine::Ref<engine::Button>>& buttons,
                         const std::vector<engine::Ref<engine::Object>>& otherObjects);
  // Store the chapter's unlock marker; the menu shows it the next time this becomes active.
  void OpenChapterTwo();
  void OpenChapterThree();
  void OpenChapterFour();
  void OpenChapterFive();
  // Stores the unlock marker of every chapter whose previous chapter's last level is won.
  void OpenEarnedChapters();
  // Choose the story window to open, then open it; the first story read earns a bonus hint.
  void SetStoryIndex(int index);
  void OpenStoryIndex();

 protected:
  void OnEnable() override;

 public:
  // Fields, in declared order.
  std::string chapterTwo;  // scene-set: the keys whose open marker unlocks chapters two to five
  std::string chapterThree;
  std::string chapterFour;
  std::string chapterFive;
  std::vector<engine::Ref<engine::Button>> chapterTwoLocks;  // scene-set
  std::vector<engine::Ref<engine::Button>> chapterThreeLocks;
  std::vector<engine::Ref<engine::Button>> chapterFourLocks;
  std::vector<engine::Ref<engine::Button>> chapterFiveLocks;
  std::vector<engine::Ref<engine::Object>> blockTwoFiles;  // scene-set
  std::vector<engine::Ref<engine::Object>> blockThreeFiles;
  std::vector<engine::Ref<engine::Object>> blockFourFiles;
  std::vector<engine::Ref<engine::Object>> blockFiveFiles;
  std::vector<engine::Ref<Window>> windowStroies;  // scene-set: the story windows, by index
  int windowIndex = 0;
};

}  // namespace game
