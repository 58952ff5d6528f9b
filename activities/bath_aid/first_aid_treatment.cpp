// The start of the treatment: the kit opens, the thermometer takes the cub's temperature and drops go into both
// red eyes.
#include "activities/bath_aid/first_aid_kit_view.h"
#include "activities/bath_aid/first_aid_places.h"
#include "app/activity_sounds.h"
#include "app/sound_cue.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/ui/progress_timer.h"

using namespace first_aid;
using namespace sv;

namespace {

constexpr Vec2 kKitHintFrom{554.399109f, 73.91571f}, kKitHintTo{358.39917f, 667.82605f};
constexpr Vec2 kDropperHintFrom{517.11908f, 85.205612f}, kDropperHintTo{245.759247f, 579.550232f};
constexpr Vec2 kTissueHintFrom{534.527161f, 112.839813f}, kTissueHintTo{311.295197f, 336.983612f};

// Offsets of the tip from the finger. With the thermometer held at (400, 500), the probe sits at
// (355, 585).
constexpr Vec2 kThermometerTip{-45, 85};
constexpr Vec2 kThermometerOnForehead{501.759094f, 614.092896f};
constexpr Vec2 kDropperTip{90, -60};

// What differs between the two eyes.
struct Eye {
  // The slot is the red eye on the cub's rig, which is made clear once the mark over it has faded.
  Vec2 dropFrom;   // where the dropper is held over the eye
  Vec2 dropStart;  // where each drop falls from and to
  Vec2 dropEnd;
  const char* slot;
};
constexpr Eye kLeftEye{
    {210.943268f, 682.410706f}, {286.719238f, 604.113892f}, {286.719238f, 566.500732f}, "left_red_eye"};
constexpr Eye kRightEye{
    {377.855164f, 675.502197f}, {456.703125f, 604.113892f}, {457.727142f, 566.500732f}, "right_red_eye"};

}  // namespace

bool first_aid_kit_view::tapKit() {
  if (!hits(kitBox)) return false;
  hideHint();
  // Has to follow hideHint, which would otherwise cancel the timer set here.
  hintAt(kKitHintFrom, kKitHintTo, 0.5f);
  audio::play("popup_open.mp3");
  kitBox->setFile("first_aid_kit_open_FV.png");
  thermometerPanel->setPosition(kPanelPlace);
  thermometerPanel->setScale(0);
  thermometerPanel->run(backOut(scaleTo(0.5f, 1)));
  lock();
  unlockAt(0.6f);
  treatStep = TreatStep::kThermometerThumb;
  return true;
}

