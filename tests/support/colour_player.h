// Plays the colouring book by touches alone, reading the scenes only to know where to touch: it opens a page from
// the page scroll (through the popup and a watched video when the page is locked), paints with every kind of
// tool, slowly and fast, starts the page afresh and moves on with the next button.
#pragma once

#include <string>

#include "activities/dressup_colour/color_level_screen_scroll.h"
#include "activities/dressup_colour/color_view.h"
#include "tests/support/game.h"

namespace colour_test {

class Player {
 public:
  explicit Player(support::Game& game) : game_(game) {}

  // Drags the list until the page's button stands well inside the part of the list on screen; false if it never does.
  bool bringIntoView(int page);
  // A tap on the page's button, once it is in view.
  bool tapPage(int page);
  // From the page scroll to the canvas of that page, watching a video first when it is locked.
  bool openPage(int page);
  // On the canvas: a colour, a fast and a slow stroke, a finger lifted at once, each brush, the eraser, a stroke
  // taken away early, replay, and next; false when a stroke leaves no paint under the finger.
  bool paintAndMoveOn();
  // From the page scroll, with its popup open or not, to the canvas of a page.
  bool toCanvas(int page = 8);
  // From the page scroll or the canvas to the ad-loading screen: a page opened, a stroke, and next.
  bool finish();
  // One move from wherever the book stands: on the page scroll a drag toward the page wanted, its tap or the
  // popup's video; on the canvas a tool, a stroke, replay, or after a few of them next; a short wait between.
  void step();

  // Taps a canvas tool where a child would, waiting first for its wobble to end.
  void tapTool(const sv::Node* tool);
  // Paces in points a frame: a small child paints slower than a point a frame, a big one fast.
  static constexpr float kSlow = 0.5f, kFast = 12;
  // A stroke from the left of the page rightwards and a little up, at this height and pace; true when the paint
  // has followed the finger to its end.
  bool stroke(float y, float pointsPerFrame = kFast, float length = 220, bool lift = true);

 private:
  ColorLevelScreenScroll* scroll() const { return game_.layer<ColorLevelScreenScroll>(); }
  color_view* canvas() const { return game_.layer<color_view>(); }
  bool waitFor(const std::string& sceneClass, float seconds);
  // One drag of the list toward the page's button; false once the button is in view and the list still.
  bool dragToward(int page);
  void stepOnCanvas();

  support::Game& game_;
  // The page that step() opens next, and its moves on the canvas so far.
  int page_ = 8;
  int canvasMoves_ = 0;
};

}  // namespace colour_test
