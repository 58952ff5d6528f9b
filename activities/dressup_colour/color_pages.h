// The colouring book's fifteen pages as buttons with their lock badges, the rewarded-video popup that a locked
// page opens, and the unlock that a watched video brings. The page scroll and the page grid both lay these out;
// a free page opens the canvas for itself.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/reward_popup.h"
#include "platform/base/geometry.h"
#include "platform/ui/button.h"

namespace sv {
class BlorvixRewardListener;
class Layer;
class Node;
class Sprite;
}  // namespace sv

class ColourPages {
 public:
  static constexpr int kPages = 15;
  // Never locked, whatever the store says.
  static constexpr int kFreePages = 2;

  // Creates the fifteen page buttons and hands each to `add`, which places it and puts it in the tree. `timer`
  // runs the screen's delays (a page opening, the popup's tap guard) and nothing else.
  void createPageButtons(sv::Node* timer, const std::function<void(std::unique_ptr<sv::Button>, int page)>& add);
  // A badge on each page button; it shows only for a page still locked in a run where a video has loaded.
  void createLockBadges();
  void buildPopup(sv::Layer* screen, sv::BlorvixRewardListener* listener);

  // The touch callback of every page button: acts on the end of a tap.
  void OnButtonClick(sv::Button* sender, sv::ButtonEvent event);
  // The reward: the page chosen last is free for good.
  void unlockCurrentPage();

  bool isLocked(int page) const;
  static std::string unlockKey(int page);

  // 1 to 15.
  std::array<sv::Button*, kPages + 1> pageButtons{};
  std::array<sv::Sprite*, kPages + 1> lockBadges{};
  sv::RewardPopup popup;
  // From a page tap until the popup it opened is open, or for good once a free page is on its way.
  bool clickGuard = false;

 private:
  void openLockedPage();
  void openFreePage();

  sv::Node* timer_ = nullptr;
};
