/*
 * Builds both grids with one init; the subclasses differ only in the layout and the place of Close
 * that they pass in. The tiles and Close are buttons with callbacks of their own, while the three
 * icons at the top are plain sprites that onTouchBegan tests by their boxes. init pauses all
 * audio, so each way out has to deal with it.
 */
#include "app/screens/level_grids.h"

#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/screens/screen_parts.h"
#include "app/wobble.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"
#include "platform/ui/button.h"

namespace sv {

bool LevelGridScreen::init() {
  Blorvix::hideBannerAds();
  Blorvix::removeBlorvixRewardListener();
  // Close resumes this audio; a tile on either grid stops it instead, as both layouts have
  // stopsAudio set.
  audio::pauseAll();

  placeSprite(this, "Firstaidkit_bg_FV.png", {384, 512});
  // Stands 6000 units from the background's centre, so it is out of view.
  place(this, Button::create("EP_BG.png", "EP_BG.png"), {384, 6512});
  placeSprite(this, "TrovaP_Popup.png", {384, 412});
  levelTiles = LevelTiles::addTo(this, differences_.layout);
  auto close = Button::create("TrovaP_Close.png", "TrovaP_Close.png");
  close->setCallback([this](Button*, ButtonEvent event) {
    if (event == ButtonEvent::kEnded) CloseButton_OnButtonClick();
  });
  place(this, std::move(close), differences_.closePlace);

  iconAdFrame = placeSprite(this, "AD_Frame.png", {80000, 920}, 1);
  showIconAdIfLoaded(iconAdFrame, {95, 920}, {95, 930});
  moreGamesButton = placeSprite(this, "NA_EP_MORE.png", {700, 930}, 50);
  shareButton = placeSprite(this, "whatsapp-logo.png", {580, 930}, 50);
  videoSponsorButton = placeSprite(this, "Youtube_Btn.png", {470, 930}, 50);

  IdleWobble::attach(this, {moreGamesButton, videoSponsorButton, shareButton}, iconAdFrame);
  listenForTouches(
      this, [this](Vec2 point) { onTouchBegan(point); }, true, &touchPoint);
  return true;
}

// Undoes what init did: the paused audio goes on, the icon ad goes and a banner comes back. The
// pop is last because it gives up this screen.
void LevelGridScreen::CloseButton_OnButtonClick() {
  audio::resumeAll();
  Blorvix::hideIconAd();
  Blorvix::showBannerAdsTop();
  director().popScene();
}

void LevelGridScreen::onTouchBegan(Vec2 point) {
  // The button sound goes through the effect player, which a pause of all audio does not reach.
  if (shareButton->boundingBox().contains(point)) {
    audio::effects::play("button_touch.mp3");
    RiRizozov::setFirebaseEvent("WhatsappClick");
    RiRizozov::shareGame();
  }
  // Share was tested on its own, so a point inside both boxes would act for both; of the other two
  // icons, the sponsor goes first.
  if (videoSponsorButton->boundingBox().contains(point)) {
    audio::effects::play("button_touch.mp3");
    RiRizozov::showVideoSponsorAds();
  } else if (moreGamesButton->boundingBox().contains(point)) {
    audio::effects::play("button_touch.mp3");
    Blorvix::showMoreApps();
  }
}

}  // namespace sv
