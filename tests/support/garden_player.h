// Plays the garden through by touches alone, from wherever the scene stands, to the next button. It reads the
// scene (codes, boxes, opacities) to choose where to touch and never sets anything.
#pragma once

#include <functional>
#include <string>

#include "activities/garden/garden_view.h"
#include "tests/support/game.h"

namespace garden_test {

class GardenPlayer {
 public:
  explicit GardenPlayer(support::Game& game) : game_(game) {}

  // Lets each carried thing go short of its target once, and checks that it flew home and can be taken again.
  bool letGoEarly = false;
  // Every other drag at a child's slow pace; when false, each at the glide hand's own.
  bool slowStrokes = true;
  // Drags that had to go on past the hint's end to reach their target: none, once the pictures have their sizes.
  int dragsPastTheHint = 0;
  // Drag hints shown from a place off the thing to be dragged.
  int hintsOffWhatTheyMove = 0;

  // Plays until the next button has arrived; false (with a test failure) when the scene gets stuck.
  bool playToNext();
  // Plays until the condition holds with the touch free.
  bool playUntil(const std::function<bool()>& reached);
  void pressNext();
  // Both: true once the ad-loading screen runs.
  bool finish();
  // One move from wherever the scene stands: the step it waits for, the arrived next button, or a frame's wait.
  void step();

  sv::RudadAdaroDazivoView* scene() const { return game_.layer<sv::RudadAdaroDazivoView>(); }

 private:
  using Code = sv::RudadAdaroDazivoView::Code;

  bool waitUntil(const std::function<bool()>& ready, const std::string& what, double timeout = 30);
  bool playOneStep();
  bool decorate();
  void tap(const sv::Node* node);
  // Taps the hopping marker's tip, at the bottom of its hop and, the next time, at its top; both must lie on
  // the target.
  void tapMarker(const sv::Node* target);
  // Where a child puts the finger down on the thing: the glide hand's start when it lies on it.
  sv::Vec2 grip(const sv::Node* thing);
  bool gliding() const;
  // The pace of the next drag, in points a frame.
  float pace();
  // Carries the thing from where it is, along the hint to its end, and on to the target if it is not there yet;
  // lifts the finger at once.
  void carry(const sv::Node* thing, const sv::Node* target);
  // Follows the hint with the tool and then works each target with its tip, `strokes` small moves a target.
  void work(const sv::Node* thumb, const std::vector<const sv::Node*>& targets, sv::Vec2 tip, int strokes);
  // Waits until it stands still on screen, where a finger can reach it.
  bool settle(const sv::Node* thing);
  bool letGoShort(const sv::Node* thing, sv::Vec2 toward);
  bool atRest(const sv::Node* node, sv::Vec2 place) const;
  bool nextArrived() const;
  void letGoOfWhatIsHeld();

  support::Game& game_;
  std::vector<int> letGo_;
  int drags_ = 0, markerTaps_ = 0;
};

}  // namespace garden_test
