/*
 * Launches the game, then keeps the music going and the layers fitted to the banner. Launch stores
 * the screen height and the music's sound id in shared state; viewScale uses both once a second
 * through GetBannerHeight and checkMusic. The life-cycle calls touch neither and only set the
 * frame loop flag.
 */
#include "app/game_application.h"

#include <array>

#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/screens/splash.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/base/trace.h"
#include "platform/scene/director.h"

namespace sv {
namespace {

constexpr const char* kMusic = "new_bg_sound.mp3";
constexpr float kMusicVolume = 0.2f;

constexpr std::array kSharedSounds{
    "amazing.mp3",
    "amezing.mp3",
    "awesome.mp3",
    "beautyful.mp3",
    "Button_Click.mp3",
    "Button_Drop_Sound.mp3",
    "button_touch.mp3",
    "cheer.mp3",
    "Claping.mp3",
    "coloring_selected.mp3",
    "crying_baby.mp3",
    "drill.mp3",
    "excellent.mp3",
    "fantastic.mp3",
    "great.mp3",
    "hammer.mp3",
    "laughs-50.mp3",
    "no.mp3",
    "Noo.mp3",
    "Oho.mp3",
    "paint_sound.mp3",
    "panel_come.mp3",
    "perfect.mp3",
    "popup_open.mp3",
    "pour2.mp3",
    "return_tool.mp3",
    "rubbing_soap.mp3",
    "salting.mp3",
    "shower.mp3",
    "splash_on_water.mp3",
    "starTouch.mp3",
    "tool_fly_back.mp3",
    "towel.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "woosh-03.mp3",
    "woosh.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
};
// The array takes its size from the list, so this stops the build when a name is added or lost
// without the number being changed too.
static_assert(kSharedSounds.size() == 39);

bool& loopRunning() {
  static bool running = true;
  return running;
}

}  // namespace

std::unique_ptr<GameApplication>& applicationOwner() {
  static std::unique_ptr<GameApplication> owner;
  return owner;
}

bool frameLoopRunning() { return loopRunning(); }
void setFrameLoopRunning(bool running) { loopRunning() = running; }

bool GameApplication::applicationDidFinishLaunching() {
  // The host has made the GL view, with the frame interval of 1/60 s and no statistics display.
  setFrameLoopRunning(true);
  // Measured before the first scene runs, because GetBannerHeight divides by it.
  Device_Resosultion_Height = director().screenPixels().height;
  analytics::start();
  for (const char* sound : kSharedSounds) audio::preload(sound);
  soundbg = audio::play(kMusic, true, kMusicVolume);
  UnistallSelect = RiRizozov::isOpenFromList();
  director().runWithScene(Loading_TubbinsGame::createScene());
  return true;
}

void GameApplication::applicationDidEnterBackground() { setFrameLoopRunning(false); }
void GameApplication::applicationWillEnterForeground() { setFrameLoopRunning(true); }

int GameApplication::isOpenFromList() {
  UnistallSelect = RiRizozov::isOpenFromList();
  return UnistallSelect;
}

void checkMusic() {
  // The new id must replace the old one, or the next check would find the old sound still not
  // looping and start another copy.
  if (!audio::isLooping(soundbg)) soundbg = audio::play(kMusic, true, kMusicVolume);
}

int GameApplication::GetBannerHeight(Node* node) {
  checkMusic();
  // A scale other than 1 means the layer is already fitted; the 0 returned then is not the
  // banner's height. While the banner height is 0 the scale stays 1, so the next check tries
  // again.
  if (node->scaleY() != 1.0f) return 0;
  const int banner = Blorvix::getBannerHeight();
  // With the anchor on the bottom edge the layer shrinks downwards and leaves the free strip at
  // the top.
  node->setAnchor({0.5f, 0});
  // A banner of 150 pixels on a screen 1500 high gives a scale of 0.9.
  if (Device_Resosultion_Height > 0) node->setScaleY(1.0f - float(banner) / Device_Resosultion_Height);
  return banner;
}

void viewScale(Node* node) {
  // Called directly because the repeated sequence begins with its delay and would leave the first
  // second unfitted.
  GameApplication::GetBannerHeight(node);
  node->run(repeatForever(sequence(delay(1), call([node] { GameApplication::GetBannerHeight(node); }))));
}

}  // namespace sv
