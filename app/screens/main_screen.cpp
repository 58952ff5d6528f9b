/*
 * Lays out the title screen, starts its motions and turns touches into button actions. Play is the
 * one button that leaves the screen: it marks itself used, hops for a second and lets the
 * scheduled Redirect replace the scene. The other buttons call out through the ad and host bridges
 * and leave the scene in place.
 */
#include "app/screens/main_screen.h"

#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/game_application.h"
#include "app/screens/level_screen_scroll.h"
#include "app/screens/screen_parts.h"
#include "app/widgets.h"
#include "app/wobble.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"

namespace sv {
namespace {

constexpr Vec2 kTitlePlace{249, 831};
// The play button's opacity doubles as its state. The step from 255 to 254 cannot be seen, but it
// blocks a second tap during the second before Redirect.
constexpr std::uint8_t kArmed = 255, kUsed = 254;

// The turn takes 1 s; the parallel delay stretches the whole to 1.5 s, which leaves half a second
// of rest after two full turns (720 degrees).
ActionPtr titleTurn() { return spawn(scaleTo(1, 1), rotateTo3D(1, 0, 720, 0), delay(1.5f)); }

}  // namespace

bool Main_Screen::init() {
  checkMusic();
  Blorvix::hideBannerAds();
  Blorvix::removeBlorvixRewardListener();

  placeSprite(this, "Main_Screen_Bg.png", {384, 512});
  title = placeSprite(this, "Main_Screen_Title.png", kTitlePlace, 5);
  animateTitle();
  place(this, makeParticles("music.plist"), {727.198975f, 320.90155f});
  Node* character = place(this, makeSkeleton("main_Screen_Ani.json", "main_Screen_Ani.atlas"), {631, 180});
  playSkeleton(character, "MAin_Screen_Ani", true, 0.2f);
  placeSprite(this, "Main_Screen_Bg_Part.png", {380, 531}, 4);
  moreGamesButton = placeSprite(this, "More_Games.png", {100, 80}, 4);
  playButton = placeSprite(this, "Play_Button.png", {198, 422});
  iconAdFrame = placeSprite(this, "AD_Frame.png", {654, 300095}, 50);
  videoSponsorButton = placeSprite(this, "Youtube_Btn.png", {220, 80}, 12);
  shareButton = placeSprite(this, "whatsapp-logo.png", {320, 80}, 12);
  showIconAdIfLoaded(iconAdFrame, {654, 95}, {654, 105});

  IdleWobble::attach(this, {playButton, moreGamesButton, videoSponsorButton, shareButton}, iconAdFrame);
  auto keys = std::make_unique<KeyListener>();
  keys->released = [](Key) { director().end(); };
  setKeyListener(std::move(keys));
  listenForTouches(
      this, [this](Vec2 point) { onTouchBegan(point); }, false, &touchPoint);
  return true;
}

void Main_Screen::animateTitle() {
  title->run(titleTurn());
  // One pass lasts 4.5 s: 3 s of stretching and jumping, then the 1.5 s turn. Without the separate
  // turn above, the first one would come only after 3 s. The jump ends at kTitlePlace, so repeated
  // passes do not shift the title.
  title->run(repeatForever(sequence(scaleTo(0.5f, 1.03f, 1), delay(0.5f), scaleTo(0.5f, 1), delay(0.5f),
                                    jumpTo(0.9f, kTitlePlace, 20, 2), delay(0.1f), titleTurn())));
}

void Main_Screen::onTouchBegan(Vec2 point) {
  if (shareButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    RiRizozov::shareGame();
  }
  if (videoSponsorButton->boundingBox().contains(point)) {
    audio::play("chat.mp3");
    RiRizozov::showVideoSponsorAds();
    // A touch on the sponsor goes no further, while share and more games fall through to the tests
    // below them.
    return;
  }
  if (moreGamesButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    Blorvix::showMoreApps();
  }
  if (playButton->boundingBox().contains(point) && playButton->opacity() == kArmed) {
    Blorvix::hideIconAd();
    audio::play("button_touch.mp3");
    playButton->setOpacity(kUsed);
    // Clears the motions running on the button, so that they do not mix with the hop. Hop and spin
    // both last 1 s, the same as the wait for Redirect.
    playButton->stopAllActions();
    playButton->run(spawn(jumpBy(1, {0, 0}, 10, 2), rotateBy(1, 360)));
    place(this, makeParticles("sparkles.plist"), playButton->position());
    scheduleOnce(&Main_Screen::Redirect, 1);
  }
}

void Main_Screen::Redirect() {
  // Comes before the next screen is made, because that screen's init may show the icon ad at its
  // own place.
  Blorvix::hideIconAd();
  director().replaceScene(LevelScreenScroll::createScene());
}

}  // namespace sv
