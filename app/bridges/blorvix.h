// The ad SDK's bridge: each operation is one static Java call (banners, interstitials, rewarded videos, the icon
// ad, the overlay ad, more apps, the banner height). It also holds the current reward listener.
#pragma once

#include <string>

namespace sv {

// A screen that unlocks content with rewarded videos hears the SDK's reward events through this, on the game
// thread.
class BlorvixRewardListener {
 public:
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;

 protected:
  ~BlorvixRewardListener() = default;
};

// The current listener, not owned; null when no screen waits for a reward.
extern BlorvixRewardListener* blorvixRewardListener;

enum class rectangleBannerPostion { kTop = 1 };

class Blorvix {
 public:
  Blorvix() = delete;

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  static bool isOverlayADLoaded();
  static void ShowOverlayAD();
  static void showMoreApps();
  static void showRewardAds();
  static void showAppOpenAD();
  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(int position);
  static void hideRectangleBanner();
  // The icon's centre and size in design points; the SDK gets its box in screen pixels, from the top edge.
  static void showIconAd(float x, float y, float width, float height);
  // A zero-size icon box, which the SDK takes as "remove the icon ad".
  static void hideIconAd();
  // Pixels; 0 when the SDK knows none.
  static int getBannerHeight();

  static void setBlorvixRewardListener(BlorvixRewardListener* listener);
  static void removeBlorvixRewardListener();

  // The SDK's reward events, once they are on the game thread.
  static void onRewardADLoaded();
  static void onRewardAdFailedToLoad();
  static void onUserEarnedReward();
};

// Reads an answer as a formatted integer input does: leading blanks, a sign and digits; the rest is ignored, no
// number gives 0 and a number beyond the range of int is clamped to it.
int leadingInt(const std::string& text);

}  // namespace sv
