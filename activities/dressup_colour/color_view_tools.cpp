#include "activities/dressup_colour/color_view.h"

#include "app/wobble.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"

using namespace sv;

namespace {

// Brush button b paints dots of this scale: button 1 the broadest.
constexpr std::array<int, color_view::kBrushes + 1> kBrushSizes{0, 3, 2, 1};

}  // namespace

// The top bar works at once; the tools only from a second after the canvas opens.
bool color_view::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  lastDot = touchPoint;
  if (frame.handleTopBar(touchPoint)) return true;
  if (touchLock == 0 && !tapBrushes() && !tapEraser() && !tapReplay()) tapColours();
  return true;
}

// A tool in the middle of its own wobble ignores the tap.
bool color_view::hits(const Node* tool) const {
  return tool->scaleX() == 1 && tool->boundingBox().contains(toolPanel->toLocal(toWorld(touchPoint)));
}

bool color_view::tapBrushes() {
  for (int b = 1; b <= kBrushes; ++b) {
    if (!hits(brushButtons[b])) continue;
    audio::play("starTouch.mp3");
    wobble(brushButtons[b]);
    brushSize = kBrushSizes[b];
    return true;
  }
  return false;
}

bool color_view::tapEraser() {
  if (!hits(eraserButton)) return false;
  wobble(eraserButton);
  audio::play("starTouch.mp3");
  eraserOn = true;
  return true;
}

// The same page, blank, with no colour chosen and the finest brush.
bool color_view::tapReplay() {
  if (!hits(replayButton)) return false;
  wobble(replayButton);
  audio::play("starTouch.mp3");
  director().replaceScene(createScene());
  return true;
}

bool color_view::tapColours() {
  for (int k = 1; k <= kColours; ++k) {
    if (!hits(colourThumbs[k])) continue;
    audio::play("starTouch.mp3");
    currentColour = k;
    for (int j = 1; j <= kColours; ++j) colourThumbs[j]->setPosition(thumbPlace(j, j == k));
    eraserOn = false;
    return true;
  }
  return false;
}
