// An illustrated panel whose background picture and text groups change behind a quick cover:
// its buttons pick a picture, the cover fades in over about 0.3 seconds, the picture and texts
// are swapped behind it, and it fades out again.
#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
}  // namespace engine

namespace game {

class SwitchImages : public engine::Component {
 public:
  // Seconds a cover takes to fade fully in or out, and the wait before the swap.
  static constexpr float kFadeSeconds = 0.3f;
  // An alpha this close to 1 counts as covered.
  static constexpr float kCovered = 0.999f;
  // The index at creation: none of the pictures, so the first change always runs.
  static constexpr int kNoPicture = 10;

  // The panel's buttons: pictures 0 to 8, and the last picture (the main one).
  void ChangeBackground1() { ChangeBackground(0); }
  void ChangeBackground2() { ChangeBackground(1); }
  void ChangeBackground3() { ChangeBackground(2); }
  void ChangeBackground4() { ChangeBackground(3); }
  void ChangeBackground5() { ChangeBackground(4); }
  void ChangeBackground6() { ChangeBackground(5); }
  void ChangeBackground7() { ChangeBackground(6); }
  void ChangeBackground8() { ChangeBackground(7); }
  void ChangeBackground9() { ChangeBackground(8); }
  void ChangeBackgroundMain();
  // Makes the image the background that later changes replace.
  void SetImageOne(engine::Image* myImage);
  // Shows the text group of picture 0 to 4 (myTexts1 to myTexts5); other indices show none.
  void SetText(int index);
  void ActiveAll(const std::vector<engine::Ref<engine::Object>>& textArray);
  // Hides every text group.
  void FalseActiveAll();
  // Starts covering the groups, stopping any uncovering at its next step.
  void FadeIn(const std::vector<engine::Ref<engine::CanvasGroup>>& groups);
  // Starts uncovering the groups, stopping any covering at its next step.
  void FadeOut(const std::vector<engine::Ref<engine::CanvasGroup>>& groups);

  int Index() const { return myIndex; }

 protected:
  void OnFirstEnable() override;

 private:
  void ChangeBackground(int index) { StartRoutine(DoChangeBG(index)); }
  engine::Routine DoChangeBG(int index);
  engine::Routine FadeInRoutine(engine::Ref<engine::CanvasGroup> group);
  engine::Routine FadeOutRoutine(engine::Ref<engine::CanvasGroup> group);
  std::vector<engine::Ref<engine::CanvasGroup>> Layers() const;

 public:
  // Fields, in declared order.
  engine::Event firstEvent;                      // optional: raised when the panel starts
  engine::Ref<engine::CanvasGroup> myFadeInOut;  // the cover over the background
  engine::Ref<engine::Image> myBackground;
  bool haltOut = false;
  bool haltIn = false;
  int myIndex = kNoPicture;
  std::vector<engine::AssetRef<engine::MaterialAsset>> myImages;  // the last is the main picture
  engine::Ref<engine::CanvasGroup> myText;                        // the cover over the texts
  std::vector<engine::Ref<engine::Object>> myTexts1;
  std::vector<engine::Ref<engine::Object>> myTexts2;
  std::vector<engine::Ref<engine::Object>> myTexts3;
  std::vector<engine::Ref<engine::Object>> myTexts4;
  std::vector<engine::Ref<engine::Object>> myTexts5;
};

}  // namespace game
