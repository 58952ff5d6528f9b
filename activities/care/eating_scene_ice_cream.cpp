// The ice-cream round: scoops from four flavour tubs onto a cone, then the tick; the panel closes and the cub
// decides at once.
#include <string>

#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"

namespace sv {

using namespace eating;

namespace {

std::string numbered(const char* stem, int flavour) { return stem + std::to_string(flavour) + ".png"; }

}  // namespace

void EatingScene::pickTubs() {
  for (int k = 0; k < 4; ++k) {
    Sprite* tub = flavourTub[k];
    if (!touches(tub) || !is(tub, Held::kArmed) || iceCreamPanel->scale() != 1) continue;
    pickUp(tub);
    // Only the last flavour dropped is the chosen one; its scoop stays on the cone.
    for (Sprite* other : flavourTub)
      if (other != tub) set(other, Held::kArmed);
    flavourInHand->setFile(numbered("panelcream", k + 1));
    flavourInHand->setPosition(kTubHome[k]);
    flavourInHand->show();
  }
}

void EatingScene::dragTubs() {
  for (int k = 0; k < 4; ++k) {
    if (!is(flavourTub[k], Held::kInHand)) continue;
    follow(flavourInHand);
    if (overlaps(flavourInHand, coneDropTarget)) dropScoop(k);
  }
}

void EatingScene::dropScoop(int k) {
  // The newest scoop lies over the older ones.
  scoop[k]->setLocalZ(static_cast<int>(scoopTopZ + 1));
  set(flavourTub[k], Held::kDone);
  flavourInHand->hide();
  doneTick->show();
  scoop[k]->show();
  rendomsound();
  particle(10);
  scoopTopZ = static_cast<float>(scoop[k]->localZ());
}

void EatingScene::releaseTubs() {
  for (int k = 0; k < 4; ++k) {
    Sprite* tub = flavourTub[k];
    if (!is(tub, Held::kInHand)) continue;
    Soundcall(4);
    set(tub, Held::kReturning);
    tub->run(after(kReturnTime, call([tub] { set(tub, Held::kArmed); })));
    flavourInHand->run(spawn(moveTo(kReturnTime, kTubHome[k]), call([this] { Soundcall(4); })));
  }
}

int EatingScene::iceCreamFlavour() const {
  for (int k = 0; k < 4; ++k)
    if (is(flavourTub[k], Held::kDone)) return k + 1;
  // A second flavour picked and let go re-arms the chosen one; the ice cream then takes the scoop on top.
  int flavour = 0;
  for (int k = 0; k < 4; ++k)
    if (scoop[k]->isVisible() && (flavour == 0 || scoop[k]->localZ() > scoop[flavour - 1]->localZ())) flavour = k + 1;
  return flavour;
}

void EatingScene::tapTick() {
  if (!touches(doneTick) || !doneTick->isVisible()) return;
  const int flavour = iceCreamFlavour();
  if (flavour == 0) return;
  handpointer(100);
  doneTick->hide();
  iceCreamUse->setFile(numbered("fullusecream", flavour));
  iceCreamUse->show();
  iceCreamPanel->run(
      sequence(spawn(scaleTo(kPanelCloseTime, 0), call([this] { Soundcall(7); })), call([this] { think(5); })));
}

void EatingScene::resetIceCream() {
  for (Sprite* tub : flavourTub) set(tub, Held::kArmed);
  for (Sprite* s : scoop) s->hide();
  set(iceCreamThumb, Held::kArmed);
  iceCreamUse->setScale(1);
  // An eaten ice cream has shrunk to nothing; a thrown one is hidden already. Either way the table is clear.
  iceCreamUse->hide();
}

}  // namespace sv
