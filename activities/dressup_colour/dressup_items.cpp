// The dress-up items: a tap on a free item throws a copy of it onto the puppy, which then wears it; once every
// category has been chosen from, the next button comes.
#include "activities/dressup_colour/dressup.h"
#include "activities/dressup_colour/dressup_places.h"
#include "app/placing.h"
#include "app/praise.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"

using namespace dressup_places;
using namespace sv;

// Only the open category's page is on screen, so in practice a tap meets the items of that page alone. A locked
// item ends its category's tests; a free one lets the rest be asked too.
void dressup::tapItems() {
  for (int c = 1; c <= kCategories; ++c) {
    const Outfit o = outfit(Category(c));
    for (int k = 1; k <= kItems; ++k) {
      if (!hits(o.thumbs[k])) continue;
      o.chosen = k;
      if (lockBadges[k]->isVisible()) {
        popup.open();
        break;
      }
      chooseItem(Category(c), k);
    }
  }
}

void dressup::chooseItem(Category c, int item) {
  const Outfit o = outfit(c);
  const CategoryRow& row = kCategoryRows[int(c) - 1];
  Sprite* thumb = o.thumbs[item];
  touchLock = 1;
  o.isWorn = true;
  audio::play("starTouch.mp3");

  flySparkle =
      placeBurst(this, "doneParticles.plist", thumb->position(), ParticleSystem::kEmitsForever, {.z = kParticleZ});
  flySparkle->run(sequence(moveTo(kFlight, row.wornPlace), sv::hide()));

  // The flyer takes the item's own picture and size: a dress must not fly cropped to the shape of a shoe.
  o.fly->setPosition(thumb->position());
  o.fly->show();
  o.fly->setScale(0);
  o.fly->setLocalZ(kFlyingZ);
  o.fly->setFile(wornFile(c, item));
  o.fly->run(sequence(spawn(moveTo(kFlight, row.wornPlace), scaleTo(kFlight, row.flightEndScale)), sv::hide()));

  thumb->run(sequence(rotateTo3D(kFlipHalf, 0, 180, 0), rotateTo3D(kFlipHalf, 0, 0, 0)));

  scheduleOnce(&dressup::touch_manage_dressup, kItemLock);
  switch (c) {
    case Category::kBelts:
      scheduleOnce(&dressup::Texture_ChangeBelt, kFlight);
      break;
    case Category::kDresses:
      scheduleOnce(&dressup::Texture_ChangeClothe, kFlight);
      break;
    case Category::kShoes:
      scheduleOnce(&dressup::Texture_ChangeShoes, kFlight);
      break;
    case Category::kGoggles:
    case Category::kNone:
      scheduleOnce(&dressup::Texture_ChangeGoggels, kFlight);
      break;
  }
  scheduleOnce(&dressup::appreciate_sound, kFlight);
}

void dressup::Texture_ChangeBelt(float) { swapWornImage(Category::kBelts); }
void dressup::Texture_ChangeClothe(float) { swapWornImage(Category::kDresses); }
void dressup::Texture_ChangeShoes(float) { swapWornImage(Category::kShoes); }
void dressup::Texture_ChangeGoggels(float) { swapWornImage(Category::kGoggles); }

// As the flying copy lands, the puppy wears the item chosen last, with a burst over it.
void dressup::swapWornImage(Category c) {
  const Outfit o = outfit(c);
  const CategoryRow& row = kCategoryRows[int(c) - 1];
  audio::play("coloring_selected.mp3");
  o.worn->setFile(wornFile(c, o.chosen));
  placeBurst(this, row.burst, o.worn->position(), kBurst, {.scale = row.burstScale, .z = kParticleZ});
}

void dressup::appreciate_sound(float) { sayPraise(kTenPraiseLines); }

// Once, on the touch that makes the fourth category worn; the button was armed from the start.
void dressup::bringNextWhenDressed() {
  Sprite* next = frame.nextButton();
  if (!(beltWorn && dressWorn && shoesWorn && gogglesWorn) || next->isVisible()) return;
  next->show();
  frame.bringNextButton(kNextWait);
}
