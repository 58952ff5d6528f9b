// The house-building activity (level 4): the puppy's house goes up in one chain of steps. Three logs go onto the
// frame, six holes are drilled, six screws are set and hammered in against a power meter, the house is painted
// with a brush and tinted with a slider, a name board is fixed and named, the puppy walks in and is fed, and a
// sixteen-piece jigsaw ends the visit. Every object is built once, at construction, and parked until its step.
// One class in several files, one for each phase: set-up, touch routing, carpentry, paint, name board and
// feeding, jigsaw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/activity_frame.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"

namespace sv {
class ClippingNode;
class DrawNode;
class ParticleSystem;
class RenderTexture;
class SkeletonNode;
class Slider;
}  // namespace sv

class house_making : public sv::Layer {
 public:
  static std::unique_ptr<sv::Scene> createScene();
  ~house_making() override;
  bool init() override;

  // Each step's state; 50 means the step has not opened yet, so nothing of it answers.
  enum class LogState { kWaiting = 0, kInHand = 1, kJustPlaced = 2, kDone = 3 };
  enum class DrillState { kWaiting = 0, kInHand = 1, kDrilling = 2, kDone = 3, kClosed = 50 };
  enum class ScrewState {
    kScrewWaiting = 0,
    kScrewInHand = 1,
    kHammerWaiting = 2,
    kHammerInHand = 3,
    kMeterRunning = 4,
    kClosed = 50
  };
  enum class MeterState { kInZone = 0, kHit = 1, kOutOfZone = 5, kMissed = 6, kIdle = 50 };
  enum class PaintState { kBucketWaiting = 0, kBrushInHand = 1, kDone = 2, kClosed = 50 };
  enum class TintState { kOpen = 0, kDone = 1 };
  enum class BoardState { kWaiting = 0, kInHand = 1, kFixed = 2, kConfirmed = 3, kClosed = 50 };
  enum class FoodState { kWaiting = 0, kInHand = 1, kPoured = 2, kClosed = 50 };

  // Opacity states. A hole is 0 until drilled; a screw is set, under the hammer, then driven in; a paint
  // checkpoint is unmarked or marked; a jigsaw piece waits, is in hand, or is placed.
  static constexpr std::uint8_t kUndrilled = 0, kDrilled = 255;
  static constexpr std::uint8_t kScrewSet = 255, kUnderHammer = 254, kDriven = 253;
  static constexpr std::uint8_t kUnmarked = 255, kMarked = 254;
  static constexpr std::uint8_t kPieceWaiting = 255, kPieceInHand = 254, kPiecePlaced = 253;
  static constexpr int kCheckpoints = 89, kCheckpointsToFinish = 85, kPieces = 16, kTraySlots = 4;

  // Scheduled once on the scene; scheduling one that is pending restarts its wait.
  void callhandpointer(float);
  void touch_manage(float);
  void appreciate_sound(float);
  void random_sound(float);
  void intersect_detect(float);
  void panel_board_come(float);
  void default_name_bord(float);
  void puzzel_popup_open(float);
  void puzzel_thumb_move1(float);
  void puzzel_thumb_move2(float);
  void puzzel_thumb_move3(float);
  void puzzel_thumb_move4(float);
  void end_particle(float);
  void valueChangedCallback(sv::Slider* sender);

  bool onTouchBegan(const sv::Touch& touch);
  void onTouchMoved(const sv::Touch& touch);
  void onTouchEnded(const sv::Touch& touch);

  // --- The scene's nodes (the scene graph owns them) and its state; the players of the tests read them.
  sv::ActivityFrame frame;
  sv::Sprite *background = nullptr, *houseShadow = nullptr, *houseBase = nullptr;
  std::array<sv::Sprite*, 3> logTargets{}, logs{};
  sv::Sprite *tipProbe = nullptr, *drillThumb = nullptr, *drillInHand = nullptr;
  std::array<sv::Sprite*, 6> holes{}, holeRings{};
  sv::ParticleSystem* woodDust = nullptr;
  sv::Sprite *screwHand = nullptr, *screwThumb = nullptr, *screwInHand = nullptr;
  std::array<sv::Sprite*, 6> screws{};
  sv::Sprite *hammerThumb = nullptr, *hammerInHand = nullptr;
  sv::Sprite* meterPanel = nullptr;
  std::array<sv::Sprite*, 3> meterParts{};
  sv::Sprite *meterZone = nullptr, *meterPointer = nullptr;
  sv::ClippingNode* paintClip = nullptr;
  // The reveal's mask: the brush paints into one picture, so drawing costs the same however long a child paints.
  sv::RenderTexture* paintMask = nullptr;
  sv::Sprite* paintReveal = nullptr;
  std::array<sv::Sprite*, kCheckpoints> paintCheckpoints{};
  sv::Sprite *paintedHouse = nullptr, *paintBucket = nullptr, *brush = nullptr, *brushStroke = nullptr;
  sv::HueSprite* tintedHouse = nullptr;
  sv::Sprite* tintPanel = nullptr;
  sv::Slider* tintSlider = nullptr;
  sv::Sprite* tintDone = nullptr;
  sv::Sprite *boardHand = nullptr, *nameBoard = nullptr, *nameBoardCopy = nullptr, *namePanel = nullptr,
             *nameBoardDone = nullptr;
  std::array<sv::Sprite*, 6> nameChoices{};
  sv::SkeletonNode* dog = nullptr;
  sv::Sprite *bowl = nullptr, *fullBowl = nullptr, *food = nullptr;
  sv::Sprite *puzzleBackdrop = nullptr, *puzzlePanel = nullptr, *puzzleDarkImage = nullptr, *puzzleSidePanel = nullptr;
  std::array<sv::Sprite*, kPieces> puzzleTargets{}, puzzleThumbs{};
  std::array<sv::Sprite*, kTraySlots> puzzleSlots{};
  sv::Sprite *puzzleDone = nullptr, *puzzleProbe = nullptr, *puzzlePicture = nullptr;
  sv::Sprite* hintPointer = nullptr;

