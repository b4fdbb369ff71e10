// The lock-picking minigame: presses against the pointer's sweep, pins, the camera shake after a
// miss, the breaking of a lockpick, and the closing of the panel.
#include "game/board/TrigGreen.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/board/Board.h"

namespace game {

namespace {

constexpr const char* kMainCameraTag = "MainCamera";
constexpr const char* kActionButton = "Action";
constexpr const char* kPinsParameter = "State";

// The engine's main camera: the first active object tagged "MainCamera". The lock panel's own
// camera carries the tag, and the level camera is switched off while the panel is open.
engine::Object* MainCamera(engine::World& world) {
  const std::vector<engine::Object*> tagged = world.FindAllWithTag(kMainCameraTag);
  return tagged.empty() ? nullptr : tagged.front();
}

engine::Animator* AnimatorOn(const engine::Ref<engine::Object>& object) {
  return object ? object->GetComponent<engine::Animator>() : nullptr;
}

void SetActiveAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
  for (const engine::Ref<engine::Object>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void TrigGreen::OnCreate() {
  testBool = false;
  // Made here so that presses are read from the first frame the panel shows.
  GetWorld().Module<engine::Input>();
}

void TrigGreen::OnEnable() {
  UIEnableLock();
  T = T2 = T3 = T4 = 0;
  engine::Log::Info("STARTTTT ");
  cameraShake = false;
  showTexture = false;
  cAnim = AnimatorOn(gLock);
  bAnim = AnimatorOn(gPointer);
  updBool = false;
  SetPointerSpeed(PointerSpeed);
  // The pointer starts in the green zone and counts as inside until it first leaves it.
  hasEntered = true;
  lockPickers = myBoard ? myBoard->lockPicksCount : 0;
}

void TrigGreen::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (IsPointer(contact.other)) hasEntered = true;
}

void TrigGreen::OnTriggerExit(const engine::TriggerContact& contact) {
  if (IsPointer(contact.other)) hasEntered = false;
}

bool TrigGreen::IsPointer(const engine::Object* body) const {
  if (!gPointer) return true;
  for (const engine::Object* object = body; object != nullptr; object = object->Parent()) {
    if (object == gPointer.Get()) return true;
  }
  return false;
}

void TrigGreen::updmyBool() {
  if (myBoard && myBoard->lockPicksCount >= 1) updBool = true;
}

void TrigGreen::SwapMode() {
  if (!myBoard) return;
  myBoard->inputEnabled();
  if (isSecondDoor)
    myBoard->openQTEDoorTwo();
  else
    myBoard->openQTEDoor();
}

void TrigGreen::OnUpdate() {
  const float deltaTime = GetTime().DeltaTime();
  // A press while the game is paused (frame duration 0) is ignored.
  if (WasPressed() && deltaTime != 0) updBool = true;
  engine::Object* mainCamera = MainCamera(GetWorld());
  if (updBool) HandlePress(mainCamera);
  if (stopBall) HoldPointer(deltaTime);
  if (cameraShake) ShakeCamera(mainCamera, deltaTime);
  if (showTexture) BreakLockpick(deltaTime);
}

bool TrigGreen::WasPressed() {
  const engine::Input& input = GetWorld().Module<engine::Input>();
  // The pointer follows the primary finger too, so a tap presses like a click.
  return input.GetButtonDown(kActionButton) || input.GetPointerButtonDown();
}

void TrigGreen::HandlePress(engine::Object* mainCamera) {
  // The rest position is taken only while the camera is still: taken from a shaken camera, it
  // would let the camera wander off a little further with every frame of the shake.
  if (mainCamera != nullptr && !cameraShake) camPos = mainCamera->GetTransform().Position();
  stopBall = true;
  if (!hasEntered) {
    cameraShake = true;
    showTexture = true;
    SetPins(0);
    return;
  }
  // While the pointer is held after a hit, the press is already counted.
  if (PointerPlaybackSpeed() != PointerSpeed) return;
  PlaySound(kPinSound);
  PlaySound(kPinSoundTwo);
  SetPins(animState + 1);
  blockPress = true;
  if (animState < kPinsToOpen) return;
  PlaySound(kOpenSound);
  engine::Log::Info("Открыта?");
  SwapMode();
  SetPins(0);
  // Whichever door this panel opens, the first lock panel is done with as well.
  if (myBoard) myBoard->isQTEEnabled = false;
  ScheduleCall([this] { Switcher(); });
}

void TrigGreen::HoldPointer(float deltaTime) {
  T2 += deltaTime;
  SetPointerSpeed(0);
  if (T2 < blockTime) return;
  SetPointerSpeed(PointerSpeed);
  stopBall = false;
  updBool = false;
  T2 = 0;
}

void TrigGreen::ShakeCamera(engine::Object* mainCamera, float deltaTime) {
  T3 += deltaTime;
  if (mainCamera != nullptr) {
    const engine::Vector3 jolt = GetWorld().GetRandom().OnUnitSphere() * (shakeMlt / 10.0f);
    mainCamera->GetTransform().SetPosition(camPos + jolt);
  }
  if (T3 < cameraShakeTime) return;
  PlaySound(kMissSound);
  T3 = 0;
  cameraShake = false;
  if (mainCamera != nullptr) mainCamera->GetTransform().SetPosition(camPos);
  updBool = false;
}

void TrigGreen::BreakLockpick(float deltaTime) {
  T4 += deltaTime;
  if (T4 >= textureStartTime && lockPick) lockPick->SetActive(false);
  if (T4 < textureEndTime) return;
  if (myBoard) --myBoard->lockPicksCount;
  if (lockPick) lockPick->SetActive(true);
  T4 = 0;
  showTexture = false;
  // With the last lockpick gone the panel closes and the door stays shut.
  if (!myBoard || myBoard->lockPicksCount <= 0) ScheduleCall([this] { Switcher(); });
}

void TrigGreen::Switcher() {
  UIDisableLock();
  engine::Log::Info("А все, уходи");
  if (myBoard) ++myBoard->statsAttemptsQTE;
  if (cameraScene) cameraScene->SetActive(true);
  updBool = false;
  if (myBoard) myBoard->inputEnabled();
  engine::Object* root = GetObject().Parent();
  (root != nullptr ? *root : GetObject()).SetActive(false);
}

void TrigGreen::UIEnableLock() {
  SetActiveAll(UILock, true);
  SetActiveAll(UIMain, false);
}

void TrigGreen::UIDisableLock() {
  SetActiveAll(UILock, false);
  SetActiveAll(UIMain, true);
}

void TrigGreen::SetPins(int pins) {
  animState = pins;
  if (cAnim) cAnim->SetInteger(kPinsParameter, pins);
}

void TrigGreen::SetPointerSpeed(float speed) {
  if (bAnim) bAnim->speed = speed;
}

float TrigGreen::PointerPlaybackSpeed() const { return bAnim ? bAnim->speed : PointerSpeed; }

void TrigGreen::PlaySound(int index) {
  if (!lockAudioSource) return;
  const bool present = index >= 0 && index < static_cast<int>(lockSounds.size());
  lockAudioSource->PlayOneShot(present ? lockSounds[index] : engine::AssetRef<engine::AudioClipAsset>{});
}

}  // namespace game
