#include "app/game.h"

#include <map>

#include "app/activity_sounds.h"
#include "app/bridges/blorvix.h"
#include "app/game_application.h"
#include "app/level_table.h"
#include "app/screens/exit_popup.h"
#include "app/screens/level_grids.h"
#include "app/screens/level_screen.h"
#include "app/screens/level_screen_scroll.h"
#include "app/screens/loading_ad.h"
#include "app/screens/main_screen.h"
#include "app/screens/splash.h"
#include "app/shared_state.h"
#include "platform/audio/audio.h"
#include "platform/base/trace.h"
#include "platform/io/assets.h"
#include "platform/scene/director.h"

namespace game {
namespace {

using sv::SceneFactory;

const std::map<std::string, SceneFactory>& shellScreens() {
  static const std::map<std::string, SceneFactory> screens{
      {"Loading_TubbinsGame", &sv::Loading_TubbinsGame::createScene},
      {"Main_Screen", &sv::Main_Screen::createScene},
      {"LevelScreenScroll", &sv::LevelScreenScroll::createScene},
      {"PlayArea_NewScreen", &sv::PlayArea_NewScreen::createScene},
      {"UnLockNewLevelScreen", &sv::UnLockNewLevelScreen::createScene},
      {"Loading_AD", &sv::Loading_AD::createScene},
      {"Exit_PopUp_Ad_View", &sv::Exit_PopUp_Ad_View::createScene},
      {"LevelScreen", &sv::LevelScreen::createScene},
  };
  return screens;
}

}  // namespace

bool useAssets(const std::string& folder) {
  // A folder without the first screen's picture is not the game's, whatever else it holds: a missing one, an
  // empty one, the sources of the pictures.
  if (!sv::assets::holds(folder, sv::Loading_TubbinsGame::kBackground)) {
    sv::trace::error("the assets folder \"" + folder + "\" does not hold the game's files (it has no " +
                     sv::Loading_TubbinsGame::kBackground + "); the game does not start");
    return false;
  }
  sv::assets::setFolder(folder);
  return true;
}

void initialise() {
  sv::trace::log("main: initialising");
  sv::resetSharedState();
  sv::applicationOwner() = std::make_unique<sv::GameApplication>();
}

bool launch() {
  if (!sv::applicationOwner()) initialise();
  return sv::applicationOwner()->applicationDidFinishLaunching();
}

void shutdown() {
  sv::director().reset();
  sv::activity_sounds::endAll();
  sv::audio::close();
}

void enterBackground() {
  if (sv::applicationOwner()) sv::applicationOwner()->applicationDidEnterBackground();
}

void enterForeground() {
  if (sv::applicationOwner()) sv::applicationOwner()->applicationWillEnterForeground();
}

// The SDK may call from any thread: the listener and the shared state are touched only on the game thread.
void rewardLoaded() {
  sv::director().post([] { sv::Blorvix::onRewardADLoaded(); });
}
void rewardFailedToLoad() {
  sv::director().post([] { sv::Blorvix::onRewardAdFailedToLoad(); });
}
void rewardEarned() {
  sv::director().post([] { sv::Blorvix::onUserEarnedReward(); });
}

bool openScreen(const std::string& className) {
  const auto screen = shellScreens().find(className);
  if (screen == shellScreens().end()) return false;
  // Whatever ran is left for good, and its loops with it.
  sv::activity_sounds::endAll();
  sv::director().replaceScene(screen->second());
  return true;
}

bool openLevel(int level) {
  if (!sv::levelFactory(level)) return false;
  sv::LEVELNO = level;
  return sv::dispatchLevel();
}

}  // namespace game