  sv::Vec2 touchPoint, hintFrom, hintTo;
  int touchLock = 0;
  LogState logState = LogState::kWaiting;
  int logsPicked = 0, logsPlaced = 0;
  DrillState drillState = DrillState::kClosed;
  int holesDrilled = 0;
  sv::audio::SoundId drillSoundId = 0;
  ScrewState screwState = ScrewState::kClosed;
  MeterState meterState = MeterState::kIdle;
  int hammerHits = 0;
  PaintState paintState = PaintState::kClosed;
  sv::audio::SoundId paintSoundId = 0;
  int paintedCount = 0;
  TintState tintState = TintState::kOpen;
  BoardState boardState = BoardState::kClosed;
  int chosenName = 0;
  FoodState foodState = FoodState::kClosed;
  int heldPiece = 0, touchedSlot = 0, refillSlot = 0, piecesPlaced = 0;
  sv::Vec2 pieceHome;
  bool pieceInHand = false, puzzleLocked = true;

  // Dots drawn into the mask since the scene began; the mask holds them all in one picture of fixed size.
  long long paintDots = 0;
  // What the scratch shape holds between two moves: nothing, once each move's dots are in the mask.
  std::size_t pendingPaintTriangles() const;

 private:
  // Set-up.
  void buildScenery();
  void buildDrill();
  void buildScrews();
  void buildPaint();
  void buildNameBoard();
  void buildDog();
  void buildJigsaw();
  void buildTopBar();
  void slideLogsIn();
  template <class T = sv::Sprite>
  T* addSprite(const std::string& file, sv::Vec2 place, float scale = 1, int z = 0);
  sv::ParticleSystem* burst(const std::string& plist, sv::Vec2 place, float scale, float seconds, int z = 10);

  // Devices that every step shares.
  void hideHint();
  void hintAt(sv::Vec2 from, sv::Vec2 to, float wait);
  // Touches open after `wait` and the hint comes with them, so that what it shows answers from its first moment.
  void unlockWithHint(sv::Vec2 from, sv::Vec2 to, float wait);
  void lock() { touchLock = 1; }
  void unlockAt(float wait);
  void later(float wait, std::function<void()> fn);
  void praiseAt(float wait) { scheduleOnce(&house_making::appreciate_sound, wait); }
  bool hits(const sv::Node* node) const;
  static bool overlap(const sv::Node* a, const sv::Node* b);
  // Waits, then moves in with back-in-out easing, with a sound as the move starts when one is given.
  static void slide(sv::Node* node, float wait, float seconds, sv::Vec2 to, const char* sound = nullptr);

  // Logs.
  bool pickLog();
  void dragLog();
  void placeLog(int k);
  void openDrill();
  void releaseLog();
  // Drill.
  bool pickDrill();
  void dragDrill();
  void drillHole(int k);
  void openScrews();
  void releaseDrill();
  // Screws and hammer.
  bool pickScrew();
  void dragScrew();
  void setScrew(int k);
  bool pickHammer();
  void dragHammer();
  void raiseHammer(int k);
  void releaseScrew();
  void releaseHammer();
  // The power meter.
  bool strike();
  void hitScrew();
  void missStrike();
  void meterLeaves();
  void bringNextScrew();

  // Paint and tint.
  void openPaint();
  bool takeBrush();
  void paint(const sv::Touch& touch);
  void paintStroke(sv::Vec2 current, sv::Vec2 previous);
  void markCheckpoints();
  void finishPainting();
  void releaseBrush();
  bool tapTintDone();

  // Name board and feeding.
  bool pickBoard();
  void dragBoard();
  void fixBoard();
  void releaseBoard();
  bool chooseName();
  void pickName(int k);
  bool confirmName();
  bool pickFood();
  void dragFood();
  void pourFood();
  void releaseFood();

  // Jigsaw.
  void touchTraySlot();
  bool pickPiece();
  void dragPiece();
  void placePiece();
  void completePicture();
  void releasePiece();
  bool tapPuzzleDone();
  // One frame of the tray refill from an emptied slot; false when that slot is not the one emptied.
  bool refillStep(int emptied);
  void unlockPuzzleAfter(float wait);

  std::unique_ptr<sv::DrawNode> paintDabs;
  std::vector<sv::Vec2> dabCorners, strokeOutline;  // one stroke's, kept to spare allocations a move
};
