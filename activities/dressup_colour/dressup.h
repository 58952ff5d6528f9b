// The dress-up activity (level 6): a puppy of layered pictures wears a belt, a dress, shoes and goggles. A
// category button opens a side panel of that category's ten items, five to a page; a tapped item flies onto the
// puppy and its picture is swapped in. Once something of every category has been chosen, the next button comes.
// Items 3 to 10 can be locked behind a rewarded video, which frees the whole category for good.
// One class in several files, one for each phase: set-up, panel, items, unlocks.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/activity_frame.h"
#include "app/bridges/blorvix.h"
#include "app/reward_popup.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"

namespace sv {
class ParticleSystem;
}  // namespace sv

class dressup : public sv::Layer, public sv::BlorvixRewardListener {
 public:
  static std::unique_ptr<sv::Scene> createScene();
  bool init() override;
  // The registration must not outlive the scene, however the scene is released.
  ~dressup() override;

  enum class Category { kNone = 0, kBelts = 1, kDresses = 2, kShoes = 3, kGoggles = 4 };
  static constexpr int kCategories = 4, kItems = 10, kPageItems = 5;

  bool onTouchBegan(const sv::Touch& touch);

  // Scheduled once on the scene; scheduling one that is pending restarts its wait.
  void touch_manage_dressup(float);
  void Texture_ChangeBelt(float);
  void Texture_ChangeClothe(float);
  void Texture_ChangeShoes(float);
  void Texture_ChangeGoggels(float);
  void appreciate_sound(float);

  void Next_Move();

  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override;

  // --- The scene's nodes (the scene graph owns them) and its state; the players of the tests read them.
  sv::ActivityFrame frame;
  sv::Sprite* background = nullptr;
  sv::Sprite *characterBody = nullptr, *eyeWhites = nullptr, *leftLens = nullptr, *rightLens = nullptr,
             *characterFace = nullptr, *characterMouth = nullptr;
  sv::Sprite *wornBelt = nullptr, *wornDress = nullptr, *wornShoes = nullptr, *wornGoggles = nullptr;
  std::array<sv::Sprite*, kCategories + 1> categoryButtons{};  // 1 to 4
  sv::Sprite* itemPanel = nullptr;
  sv::Sprite *pageDownArrow = nullptr, *pageUpArrow = nullptr;
  // 1 to 10.
  std::array<sv::Sprite*, kItems + 1> beltThumbs{}, dressThumbs{}, shoeThumbs{}, goggleThumbs{};
  sv::Sprite *flyBelt = nullptr, *flyDress = nullptr, *flyShoes = nullptr, *flyGoggles = nullptr;
  std::array<sv::Sprite*, kItems + 1> lockBadges{};  // 1 to 10: badge k stands for item k of the open category
  std::array<sv::Vec2, kItems + 1> badgePlaces{};
  sv::RewardPopup popup;
  sv::ParticleSystem* flySparkle = nullptr;

  sv::Vec2 touchPoint;
  int touchLock = 1;
  Category openCategory = Category::kNone;
  std::array<int, kCategories + 1> categoryOpen{};  // 1 for the open category
  int panelPage = 0;                                // 0: items 1 to 5; 1: items 6 to 10
  int chosenBelt = 0, chosenDress = 0, chosenShoes = 0, chosenGoggles = 0;
  bool beltWorn = false, dressWorn = false, shoesWorn = false, gogglesWorn = false;

  // One category's nodes and state, by reference into the members above.
  struct Outfit {
    std::array<sv::Sprite*, kItems + 1>& thumbs;
    sv::Sprite*& worn;
    sv::Sprite*& fly;
    int& chosen;
    bool& isWorn;
  };
  Outfit outfit(Category c);
  static std::string thumbFile(Category c, int item);
  static std::string wornFile(Category c, int item);
  static std::string unlockKey(Category c);

 private:
  // Set-up.
  void buildCharacter();
  void buildCategoryButtons();
  void buildPanel();
  void buildFlyers();
  void buildBadges();
  void buildPopup();
  void buildTopBar();
  void turnAndHop(sv::Sprite* button, float wait);

  // Panel.
  bool tapCategoryButtons();
  void openCategoryPanel(Category c);
  bool tapPageDown();
  bool tapPageUp();
  void turnPage(int to);
  void growBadges(int first);

  // Items.
  void tapItems();
  void chooseItem(Category c, int item);
  void swapWornImage(Category c);
  void bringNextWhenDressed();
  bool hits(const sv::Node* node) const;

  // Unlocks.
  void showBadgesFor(Category c);
  void hideBadges(int from, int to);
};
