// The lock-picking minigame on a lock panel: a pointer sweeps across the lock and each press of
// the action button while it is inside the green zone sets a pin; four pins open the lock door.
// A miss shakes the camera, drops the pins and breaks a lockpick. Sits on the green zone, a
// trigger volume the pointer enters and leaves; its parent object is the panel's root.
#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Object;
}  // namespace engine

namespace game {

class Board;
class DoorTrigger;

class TrigGreen : public engine::Component {
 public:
  // Pins that open the lock.
  static constexpr int kPinsToOpen = 4;

  // The panel's on-screen press: handled when the board holds at least one lockpick.
  void updmyBool();
  // Gives the agent its input back and opens this panel's lock door.
  void SwapMode();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
  void OnTriggerExit(const engine::TriggerContact& contact) override;

 private:
  // The sounds of lockSounds by index.
  static constexpr int kMissSound = 0;
  static constexpr int kPinSound = 1;
  static constexpr int kPinSoundTwo = 2;
  static constexpr int kOpenSound = 3;

  // Whether the player pressed this frame: the action button, a click or a tap.
  bool WasPressed();
  void HandlePress(engine::Object* mainCamera);
  void HoldPointer(float deltaTime);
  void ShakeCamera(engine::Object* mainCamera, float deltaTime);
  void BreakLockpick(float deltaTime);
  // Closes the panel, whether the lock opened or the last lockpick broke.
  void Switcher();
  void UIEnableLock();
  void UIDisableLock();
  void SetPins(int pins);
  void SetPointerSpeed(float speed);
  float PointerPlaybackSpeed() const;
  void PlaySound(int index);
  bool IsPointer(const engine::Object* body) const;

  // Fields, in declared order.
 public:
  engine::Ref<engine::Animator> cAnim;  // the lock's controller: integer "State" = pins set
  engine::Ref<engine::Animator> bAnim;  // the pointer's controller: its speed runs or holds the sweep
  // 0 miss, 1 and 2 a pin set (played together), 3 lock open.
  std::vector<engine::AssetRef<engine::AudioClipAsset>> lockSounds;
  engine::Ref<engine::AudioSource> lockAudioSource;
  engine::Vector3 camPos;  // the main camera's rest position during a press
  engine::Ref<engine::Object> gPointer;
  engine::Ref<engine::Object> gLock;
  engine::Ref<engine::Object> gLockpick;              // kept for the level data
  engine::Ref<engine::Object> gCam;                   // kept for the level data
  engine::Ref<engine::Object> mPlayer;                // kept for the level data
  engine::Ref<engine::Object> lockPick;               // the lockpick model, hidden while it breaks
  engine::Ref<::game::DoorTrigger> DoorTrigger;       // kept for the level data
  engine::Ref<engine::Image> uiTextureLockpickBroke;  // kept for the level data
  engine::Ref<engine::Image> uiTextureLockPin;        // kept for the level data
  float blockTime = 0.5f;                             // seconds the pointer is held after a press
  float cameraShakeTime = 0.5f;                       // seconds of shaking after a miss
  float textureStartTime = 0.25f;                     // seconds after a miss until the lockpick model hides
  float textureEndTime = 1.0f;                        // seconds after a miss until the lockpick is used up
  float shakeMlt = 1.0f;                              // shake amplitude, in tenths of a world unit
  float PointerSpeed = 1.0f;                          // playback speed of the pointer's sweep
  float T = 0;
  float T2 = 0;             // seconds the pointer has been held
  float T3 = 0;             // seconds the camera has been shaking
  float T4 = 0;             // seconds since the lockpick started to break
  bool hasEntered = false;  // the pointer is inside the green zone
  bool blockPress = false;
  bool stopBall = false;     // the pointer is held
  bool cameraShake = false;  // the camera is shaking
  bool showTexture = false;  // a lockpick is breaking
  int animState = 0;         // pins set so far
  int lockPickers = 0;
  bool updBool = false;  // a press is being handled
  bool testBool = false;
  engine::Ref<engine::Object> cameraScene;  // the level's camera set-up, shown again on closing
  engine::Ref<engine::Object> cameraLock;   // kept for the level data
  engine::Ref<Board> myBoard;
  std::vector<engine::Ref<engine::Object>> UIMain;  // the level's HUD, hidden while the panel is open
  std::vector<engine::Ref<engine::Object>> UILock;  // the panel's HUD
  bool isSecondDoor = false;                        // this panel opens the second lock door
};

}  // namespace game
