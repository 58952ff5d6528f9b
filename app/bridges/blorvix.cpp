/*
 * Forwards ad requests to static Java methods and passes reward events on to a single listener.
 * Requests go out through callAd when they carry nothing, through answersYes when they ask a
 * question, and with their own signature when they carry numbers. Both icon calls share
 * sendIconBox, which converts design points to screen pixels.
 */
#include "app/bridges/blorvix.h"

#include <cctype>
#include <climits>
#include <cstdint>

#include "app/bridges/java_classes.h"
#include "app/shared_state.h"
#include "platform/java/java.h"
#include "platform/scene/director.h"

namespace sv {

BlorvixRewardListener* blorvixRewardListener = nullptr;

namespace {

void callAd(const char* method) { java::callVoid(kAdBridgeClass, method, "()V"); }

bool answersYes(const char* method) {
  // No answer counts as no, and so does any text other than exactly "YES".
  return java::callString(kAdBridgeClass, method, "()Ljava/lang/String;").value_or("") == "YES";
}

// The icon box as the SDK takes it: left and top edges in screen pixels, the top measured downwards.
void sendIconBox(float x, float y, float width, float height) {
  const Size screen = director().screenPixels();
  const float sx = screen.width / kDesignSize.width, sy = screen.height / kDesignSize.height;
  // Offsets are taken from the middle of the design and scaled from the middle of the screen. An
  // icon 100 wide at the design's centre, with sx = 2, starts 100 pixels left of the screen's
  // middle. For the top edge the sign turns, as design y grows upwards.
  const float left = screen.width / 2 + (x - width / 2 - kDesignSize.width / 2) * sx;
  const float top = screen.height / 2 - (y + height / 2 - kDesignSize.height / 2) * sy;
  java::callVoid(kAdBridgeClass, "showIconAd", "(IIII)V", {int(left), int(top), int(width * sx), int(height * sy)});
}

}  // namespace

int leadingInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // Takes one sign at most: " -12px" gives -12, while "+-5" stops at the second sign and gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stops just past 2147483648, the magnitude of INT_MIN, so a long run of digits cannot
    // overflow 64 bits and "-2147483648" is still read exactly.
    if (value > std::int64_t(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return int(value);
}

bool Blorvix::isIconADLoaded() { return answersYes("isIconLoaded"); }
bool Blorvix::isInterstitalADLoaded() { return answersYes("isLoadinterstitialAd"); }
bool Blorvix::isOverlayADLoaded() { return answersYes("isAlertLoaded"); }
void Blorvix::ShowOverlayAD() { callAd("ShowAlertAD"); }
void Blorvix::showMoreApps() { callAd("moreApps"); }
void Blorvix::showRewardAds() { callAd("RewardVideoAD"); }
void Blorvix::showAppOpenAD() { callAd("AppOpenAD"); }
void Blorvix::showBannerAdsTop() { callAd("bannerAdTop"); }
void Blorvix::showBannerAdsBottom() { callAd("bannerAdBottom"); }
void Blorvix::hideBannerAds() { callAd("hideBanner"); }
void Blorvix::showInterstitialAds() { callAd("interstitialAd"); }
void Blorvix::showRectangleBanner(int position) {
  java::callVoid(kAdBridgeClass, "showRectangleBanner", "(I)V", {position});
}
void Blorvix::hideRectangleBanner() { callAd("rectangleBannerHide"); }
void Blorvix::showIconAd(float x, float y, float width, float height) { sendIconBox(x, y, width, height); }
// The zeros pass through the same conversion, so the position sent is the screen's bottom left
// corner, with width and height 0.
void Blorvix::hideIconAd() { sendIconBox(0, 0, 0, 0); }

int Blorvix::getBannerHeight() {
  return leadingInt(java::callString(kAdBridgeClass, "bannerHeight", "()Ljava/lang/String;").value_or(""));
}

// Replaces the previous listener. Events check only for null, so a listener must be removed before
// it is destroyed.
void Blorvix::setBlorvixRewardListener(BlorvixRewardListener* listener) { blorvixRewardListener = listener; }
void Blorvix::removeBlorvixRewardListener() { blorvixRewardListener = nullptr; }

void Blorvix::onRewardADLoaded() {
  // Set even when no listener is there to be told.
  LockManage = true;
  if (blorvixRewardListener) blorvixRewardListener->onRewardAdLoaded();
}
void Blorvix::onRewardAdFailedToLoad() {
  if (blorvixRewardListener) blorvixRewardListener->onRewardAdFailedToLoad();
}
void Blorvix::onUserEarnedReward() {
  if (blorvixRewardListener) blorvixRewardListener->onUserEarnedReward();
}

}  // namespace sv
