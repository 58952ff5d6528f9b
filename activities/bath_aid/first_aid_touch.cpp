// The first-aid scene's three touch handlers: which step each state lets a touch reach.
#include "activities/bath_aid/first_aid_kit_view.h"

using namespace sv;

bool first_aid_kit_view::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (frame.handleTopBar(touchPoint)) return true;
  // The lock holds the game while things move into place; each step's pointer comes when they are there, so a touch
  // while it shows is taken, or the first tap on it would do nothing.
  if (touchLock != 0 && !hintPointer->isVisible()) return true;
  tapGame();
  return true;
}

// The first step that acts ends the handler.
bool first_aid_kit_view::tapGame() {
  if (binStage == BinStage::kTipped && tapBin()) return true;
  if (binStage == BinStage::kPicking && pickLitter()) return true;
  if (tapTreatment()) return true;
  if (finishStep == FinishStep::kStripThumb && stripsTaken < 2 && tapBandages()) return true;
  if (finishStep == FinishStep::kSprayThumb && tapSpray()) return true;
  if (finishStep == FinishStep::kCookieThumb && tapCookie()) return true;
  return false;
}

bool first_aid_kit_view::tapTreatment() {
  switch (treatStep) {
    case TreatStep::kKit:
      return tapKit();
    case TreatStep::kThermometerThumb:
      return tapThermometer();
    case TreatStep::kDropperThumb:
      return tapDropper();
    case TreatStep::kTissueThumb:
      return tapTissue();
    case TreatStep::kCottonThumb:
      return tapCotton();
    case TreatStep::kCapOff:
      return tapCapOff();
    case TreatStep::kFirstDabThumb:
      return tapDab(0);
    case TreatStep::kSecondDabThumb:
      return tapDab(1);
    case TreatStep::kCapOn:
      // Nothing else is on offer while the cap waits: a tap that misses it ends here too.
      tapCapOn();
      return true;
    default:
      return false;
  }
}

// Each test reads the state afresh: a success moves its chain on, so no later test of that chain acts in the same
// move.
void first_aid_kit_view::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (binStage == BinStage::kHolding) dragLitter();
  if (treatStep == TreatStep::kThermometerInHand) dragThermometer();
  if (treatStep == TreatStep::kDropperInHand) dragDropper();
  if (treatStep == TreatStep::kTissueInHand) dragTissue();
  if (treatStep == TreatStep::kCottonInHand) dragCotton();
  if (treatStep == TreatStep::kFirstDabInHand) dragDab(0);
  if (treatStep == TreatStep::kSecondDabInHand) dragDab(1);
  if (finishStep == FinishStep::kStripInHand) dragStrip();
  if (finishStep == FinishStep::kSprayInHand) dragSpray();
  if (finishStep == FinishStep::kCookieInHand) dragCookie();
}

void first_aid_kit_view::onTouchEnded(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (binStage == BinStage::kHolding) releaseLitter();
  if (treatStep == TreatStep::kThermometerInHand) releaseThermometer();
  if (treatStep == TreatStep::kDropperInHand) releaseDropper();
  if (treatStep == TreatStep::kTissueInHand) releaseTissue();
  if (treatStep == TreatStep::kCottonInHand) releaseCotton();
  if (treatStep == TreatStep::kFirstDabInHand) releaseDab(0);
  if (treatStep == TreatStep::kSecondDabInHand) releaseDab(1);
  if (finishStep == FinishStep::kCookieInHand) releaseCookie();
  if (finishStep == FinishStep::kSprayInHand) releaseSpray();
  if (finishStep == FinishStep::kStripInHand) releaseStrip();
}
