// Bedtime: five tools from the panel at the bottom, one after the other, each acting out its own little scene
// while the cub is away, until the teddy puts the cub to sleep under the night sky. The cub laughs, sulks and
// at last cries when it is left waiting. One class in three files: set-up, tools, turns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app/activity_frame.h"
#include "platform/audio/audio.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene.h"

namespace sv {
class Sprite;
class SkeletonNode;
struct Touch;
}  // namespace sv

// A thumb's opacity is its state.
enum class ThumbState : std::uint8_t { kWaiting = 150, kUsed = 254, kArmed = 255 };

class Sleeping_View : public sv::Layer {
 public:
  static constexpr int kTools = 5;

  static std::unique_ptr<sv::Scene> createScene();
  bool init() override;

  // --- Read by players and tests.
  int turn() const { return toolTurn; }
  int toolInHand() const { return selectedTool; }
  bool used(int tool) const { return toolDone[tool - 1] == 1; }
  int secondsIdle() const { return idleSeconds; }
  // The hint pointer's loop: onto the armed thumb, and from there to the drop box while a tool is held.
  sv::Vec2 hintStart() const { return hintFrom; }
  sv::Vec2 hintEnd() const { return hintTo; }
  sv::Sprite* thumb(int tool) const { return thumbs_[tool - 1]; }
  sv::Sprite* inHand(int tool) const { return inHand_[tool - 1]; }
  sv::SkeletonNode* stage(int tool) const { return stages_[tool - 1]; }
  sv::SkeletonNode* baby() const { return baby_; }
  sv::Sprite* hintPointer() const { return hint_; }
  sv::Sprite* nightOverlay() const { return night_; }
  const sv::ActivityFrame& frame() const { return frame_; }
  static sv::Rect dropRect(int k);

 private:
  // Set-up (sleeping_view.cpp).
  void buildScene();
  void startPanel();
  void Tool_come(float);
  void Pointer_movement(float);
  void Sound(float);

  // Touches and tools (sleeping_view_tools.cpp).
  bool touchBegan(const sv::Touch& touch);
  void touchMoved(const sv::Touch& touch);
  void touchEnded(const sv::Touch& touch);
  void pickTool(sv::Vec2 at);
  void useTool(int k);
  void sendToolHome();
  void hideTeddysCub();

  // Turns and moods (sleeping_view_turns.cpp).
  void Change_Animation(float);
  void armTool(int k);
  void finale();
  void Check_Mood(float);

  sv::ActivityFrame frame_;
  std::array<sv::Sprite*, kTools> thumbs_{};
  std::array<sv::Sprite*, kTools> inHand_{};
  std::array<sv::SkeletonNode*, kTools> stages_{};
  sv::SkeletonNode* baby_ = nullptr;
  sv::Sprite* hint_ = nullptr;
  sv::Sprite* night_ = nullptr;

  int toolTurn = 1;
  int selectedTool = 0;
  std::array<int, kTools> toolDone{};
  int idleSeconds = 0;
  bool sulking = false;
  float hintLeg = 0.3f;
  sv::audio::SoundId toolLoopId = 0;
  sv::audio::SoundId tuneLoopId = 0;
  sv::Vec2 toolHome;
  sv::Vec2 hintFrom, hintTo;
};
