// A level screen with a 3 by 3 grid of level pictures, rewarded-video lock badges and a watch-video popup. No
// screen opens it; a host can.
#pragma once

#include <array>
#include <memory>

#include "app/bridges/blorvix.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace sv {

class Sprite;

class LevelScreen : public Layer, public BlorvixRewardListener {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<LevelScreen>(); }
  bool init() override;

  void ShowGlass();
  // Acts on the end of a touch.
  void OnButtonClickVideoAd(Button* button, ButtonEvent event);

  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override;

 private:
  void showRow(int row);
  void buildPopup();
  void onTouchBegan(Vec2 point);

  int ready = 0;
  Vec2 touchPoint;
  Sprite* videoSponsorButton = nullptr;
  Sprite* background = nullptr;
  std::array<Sprite*, 9> levelPictures{};
  std::array<Sprite*, 9> lockBadges{};
  Sprite* homeButton = nullptr;
  Sprite* moreGamesButton = nullptr;
  Layer* popupLayer = nullptr;
  int lastPopupButton = 0;
};

}  // namespace sv
