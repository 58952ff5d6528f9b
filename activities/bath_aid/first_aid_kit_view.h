// The first-aid activity (level 5): a hurt cub is looked after in three chains that follow one another. The
// tipped-over bin is tidied (three bits of litter into it), a kit brings the treatment tools one by one
// (thermometer, eye drops, tissue, cotton, cream), and two bandage strips, a spray and a cookie finish the job.
// One class in several files, one for each phase: set-up, touch routing, bin, treatment, rubbing, finish.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/activity_frame.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"

namespace sv {
class ParticleSystem;
class ProgressTimer;
class SkeletonNode;
}  // namespace sv

class first_aid_kit_view : public sv::Layer {
 public:
  static std::unique_ptr<sv::Scene> createScene();
  bool init() override;

  // What each chain waits for; the numbers are those that the hints and the tests speak of.
  enum class BinStage { kTipped = 0, kPicking = 1, kHolding = 2, kFalling = 3, kGone = 4 };
  enum class TreatStep {
    kKit = 0,
    kThermometerThumb = 1,
    kThermometerInHand = 2,
    kDropperThumb = 3,
    kDropperInHand = 4,
    kDropsFalling = 5,
    kTissueThumb = 6,
    kTissueInHand = 7,
    kCottonThumb = 8,
    kCottonInHand = 9,
    kCapOff = 10,
    kFirstDabThumb = 11,
    kFirstDabInHand = 12,
    kSecondDabThumb = 13,
    kSecondDabInHand = 14,
    kCapOn = 15,
    kDone = 16,
    kNotStarted = 50,
  };
  enum class FinishStep {
    kStripThumb = 0,
    kStripInHand = 1,
    kStripSettling = 2,
    kSprayThumb = 3,
    kSprayInHand = 4,
    kCookieThumb = 5,
    kCookieInHand = 6,
    kDone = 7,
    kNotStarted = 50,
  };
  // A litter item's or bandage strip's opacity is its state.
  static constexpr std::uint8_t kWaiting = 255, kInHand = 254, kUsed = 253;

  // Scheduled once on the scene; scheduling one that is pending restarts its wait.
  void touch_manage(float);
  void callhandpointer(float);
  void table_object_scalling(float);
  void appreciate_sound(float);
  void dustbin_go(float);
  void end_particle(float);

  bool onTouchBegan(const sv::Touch& touch);
  void onTouchMoved(const sv::Touch& touch);
  void onTouchEnded(const sv::Touch& touch);

  // --- The scene's nodes (the scene graph owns them) and its state; the players of the tests read them.
  sv::ActivityFrame frame;
  sv::SkeletonNode* patient = nullptr;
  sv::Sprite *leftEyeMark = nullptr, *rightEyeMark = nullptr;
  sv::Sprite* bigWound = nullptr;
  sv::Sprite* bigWoundRing = nullptr;
  std::array<sv::Sprite*, 2> smallWounds{}, smallWoundRings{};
  std::array<sv::Sprite*, 5> dirtSpots{}, spotRings{};
  sv::Sprite *tippedBin = nullptr, *binBack = nullptr, *binTop = nullptr;
  std::array<sv::Sprite*, 3> litter{};
  sv::Sprite* kitBox = nullptr;
  sv::Sprite* tipProbe = nullptr;
  sv::Sprite *thermometerPanel = nullptr, *foreheadLight = nullptr, *thermometer = nullptr,
             *thermometerReading = nullptr;
  sv::Sprite *dropperPanel = nullptr, *dropper = nullptr, *leftDrop = nullptr, *rightDrop = nullptr;
  sv::Sprite *tissuePanel = nullptr, *tissue = nullptr;
  sv::Sprite *cottonPanel = nullptr, *cottonClean = nullptr, *cottonUsed = nullptr;
  sv::Sprite *creamBottle = nullptr, *creamCap = nullptr;
  std::array<sv::Sprite*, 2> creamDabs{};
  sv::Sprite* bandagePanel = nullptr;
  std::array<sv::Sprite*, 2> bandageStrips{};
  sv::Sprite *sprayThumb = nullptr, *sprayRing = nullptr, *sprayCan = nullptr;
  sv::ParticleSystem* crumbs = nullptr;
  sv::Sprite* cookie = nullptr;
  sv::Sprite* progressFrame = nullptr;
  sv::ProgressTimer* progressBar = nullptr;
  sv::Sprite* hintPointer = nullptr;
  sv::ParticleSystem* binPuff = nullptr;
  sv::ParticleSystem* sprayMist = nullptr;

