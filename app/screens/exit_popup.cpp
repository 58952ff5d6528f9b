/*
 * Sets the ads for the popup, builds its buttons and strip of tiles, and gives each button a
 * handler that acts when a touch begins. Two handlers leave the screen and adjust ads and audio
 * before they do: Yes ends the activity's loops and replaces the scene, while No pops back and
 * needs the activity to be beneath on the director's stack. The handlers for more games and the
 * video sponsor keep the popup open.
 */
#include "app/screens/exit_popup.h"

#include "app/activity_sounds.h"
#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/game_application.h"
#include "app/level_tiles.h"
#include "app/screens/level_screen_scroll.h"
#include "app/screens/screen_parts.h"
#include "app/wobble.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"
#include "platform/ui/button.h"

namespace sv {
namespace {

// Far outside the screen, where a button can no longer be touched.
constexpr Vec2 kAway{10000, 10000};
constexpr float kPopupButtonScale = 0.9f;

// A UI button with the same picture normal and pressed, acting as soon as a touch begins on it.
Button* placeButton(Node* screen, const char* file, Vec2 at, float scale, std::function<void()> began) {
  auto button = Button::create(file, file);
  button->setScale(scale);
  // With an empty function the button gets no callback, as for the text panel.
  if (began)
    button->setCallback([began = std::move(began)](Button*, ButtonEvent event) {
      if (event == ButtonEvent::kBegan) began();
    });
  return place(screen, std::move(button), at);
}

}  // namespace

bool Exit_PopUp_Ad_View::init() {
  Blorvix::hideIconAd();
  Blorvix::hideBannerAds();
  Blorvix::showRectangleBanner(1);
  // A listener set by an earlier screen no longer receives rewards while the popup is up.
  Blorvix::removeBlorvixRewardListener();

  placeSprite(this, "Firstaidkit_bg_FV.png", {10384, 512});
  // Its handler is empty, so a touch on the bare background neither closes the popup nor starts
  // anything.
  backdropButton = placeButton(this, "Firstaidkit_bg_FV.png", {384, 512}, 1, [this] { touchEvent(); });
  textPanel = placeButton(this, "NA_Text_Popup.png", {384.122f, 418.272f}, kPopupButtonScale, {});
  yesButton = placeButton(this, "NA_EP_YES.png", {187.289f, 294.123f}, kPopupButtonScale, [this] { Yes_touchEvent(); });
  noButton = placeButton(this, "NA_EP_NO.png", {396.147f, 294.123f}, kPopupButtonScale, [this] { No_touchEvent(); });
  moreButton =
      placeButton(this, "NA_EP_MORE.png", {607.987f, 294.123f}, kPopupButtonScale, [this] { More_touchEvent(); });
  levelTiles = LevelTiles::addTo(this, TileLayout::kPopupStrip);
  videoSponsorButton =
      placeButton(this, "Youtube_Btn.png", {631.147f, 565}, 1, [this] { youtubeChannelBtn_touchEvent(); });
  // The frame is made far off screen; the two places on screen go to the call below.
  iconAdFrame = placeSprite(this, "Frame.png", {20000, 20000}, 1);
  showIconAdIfLoaded(iconAdFrame, {95, 590}, {95, 600});

  // Comes after the sponsor button and the frame are made, because it is handed their pointers.
  IdleWobble::attach(this, {videoSponsorButton}, iconAdFrame, 3);
  listenForTouches(this, {}, false, &touchPoint);
  return true;
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
  Blorvix::hideBannerAds();
  Blorvix::hideRectangleBanner();
  Blorvix::showInterstitialAds();
  audio::effects::stopAll();
  setFrameLoopRunning(true);
  // The activity beneath is left for good: its loops end rather than wake with the rest.
  activity_sounds::endAll();
  // The resume comes before the button sound, and after the loops are ended.
  audio::resumeAll();
  audio::play("tapbutton_Tesk.mp3");
  director().replaceScene(LevelScreenScroll::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent() {
  Blorvix::hideIconAd();
  Blorvix::hideRectangleBanner();
  Blorvix::showBannerAdsTop();
  audio::resumeAll();
  audio::play("tapbutton_Tesk.mp3");
  // Once away, these five cannot take a second touch before the pop is done. The sponsor button
  // and the tiles stay in place.
  for (Button* button : {backdropButton, textPanel, yesButton, noButton, moreButton}) button->setPosition(kAway);
  // Last, because the pop gives up the scene that owns this layer.
  director().popScene();
}

void Exit_PopUp_Ad_View::More_touchEvent() {
  audio::play("tapbutton_Tesk.mp3");
  Blorvix::showMoreApps();
}

void Exit_PopUp_Ad_View::youtubeChannelBtn_touchEvent() {
  audio::play("button_touch.mp3");
  RiRizozov::showVideoSponsorAds();
}

}  // namespace sv
