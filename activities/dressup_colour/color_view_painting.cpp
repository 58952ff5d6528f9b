#include "activities/dressup_colour/color_view.h"

#include "activities/dressup_colour/color_view_places.h"
#include "platform/actions/actions.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"

using namespace sv;

namespace {

// A paint sound starts at most this often, and only on a painting move.
constexpr float kPaintSoundEvery = 0.86f;

Sprite* topBarButton(const ActivityFrame& frame, TopBarButton button) {
  switch (button) {
    case TopBarButton::kVideoSponsor:
      return frame.videoSponsorButton();
    case TopBarButton::kPlayArea:
      return frame.playAreaButton();
    case TopBarButton::kNext:
      return frame.nextButton();
    case TopBarButton::kMoreGames:
      return frame.moreGamesButton();
    case TopBarButton::kLevel:
      break;
  }
  return frame.levelButton();
}

}  // namespace

void color_view::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (currentColour < 1) return;
  parkTopBar();
  startPaintSound();
  stamp(touchPoint);
}

void color_view::onTouchEnded(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  audio::stop(paintSoundId);
  bringBackTopBar();
}

void color_view::parkTopBar() {
  if (topBar == TopBar::kParked) return;
  topBar = TopBar::kParked;
  for (const auto& home : color_view_places::kTopBar)
    topBarButton(frame, home.button)->setPosition(color_view_places::kParked);
}

void color_view::bringBackTopBar() {
  if (topBar == TopBar::kInPlace) return;
  topBar = TopBar::kInPlace;
  for (const auto& home : color_view_places::kTopBar) topBarButton(frame, home.button)->setPosition(home.place);
}

void color_view::startPaintSound() {
  if (background->runningActions() > 0) return;
  paintSoundId = audio::play("paint_sound.mp3");
  background->run(delay(kPaintSoundEvery));
}

// One dot a whole point of the finger's travel since the last dot, from where it is now back towards that dot,
// which is not stamped again. A move too short for a dot leaves the last dot where it was, so that a finger slower
// than a point a frame adds its moves up and paints as unbroken a line as a fast one. The dots go into the paint
// once and are dropped at the next stamp, so the paint costs one picture a frame however long the child paints.
void color_view::stamp(Vec2 to) {
  const Vec2 from = lastDot;
  const float d = from.distance(to);
  if (d <= 1) return;
  lastDot = to;
  dotBuffer.clear();
  const int n = int(d);
  // The paint's own space starts at its lower-left corner.
  const Rect paint = fillTexture->boundingBox();
  const Color3 colour = eraserOn ? kWhite : colourOf(currentColour);
  fillTexture->begin();
  for (int j = 0; j < n; ++j) {
    auto dot = Sprite::create("A_dummy_dot.png");
    dot->setScale(float(brushSize));
    dot->setColor(colour);
    dot->setOpacity(255);
    dot->setPosition(fillClip->toLocal(toWorld(to + (from - to) * (float(j) / d))) - paint.origin);
    fillTexture->draw(*dot);
    dotBuffer.push_back(std::move(dot));
  }
  fillTexture->end();
}
