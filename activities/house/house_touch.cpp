// The house scene's three touch handlers: the top bar first, then the touch lock, then each step on its own state.
#include "activities/house/house_making.h"

using namespace sv;

// Every step's test is its own: a step that acts does not keep a later one from being asked.
bool house_making::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (frame.handleTopBar(touchPoint)) return true;
  if (touchLock != 0) return true;
  if (logState == LogState::kWaiting) pickLog();
  if (drillState == DrillState::kWaiting) pickDrill();
  if (!(screwState == ScrewState::kScrewWaiting && pickScrew()) && screwState == ScrewState::kHammerWaiting)
    pickHammer();
  strike();
  if (paintState == PaintState::kBucketWaiting) takeBrush();
  if (tintState == TintState::kOpen) tapTintDone();
  if (boardState == BoardState::kWaiting) pickBoard();
  if (boardState == BoardState::kFixed) chooseName();
  if (boardState == BoardState::kFixed) confirmName();
  if (foodState == FoodState::kWaiting) pickFood();
  touchTraySlot();
  if (!puzzleLocked) pickPiece();
  tapPuzzleDone();
  return true;
}

void house_making::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (logState == LogState::kInHand) dragLog();
  if (drillState == DrillState::kInHand) dragDrill();
  if (screwState == ScrewState::kScrewInHand) dragScrew();
  if (screwState == ScrewState::kHammerInHand) dragHammer();
  if (paintState == PaintState::kBrushInHand) paint(touch);
  if (boardState == BoardState::kInHand) dragBoard();
  if (foodState == FoodState::kInHand) dragFood();
  if (pieceInHand) dragPiece();
}

void house_making::onTouchEnded(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (logState == LogState::kInHand) releaseLog();
  if (drillState == DrillState::kInHand) releaseDrill();
  if (screwState == ScrewState::kHammerInHand) {
    releaseHammer();
  } else if (screwState == ScrewState::kScrewInHand) {
    releaseScrew();
  }
  if (paintState == PaintState::kBrushInHand) releaseBrush();
  if (boardState == BoardState::kInHand) releaseBoard();
  if (foodState == FoodState::kInHand) releaseFood();
  if (pieceInHand) releasePiece();
}
