// The colouring book's entry (level 7): the fifteen pages in a scrolling list beside a knob that follows it, with
// the video-sponsor and more-games buttons and the icon-ad frame. A free page opens the canvas; a locked one
// offers a rewarded video that frees it for good. Built like a shell screen: no top bar, no banner fit, and the
// back key does nothing here.
#pragma once

#include <memory>

#include "activities/dressup_colour/color_pages.h"
#include "app/bridges/blorvix.h"
#include "app/screens/list_screen.h"
#include "platform/scene/scene.h"

namespace sv {
class ScrollView;
class Sprite;
}  // namespace sv

class ColorLevelScreenScroll : public sv::Layer, public sv::BlorvixRewardListener {
 public:
  static std::unique_ptr<sv::Scene> createScene();
  bool init() override;
  // However the screen goes, no reward may reach it afterwards.
  ~ColorLevelScreenScroll() override;

  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override;

  // The screen's nodes (the scene graph owns them); the tests read them.
  sv::Sprite* scrollKnob = nullptr;
  sv::ScrollView* pageList = nullptr;
  ColourPages pages;

 private:
  sv::ListScreen screen;
};
