// The bath, level 1: the cub walks into the bathroom, jumps into the tub the player fills, and is mopped around,
// bubbled, showered, soaped, shampooed, given goggles, lifted out and dried, fifteen steps in a fixed order.
// Every step's state is a named member; opacities are only how things look, so no fade can pass for a step.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app/activity_frame.h"
#include "platform/audio/audio.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene.h"

namespace sv {

class Node;
class Sprite;
class SkeletonNode;
class ParticleSystem;
class ProgressTimer;

class bath_view : public Layer {
 public:
  static std::unique_ptr<Scene> createScene();
  bool init() override;

  enum class TapState { kOff, kOn };
  enum class BabyState {
    kWalkingIn,
    kStanding,  // tap it and it jumps into the tub
    kCrying,
    kCalming,
    kInTub,
    kReadyToLift,  // the third shower is over
    kLiftedOut,
    kCelebrating,  // the finale has run
  };
  enum class ToolState { kWaiting, kArmed, kInHand, kDone };
  enum class ShowerState { kWaiting, kArmedFirst, kUsedFirst, kArmedSecond, kUsedSecond, kArmedThird, kUsedThird };
  // In the order the player meets them; each tool's row in the tool table.
  enum class Tool { kMop, kGel, kSoap, kShampoo, kSponge, kGoggles, kTowel };
  static constexpr std::size_t kToolCount = 7;

  // Read by tests and by the player that plays the scene through.
  TapState tapState() const { return tap_; }
  BabyState babyState() const { return baby_; }
  ToolState toolState(Tool tool) const { return tools_[std::size_t(tool)].state; }
  ShowerState showerState() const { return shower_; }
  int puddlesDry() const { return puddlesDry_; }
  // The sprite that is dragged for the tool, and the thumb that is touched to pick it up.
  Node* draggedSprite(Tool tool) const { return tools_[std::size_t(tool)].dragged; }
  Node* toolThumb(Tool tool) const { return tools_[std::size_t(tool)].thumb; }
  float progress() const;
  Vec2 hintFrom, hintTo;

  // The nodes, for the reactions, steps and the tests that watch them.
  Sprite *background = nullptr, *backTub = nullptr, *tubWater = nullptr, *shampooBubble = nullptr, *frontTub = nullptr,
         *waterSplash = nullptr, *tapPipe = nullptr, *tapKnob = nullptr;
  SkeletonNode *tubBaby = nullptr, *walkingBaby = nullptr;
  ParticleSystem *foamBubbles = nullptr, *tapParticle = nullptr, *spongeFoam = nullptr, *showerParticle = nullptr,
                 *puddleSparkle = nullptr, *confetti = nullptr;
  Sprite *puddle1 = nullptr, *puddle2 = nullptr, *mopThumb = nullptr, *mopInHand = nullptr;
  Sprite* progressFrame = nullptr;
  ProgressTimer* progressBar = nullptr;
  Sprite *gelThumb = nullptr, *gelInHand = nullptr, *gelDrop = nullptr, *soapThumb = nullptr, *foam = nullptr,
         *soapInHand = nullptr, *shampooThumb = nullptr, *sponge = nullptr, *shampooInHand = nullptr,
         *shampooDrop = nullptr, *gogglesThumb = nullptr, *waterDrops = nullptr, *gogglesOn = nullptr,
         *shower = nullptr, *towelThumb = nullptr, *towelInHand = nullptr;
  std::array<Sprite*, 3> finaleHitAreas{};
  Sprite* hintArrow = nullptr;
  const ActivityFrame& frame() const { return frame_; }

  // Reactions and timers, each scheduled once by the steps.
  void Pointer_movement(float);
  void hi_ani(float);
  void look_ani(float);
  void stand_ani(float);
  void cry_animation(float);
  void change_animation(float);
  void random_sound_bathview();
  void end_particle();

 private:
  struct ToolSlot {
    Node* thumb = nullptr;
    Node* dragged = nullptr;
    ToolState state = ToolState::kWaiting;
  };

  // bath_view.cpp: the room and everything in it.
  void buildRoom();
  void buildTools();
  void buildTopBar();

  // bath_view_baby.cpp: the hint, the praise voice and the finale.
  void moveHint(int row);
  // Moves the hint to the row and keeps it hidden until the step that arms what it shows brings it.
  void holdHint(int row);
  void stopHint();

  // bath_view_touch.cpp: the handlers and the pick-up and release that every tool shares.
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  bool hit(const Node* node) const;
  void calmCryingBaby();
  void pickUpIfArmed(Tool tool);
  void dragIfInHand(Tool tool);
  void releaseIfInHand(Tool tool);
  audio::SoundId& loopOf(Tool tool);
  ToolSlot& slot(Tool tool) { return tools_[std::size_t(tool)]; }

  // bath_view_steps.cpp and bath_view_wash.cpp: the fifteen steps, in order, and the drags that lead to them.
  void turnOnTap();
  void jumpIntoTub();
  void mopPuddle();
  void puddleDry(Sprite* puddle);
  void squeezeGel();
  void gelIntoWater();
  void tapShower();
  void rinse(int hintRow);
  void firstShower();
  void soapBaby();
  void soapDone();
  void secondShower();
  void pourShampoo();
  void shampooOntoSponge();
  void scrubWithSponge();
  void spongeDone();
  void fitGoggles();
  void gogglesFitted();
  void thirdShower();
  void liftOut();
  void dryWithTowel();
  void towelDone();
  void BathFinale();

  // Sliding in arms the node on arrival; the bar comes and goes with the steps that fill it.
  void slideIn(Node* node, Vec2 to, float wait, Tool tool);
  void leave(Node* node, Vec2 to, float wait);
  void progressIn(float wait);
  void progressOut(float wait = 1, float x = -50, bool empty = true);
  void addProgress(double amount);

  ActivityFrame frame_;
  Size windowSize;
  Vec2 touchPoint;
  audio::SoundId mopLoopId = 0, rubLoopId = 0, towelLoopId = 0;

  TapState tap_ = TapState::kOff;
  BabyState baby_ = BabyState::kWalkingIn;
  ShowerState shower_ = ShowerState::kWaiting;
  std::array<ToolSlot, kToolCount> tools_{};
  int puddlesDry_ = 0;
};

}  // namespace sv
