// The feeding scene opened in the real game, with a player and a count of how each round ended.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "activities/care/eating_scene_places.h"
#include "platform/scene/sprite.h"
#include "tests/support/feeding_player.h"
#include "tests/support/game.h"

namespace feeding {

enum class Ending { kEaten, kThrown, kNone };

class FeedingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.open("2");
    ASSERT_NE(player.scene(), nullptr);
    // Hit boxes are the pictures' sizes: without the scene's pictures nothing can be touched.
    ASSERT_GT(scene()->appleThumb->contentSize().width, 1) << "the feeding scene's pictures are not built";
  }

  sv::EatingScene* scene() const { return player.scene(); }

  // How the last round ended, by the sounds it played since the output was cleared.
  Ending ending() const {
    for (const auto& fields : game.lines("play"))
      if (!fields.empty() && fields[0] == "throw.mp3") return Ending::kThrown;
    for (const auto& fields : game.lines("loop"))
      if (!fields.empty() && (fields[0] == "girleat.mp3" || fields[0] == "drink.mp3")) return Ending::kEaten;
    return Ending::kNone;
  }

  // A hint is up from its showing until a pick hides every arrow, also in the moment its loop hides it.
  bool hintUp(int code) const {
    const sv::Sprite* arrow = scene()->hintArrows[sv::eating::hintPath(code)->arrow - 1];
    return arrow->isVisible() || arrow->runningActions() > 0;
  }
  static const sv::eating::HintPath& hint(int code) { return *sv::eating::hintPath(code); }
  // Plays apple rounds until one is thrown (of two rounds one is): true with the splat up and the cloth ready.
  bool throwAnApple() {
    for (int round = 0; round < 2 && !scene()->dirtSplat->isVisible(); ++round) {
      game.tap(support::Game::centre(scene()->appleThumb));
      game.wait(0.6f);
      game.drag(support::Game::centre(scene()->appleUse), support::Game::centre(scene()->mouthTarget), 0.4f);
      game.wait(2.5f);
      if (!scene()->dirtSplat->isVisible() && !player.finishRound()) return false;
    }
    return scene()->dirtSplat->isVisible() && scene()->cleaningToolState == sv::ClothState::kReady;
  }
  // Waits frame by frame, at most `seconds`, until `done` holds; true if it did.
  template <class Done>
  bool waitUntil(Done done, float seconds) {
    for (int frame = 0; frame < int(seconds * 60) && !done(); ++frame) game.wait(1.f / 60);
    return done();
  }

  support::Game game;
  Player player{game};
};

}  // namespace feeding