  BinStage binStage = BinStage::kTipped;
  TreatStep treatStep = TreatStep::kNotStarted;
  FinishStep finishStep = FinishStep::kNotStarted;
  int touchLock = 1;
  int heldLitter = 0;  // 1-based; 0 with nothing in hand
  int binnedCount = 0;
  int eyesTreated = 0;
  int spotsCleaned = 0;
  int stripsTaken = 0;
  int stripsPlaced = 0;
  // The dirt and the big wound that still show, 1 to 0; the skeleton's slots show them.
  std::array<float, 5> dirtLeft{1, 1, 1, 1, 1};
  float woundLeft = 1;
  sv::Vec2 touchPoint, hintFrom, hintTo;
  sv::audio::SoundId beepLoopId = 0, tissueLoopId = 0, cottonLoopId = 0, sprayLoopId = 0, chewLoopId = 0;

 private:
  // Set-up.
  void buildScene();
  void buildTopBar();
  void startOpening();

  // Devices that every step shares.
  void hideHint();
  void hintAt(sv::Vec2 from, sv::Vec2 to, float wait);
  void pointAt(sv::Vec2 at, float left, float showAfter);
  // A lock holds until the step that locks schedules its own unlock: one still pending from the move before, which a
  // touch while the pointer shows can overtake, is dropped.
  void lock();
  void unlockAt(float wait);
  void later(float wait, std::function<void()> fn);
  void panelIn(sv::Node* thumb, float wait, float size = 1);
  void panelOut(sv::Node* thumb, float wait);
  static void sendHome(sv::Node* tool, sv::Vec2 home);
  void successFlash(sv::Vec2 at);
  void praiseAt(float wait);
  void wobbleBin();
  void setSlotAlpha(const std::string& slot, float alpha);
  bool hits(const sv::Node* node) const;
  static bool overlap(const sv::Node* a, const sv::Node* b);
  void placeProbe(sv::Vec2 offset);

  // Bin tidy.
  bool tapBin();
  bool pickLitter();
  void dragLitter();
  void landLitter(sv::Sprite* item);
  void releaseLitter();

  // Kit, thermometer and eye drops.
  bool tapKit();
  bool tapThermometer();
  void dragThermometer();
  void takeTemperature();
  void releaseThermometer();
  bool tapDropper();
  void dragDropper();
  void dropIntoEye(bool left);
  void closeEyeDrops();
  void releaseDropper();

  // Tissue, cotton and cream.
  bool tapTissue();
  void dragTissue();
  void closeTissue();
  void releaseTissue();
  bool tapCotton();
  void dragCotton();
  void cleanWound();
  void releaseCotton();
  bool tapCapOff();
  bool tapDab(int k);
  void dragDab(int k);
  void creamWound(int k);
  void releaseDab(int k);
  bool tapCapOn();

  // Bandages, spray, cookie.
  bool tapBandages();
  void dragStrip();
  void placeStrip(int k);
  void closeBandages();
  void releaseStrip();
  bool tapSpray();
  void dragSpray();
  void sprayWound();
  void releaseSpray();
  bool tapCookie();
  void dragCookie();
  void feedCookie();
  void releaseCookie();
  void poseTreated(const std::string& animation);

  bool tapGame();
  bool tapTreatment();
};
