// The colouring book's pages in a grid of three columns and five rows, with the same locks, popup and rewards as
// the page scroll. The level screen with video locks opens it as its level 7; a free page opens the canvas.
#pragma once

#include <memory>

#include "activities/dressup_colour/color_pages.h"
#include "app/bridges/blorvix.h"
#include "platform/scene/scene.h"

namespace sv {
class Sprite;
}  // namespace sv

class ColorPageSelection : public sv::Layer, public sv::BlorvixRewardListener {
 public:
  static std::unique_ptr<sv::Scene> createScene();
  bool init() override;
  // However the screen goes, no reward may reach it afterwards.
  ~ColorPageSelection() override;

  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override;

  sv::Sprite* background = nullptr;
  ColourPages pages;
};
