// The first scene: the title, a loading bar that fills faster once an interstitial is ready, and at 100 % the
// first-run mark and the route that the host's launch answer picks.
#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace sv {

class Label;
class ProgressTimer;
class SkeletonNode;
class Sprite;

class Loading_TubbinsGame : public Layer {
 public:
  static constexpr const char* kBackground = "Account_Load_bg.png";

  static std::unique_ptr<Scene> createScene() { return makeScene<Loading_TubbinsGame>(); }
  bool init() override;

  void spineCall();
  void OpenLevel();
  void AdLoad();
  void progress_done();

 private:
  void babyJumpsIn();
  void babyIdles();
  void route();
  void onTouchBegan(Vec2 point);

  int progressCount = 0;
  audio::SoundId laughSongId = 0;
  Vec2 touchPoint;

  Sprite* background = nullptr;
  SkeletonNode* blinkingCharacter = nullptr;
  Sprite* title = nullptr;
  Sprite* titleOverlay = nullptr;
  Sprite* moreBox = nullptr;
  Sprite* playBox = nullptr;
  Sprite* barFrame = nullptr;
  ProgressTimer* bar = nullptr;
  Label* percentLabel = nullptr;
  SkeletonNode* babyCharacter = nullptr;
};

}  // namespace sv
