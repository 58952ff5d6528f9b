// What every activity builds the same way: the opening of its construction, the top bar of five buttons that its
// touch-began handler asks first, the next button that waits below the screen until the activity is finished and
// then arrives with a sparkle every second, the idle wobble, and a key listener that ignores every key. An
// activity keeps one as a member and gives it its own pictures, places and differences.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/touch.h"

namespace sv {

class Layer;
class Node;
class Sprite;
class IdleWobble;
class ParticleSystem;

enum class TopBarButton { kVideoSponsor, kPlayArea, kNext, kMoreGames, kLevel };

struct TopBarPlace {
  TopBarButton button;
  std::string file;
  Vec2 place;  // the next button's is where it arrives
  float scale = 1;
  int z = 0;
};

enum class NextButtonStyle {
  kArmed,         // acts once, at opacity 255, and pauses all audio
  kWhileVisible,  // acts at every tap while it shows, and leaves the audio alone
};

// What becomes of a touch that the system takes away (a call, a notification) in mid-play.
enum class CancelledTouch {
  kDropped,  // the scene hears nothing more of it
  kLifted,   // the scene hears it end as if the finger had lifted, so that no tool stays in the air
};

struct ActivityFrameValues {
  // In the order the activity adds them to its layer.
  std::vector<TopBarPlace> topBar;
  // In the order touch began tries them; the video-sponsor and play-area buttons end the handler when they act.
  std::vector<TopBarButton> tests{TopBarButton::kVideoSponsor, TopBarButton::kPlayArea, TopBarButton::kNext,
                                  TopBarButton::kMoreGames, TopBarButton::kLevel};
  // False where the next button is in place from the start.
  bool nextWaitsBelow = true;
  NextButtonStyle nextStyle = NextButtonStyle::kArmed;
};

class ActivityFrame {
 public:
  // The first steps of an activity's construction: its screen name (none when empty), no icon ad, no reward
  // listener, and the banner fit on its layer.
  void open(Layer* layer, const std::string& screenName);
  void buildTopBar(const ActivityFrameValues& values);
  // The activity's touch handlers, and a key listener that ignores every key.
  void listen(std::function<bool(const Touch&)> began, std::function<void(const Touch&)> moved,
              std::function<void(const Touch&)> ended, bool swallows,
              CancelledTouch cancelled = CancelledTouch::kDropped);
  // The idle wobble over more-games, play-area, video-sponsor and next, from 1 s after now.
  IdleWobble* startWobble();

  // The top bar's tests on a touch that began at this point of the layer; true when the touch is spent and the
  // handler ends. A step between the play-area and the next button (bedtime's tool panel) goes in `between`.
  bool handleTopBar(Vec2 point, const std::function<void()>& between = {});

  // The next button moves in from below in 1 s (after a wait), then its sparkle bursts every second.
  void bringNextButton(float wait = 0);
  // The sparkle loop alone, for a next button that is already in place.
  void startSparkleLoop(float wait = 0);

  Sprite* videoSponsorButton() const { return videoSponsor_; }
  Sprite* playAreaButton() const { return playArea_; }
  Sprite* nextButton() const { return next_; }
  Sprite* moreGamesButton() const { return moreGames_; }
  Sprite* levelButton() const { return level_; }
  ParticleSystem* nextSparkle() const { return sparkle_; }
  Vec2 nextArrival() const { return nextArrival_; }

 private:
  Sprite*& slot(TopBarButton button);
  bool test(TopBarButton button, Vec2 point);
  void pressNext();

  Layer* layer_ = nullptr;
  Sprite* videoSponsor_ = nullptr;
  Sprite* playArea_ = nullptr;
  Sprite* next_ = nullptr;
  Sprite* moreGames_ = nullptr;
  Sprite* level_ = nullptr;
  ParticleSystem* sparkle_ = nullptr;
  Vec2 nextArrival_;
  std::vector<TopBarButton> tests_;
  NextButtonStyle nextStyle_ = NextButtonStyle::kArmed;
};

}  // namespace sv
