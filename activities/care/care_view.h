// Level 3, caring for the cub lying on its changing mat: eleven steps in a fixed order, each brought in on a tray
// with its tool and a hint, from binning the dirty diaper to a lullaby on the radio. The scene is one class in
// several files: its construction (care_view.cpp), the step engine with the cub's moods and the finale
// (care_view_steps.cpp), the touch handlers that offer each touch to every tool (care_view_tools.cpp), and the
// tools themselves: the diapers (care_view_diaper.cpp), the tissue, cream, powder and pacifier (care_view_skin.cpp)
// and the magnifier and nail cutter (care_view_nails.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app/activity_frame.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene.h"

namespace sv {

class Node;
class ParticleSystem;
class Scene;
class SkeletonNode;
class Sprite;

enum class CareStep {
  BinDiaper,
  NewDiaper,
  WipeNose,
  RashCream,
  Powder,
  LookHandOne,
  ClipHandOne,
  LookHandTwo,
  ClipHandTwo,
  Pacifier,
  Lullaby,
};

// The cub's moods, in the numbers that the step engine sets before it asks for one.
enum class Mood { None = 0, Active = 1, Clap = 2, Happy = 3, Sad = 4 };

// The states of the tools that are carried. Each keeps its number, which the step tests compare.
enum class DirtyDiaperState { OnBaby = 0, Carried = 1, Binned = 2 };
enum class DiaperState { Waiting = 0, InHand = 1, FlapsOpen = 2, Closed = 3 };
enum class ToolState { Ready = 0, InHand = 1, Done = 2 };
enum class PacifierState { Waiting = 0, InHand = 1, InMouth = 2, Chosen = 3 };

// The pictures and effects that the scene moves after construction. The scene graph owns them.
struct CareNodes {
  Sprite* background = nullptr;
  Sprite* leftFlap = nullptr;
  Sprite* rightFlap = nullptr;
  SkeletonNode* baby = nullptr;
  Sprite* leftFlapClosed = nullptr;
  Sprite* rightFlapClosed = nullptr;
  std::array<Sprite*, 5> darkSpots{};
  std::array<Sprite*, 5> creamDots{};
  Sprite* snot = nullptr;
  Sprite* tray = nullptr;
  Sprite* tissueThumb = nullptr;
  Sprite* creamThumb = nullptr;
  Sprite* powderThumb = nullptr;
  Sprite* diaperThumb = nullptr;
  Sprite* magnifier = nullptr;
  Sprite* pacifier = nullptr;
  Sprite* tissueInHand = nullptr;
  Sprite* creamInHand = nullptr;
  // Hidden; its box stands for the tip of the cream, the magnifier and the cutter.
  Sprite* tipProbe = nullptr;
  Sprite* powderInHand = nullptr;
  Sprite* cleanDiaper = nullptr;
  Sprite* dirtyDiaper = nullptr;
  Sprite* radio = nullptr;
  Sprite* dustbinBack = nullptr;
  Sprite* binnedDiaper = nullptr;
  Sprite* dustbinFront = nullptr;
  Node* pacifierPopup = nullptr;
  std::array<Sprite*, 5> pacifierChoices{};
  Node* nailView = nullptr;
  std::array<Sprite*, 4> normalNails{};
  std::array<Sprite*, 4> longNails{};
  Sprite* nailTray = nullptr;
  Sprite* cutterThumb = nullptr;
  Sprite* cutterInHand = nullptr;
  Sprite* hintPointer = nullptr;
  ParticleSystem* smell = nullptr;
  ParticleSystem* musicNotes = nullptr;
  ParticleSystem* effectParticle = nullptr;
  ParticleSystem* powderDust = nullptr;
};

struct CareTools {
  DirtyDiaperState dirtyDiaper = DirtyDiaperState::OnBaby;
  DiaperState diaper = DiaperState::Waiting;
  ToolState tissue = ToolState::Ready;
  ToolState cream = ToolState::Ready;
  ToolState powder = ToolState::Ready;
  bool magnifierInHand = false;
  ToolState cutter = ToolState::Ready;
  PacifierState pacifier = PacifierState::Waiting;
  int nailsClipped = 0;
  int powderPuffs = 0;
};

// A diaper flap's parts of the rig, and the hint to the other flap while that one is still open.
struct FlapSlots {
  const char* closed;
  const char* open;
  Vec2 otherHintFrom, otherHintTo;
};

class Care_view : public Layer {
 public:
  static std::unique_ptr<Scene> createScene();
  bool init() override;

  // What a player may read to decide where to touch.
  CareStep step() const { return currentStep; }
  const CareNodes& nodes() const { return n; }
  const CareTools& tools() const { return t; }
  const ActivityFrame& frame() const { return frame_; }
  Vec2 hintStart() const { return hintFrom; }
  Vec2 hintEnd() const { return hintTo; }
  bool touchLocked() const { return listenersPaused; }

  // The timers of the step engine (care_view_steps.cpp).
  void poo(float);
  void tray_in(float);
  void tray_out(float);
  void tool_come(float);
  void Hand_Pointer_Movement(float);
  void Change_animation(float);
  void Sound_play(float);
  void Clap_sound(float);
  void Sound(float);
  void radio_method(float);
  void View_Complete(float);
  void giggle(float);

  // The timers that only a tool starts.
  void SlotShow(float);
  void particle_play(float);
  void Popup_Open(float);
  void Popup_Close(float);
  void Touch_true(float);

 private:
  // Construction (care_view.cpp).
  void buildRoom();
  void buildTray();
  void buildBinAndRadio();
  void buildPacifierPopup();
  void buildNailView();
  void buildTopBar();

  // The step engine.
  void setMood(Mood next, float after);
  void showHint(Vec2 from, Vec2 to, float after);
  void parkHint(Vec2 where);
  void finale();

  // Touch handling.
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  void pickUpDirtyDiaper(Vec2 point);
  void pickUpDiaper(Vec2 point);
  void tapFlaps(Vec2 point);
  void shutFlap(Sprite* flap, Sprite* closed, const Sprite* otherClosed, const FlapSlots& flapSlots, Vec2 point);
  void pickUpTissue(Vec2 point);
  void pickUpCream(Vec2 point);
  void pickUpPowder(Vec2 point);
  void pickUpMagnifier(Vec2 point);
  void pickUpCutter(Vec2 point);
  // False when the touch must go no further.
  bool pickUpPacifier(Vec2 point);
  void choosePacifier(Vec2 point);

  void carryDirtyDiaper(Vec2 point);
  void carryDiaper(Vec2 point);
  void carryTissue(Vec2 point);
  void carryCream(Vec2 point);
  void carryPowder(Vec2 point);
  void carryMagnifier(Vec2 point);
  void carryPacifier(Vec2 point);
  void carryCutter(Vec2 point);

  void lookAtHand();
  void clipNail(int q);
  void finishHand();
  void sendToolsHome();

  Vec2 pointOf(const Touch& touch) const;
  bool hitsCircle(const Node* node, Vec2 centre, float radius) const;

  ActivityFrame frame_;
  CareNodes n;
  CareTools t;
  CareStep currentStep = CareStep::BinDiaper;
  Mood mood = Mood::None;
  Vec2 hintFrom, hintTo;
  bool listenersPaused = false;
  // The finger was lifted while the listeners were paused.
  bool liftedInLock = false;
};

}  // namespace sv