bool first_aid_kit_view::tapThermometer() {
  if (!hits(thermometerPanel)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  thermometerPanel->hide();
  thermometer->show();
  // The lock holds back new taps but not this drag: the move and end handlers look at the step and
  // not at touchLock. No unlock is set here; takeTemperature or releaseThermometer does that.
  lock();
  treatStep = TreatStep::kThermometerInHand;
  return true;
}

void first_aid_kit_view::dragThermometer() {
  thermometer->setPosition(touchPoint);
  placeProbe(kThermometerTip);
  if (overlap(tipProbe, foreheadLight)) takeTemperature();
}

// The reading blinks 6 times for 0.6 s and the light 3 times for 1.2 s, so both end at 3.6 s with
// the beep. The thermometer flies back from 4 to 4.5 s, its panel closes by 5.2 s, the dropper's
// panel opens from 5.3 to 5.8 s, and touches unlock at 5.9 s. The step changes at once, so further
// moves and the lift of this touch do nothing.
void first_aid_kit_view::takeTemperature() {
  hideHint();
  hintAt(kDropperHintFrom, kDropperHintTo, 5.8f);
  beepLoopId = activity_sounds::playLoop("targetDetected.mp3");
  // The id is copied, so this stops the loop started here even if beepLoopId has changed by then.
  later(3.6f, [id = beepLoopId] { audio::stop(id); });
  thermometer->setPosition(kThermometerOnForehead);
  thermometerReading->run(repeat(sequence(sv::show(), scaleTo(0.3f, 0.7f), scaleTo(0.3f, 0.8f)), 6));
  foreheadLight->run(repeat(sequence(delay(0.6f), sv::show(), delay(0.6f), sv::hide()), 3));
  thermometer->run(
      sequence(delay(4), backInOut(moveTo(0.5f, thermometerPanel->position())), sv::hide(), place(kParked)));
  panelOut(thermometerPanel, 4.5f);
  panelIn(dropperPanel, 5.3f);
  unlockAt(5.9f);
  treatStep = TreatStep::kDropperThumb;
}

// Reached only when the forehead was missed, since a reading has already moved the step on. The
// thumb's step returns at once, but the tap waits for the unlock at 0.6 s, after the 0.5 s flight
// home.
void first_aid_kit_view::releaseThermometer() {
  hideHint();
  hintAt(kKitHintFrom, kKitHintTo, 0.5f);
  audio::play("return_tool.mp3");
  sendHome(thermometer, thermometerPanel->position());
  thermometerPanel->run(after(0.5f, sv::show()));
  unlockAt(0.6f);
  treatStep = TreatStep::kThermometerThumb;
}

bool first_aid_kit_view::tapDropper() {
  if (!hits(dropperPanel)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  dropperPanel->hide();
  dropper->show();
  lock();
  treatStep = TreatStep::kDropperInHand;
  return true;
}

// Both eyes are tried in the same move, so a dropper held over both treats both.
void first_aid_kit_view::dragDropper() {
  dropper->setPosition(touchPoint);
  placeProbe(kDropperTip);
  if (overlap(tipProbe, leftEyeMark) && leftEyeMark->opacity() == 255) dropIntoEye(true);
  if (overlap(tipProbe, rightEyeMark) && rightEyeMark->opacity() == 255) dropIntoEye(false);
  if (eyesTreated == 2) closeEyeDrops();
}

// The squeezes take 0.3 + 3 x 1.8 = 5.7 s. The mark has faded by 5.8 s, when the rig's red eye
// goes too; the success flash comes at 6.2 s and the dropper is home at 6.5 s. kDropsFalling keeps
// moves and the lift from disturbing the tool meanwhile.
void first_aid_kit_view::dropIntoEye(bool left) {
  const Eye& eye = left ? kLeftEye : kRightEye;
  Sprite* mark = left ? leftEyeMark : rightEyeMark;
  Sprite* drop = left ? leftDrop : rightDrop;
  hideHint();
  eyesTreated += 1;
  dropper->setPosition(eye.dropFrom);
  dropper->run(after(0.3f, repeat(sequence(scaleTo(0.5f, 0.7f), scaleTo(0.5f, kToolScale), delay(0.8f)), 3)));
  drop->run(after(0.3f, repeat(sequence(sv::show(), fadeTo(0.5f, 255),
                                        withSound("Vorny_drop.mp3", moveTo(1, eye.dropEnd), fadeTo(1, 0)), sv::hide(),
                                        place(eye.dropStart), delay(0.3f)),
                               3)));
  mark->run(sequence(delay(0.8f), fadeTo(5, 0)));
  later(5.8f, [this, slot = eye.slot] { setSlotAlpha(slot, 0); });
  later(6.2f, [this, at = mark->position()] { successFlash(at); });
  dropper->run(after(6, sequence(backInOut(moveTo(0.5f, dropperPanel->position())), sv::hide())));
  dropperPanel->run(after(6.5f, sv::show()));
  // The panel comes back for the other eye.
  later(6.5f, [this] { treatStep = TreatStep::kDropperThumb; });
  unlockAt(6.6f);
  treatStep = TreatStep::kDropsFalling;
}

// Called in the same move as the last dropIntoEye, so its times run beside that call's. The
// dropper's panel shrinks from 6.7 to 7.2 s, the tissue panel and progress bar come in from 7.3 to
// 7.8 s, and touches unlock at 8 s. Setting eyesTreated to 3 keeps dragDropper from closing the
// step twice.
void first_aid_kit_view::closeEyeDrops() {
  hideHint();
  hintAt(kTissueHintFrom, kTissueHintTo, 7.8f);
  lock();  // which also drops the second eye's unlock at 6.6 s
  eyesTreated = 3;
  // After the second eye's setting of the dropper's step at 6.5 s.
  later(7, [this] { treatStep = TreatStep::kTissueThumb; });
  dropper->run(after(6, sequence(backInOut(moveTo(0.5f, dropperPanel->position())), sv::hide(), place(kParked))));
  panelOut(dropperPanel, 6.5f);
  progressFrame->run(after(7.3f, backInOut(moveTo(0.5f, kBarShown))));
  panelIn(tissuePanel, 7.3f);
  unlockAt(8);
}

void first_aid_kit_view::releaseDropper() {
  hideHint();
  // The hint is repeated only until the first eye has been treated.
  if (eyesTreated == 0) hintAt(kDropperHintFrom, kDropperHintTo, 0.5f);
  audio::play("return_tool.mp3");
  sendHome(dropper, dropperPanel->position());
  dropperPanel->run(after(0.5f, sv::show()));
  unlockAt(0.6f);
  treatStep = TreatStep::kDropperThumb;
}
