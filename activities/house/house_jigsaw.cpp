// The jigsaw and the finale. Sixteen pieces wait in a tray of four slots; a piece dragged onto its own place
// stays there, and the tray closes the gap like a conveyor, sliding the pieces after it along and bringing in
// the next one. The full picture then fades in, and its done button opens the finale and the next button.
#include "activities/house/house_making.h"
#include "activities/house/house_places.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"

using namespace house;
using namespace sv;

namespace {

// How long the tray stays shut after a piece starts for a slot: the first piece of a refill has the farthest to
// go, and the one bound for the last slot the least.
constexpr std::array<float, 3> kUnlockByRefill{2.1f, 1.6f, 1.1f};
constexpr float kUnlockLastSlot = 0.6f;

struct Finale {
  const char* plist;
  Vec2 place;
  float seconds;  // of emission; -1 for ever
};
constexpr std::array<Finale, 3> kFinale{{{"okicon.plist", {392, 512}, 5},
                                         {"effect_juqing01_star01.plist", {512, 512}, -1},
                                         {"effect_juqing03_star01.plist", {377, 427}, 5}}};

// The popup's layers grow from nothing (or shrink back) on the spot.
void popup(Node* node, float scale, bool sound) {
  ActionPtr grow = spawn(scaleTo(1, scale), moveTo(0.5f, kCentre));
  if (sound) grow = spawn(std::move(grow), call([] { audio::play("popup_open.mp3"); }));
  node->run(std::move(grow));
}

}  // namespace

void house_making::puzzel_popup_open(float) {
  puzzleLocked = false;
  popup(puzzleBackdrop, 1, true);
  for (Node* layer : {puzzlePanel, puzzleDarkImage, puzzlePicture}) popup(layer, 1, false);
  slide(puzzleSidePanel, 1, 1, kSidePanelHome, "tool_fly_back.mp3");
  slide(puzzleDone, 1, 1, kPuzzleDoneHome);
  for (std::size_t k = 0; k < kTrayPlaces.size(); ++k) slide(puzzleThumbs[k], 1, 1, kTrayPlaces[k]);
  unlockAt(2.1f);
}

void house_making::touchTraySlot() {
  for (std::size_t k = 0; k < puzzleSlots.size(); ++k) {
    if (hits(puzzleSlots[k])) {
      touchedSlot = int(k) + 1;
      return;
    }
  }
}

bool house_making::pickPiece() {
  for (std::size_t k = 0; k < puzzleThumbs.size(); ++k) {
    Sprite* piece = puzzleThumbs[k];
    if (piece->opacity() != kPieceWaiting || !hits(piece)) continue;
    audio::play("button_touch.mp3");
    heldPiece = int(k) + 1;
    refillSlot = 1;
    pieceHome = piece->position();
    puzzleProbe->setPosition(kPieceTargets[k]);
    lock();
    pieceInHand = true;
    piece->setOpacity(kPieceInHand);
    return true;
  }
  return false;
}

// A piece answers only to the probe at its own place.
void house_making::dragPiece() {
  Sprite* piece = puzzleThumbs[std::size_t(heldPiece) - 1];
  if (piece->opacity() != kPieceInHand) return;
  piece->setPosition(touchPoint);
  if (overlap(piece, puzzleProbe)) placePiece();
}

void house_making::placePiece() {
  const std::size_t k = std::size_t(heldPiece) - 1;
  audio::play("coloring_selected.mp3");
  pieceInHand = false;
  puzzleLocked = true;
  ++piecesPlaced;
  puzzleTargets[k]->show();
  puzzleThumbs[k]->hide();
  burst("progressDoneParticles_final_edit.plist", kPieceTargets[k], 0.6f, 0.5f);
  puzzleThumbs[k]->setOpacity(kPiecePlaced);
  unlockAt(1.1f);
  praiseAt(0.1f);
  if (piecesPlaced == kPieces) {
    completePicture();
  } else {
    scheduleOnce(&house_making::puzzel_thumb_move1, 0.6f);
  }
}

void house_making::releasePiece() {
  Sprite* piece = puzzleThumbs[std::size_t(heldPiece) - 1];
  if (piece->opacity() != kPieceInHand) return;
  scheduleOnce(&house_making::random_sound, 0.1f);
  audio::play("return_tool.mp3");
  pieceInHand = false;
  piece->run(spawn(backInOut(moveTo(kToolHome, pieceHome)), fadeTo(0.5f, kPieceWaiting)));
  piece->setOpacity(kPieceWaiting);
  unlockAt(kReleaseUnlock);
}

// --- The tray refill, one frame a piece: from the emptied slot rightwards, each slot takes the next piece not
// yet placed, until slot 4 is filled or no piece is left.

void house_making::puzzel_thumb_move1(float) {
  if (!refillStep(1)) scheduleOnce(&house_making::puzzel_thumb_move2, 0);
}

void house_making::puzzel_thumb_move2(float) {
  if (!refillStep(2)) scheduleOnce(&house_making::puzzel_thumb_move3, 0);
}

void house_making::puzzel_thumb_move3(float) {
  if (!refillStep(3)) scheduleOnce(&house_making::puzzel_thumb_move4, 0);
}

void house_making::puzzel_thumb_move4(float) {
  if (!refillStep(4)) unlockPuzzleAfter(0);
}

bool house_making::refillStep(int emptied) {
  if (touchedSlot != emptied || heldPiece >= kPieces) return false;
  using Step = void (house_making::*)(float);
  constexpr std::array<Step, 4> kSteps{&house_making::puzzel_thumb_move1, &house_making::puzzel_thumb_move2,
                                       &house_making::puzzel_thumb_move3, &house_making::puzzel_thumb_move4};
  const Step again = kSteps[std::size_t(emptied) - 1];
  ++heldPiece;
  Sprite* piece = puzzleThumbs[std::size_t(heldPiece) - 1];
  if (piece->opacity() != kPieceWaiting) {
    if (emptied == kTraySlots) unlockPuzzleAfter(kUnlockLastSlot);
    scheduleOnce(again, 0);
    return true;
  }
  const int slot = emptied + refillSlot - 1;
  piece->run(moveTo(0.5f, kTrayPlaces[std::size_t(slot) - 1]));
  if (slot == kTraySlots) {
    unlockPuzzleAfter(kUnlockLastSlot);
    if (emptied != kTraySlots) touchedSlot = 0;
    return true;
  }
  unlockPuzzleAfter(kUnlockByRefill[std::size_t(refillSlot) - 1]);
  ++refillSlot;
  scheduleOnce(again, 0);
  return true;
}

// Only the last unlock started counts: each one cancels those before it.
void house_making::unlockPuzzleAfter(float wait) {
  puzzleSlots[0]->stopAllActions();
  puzzleSlots[0]->run(after(wait, call([this] {
                              heldPiece = 0;
                              puzzleLocked = false;
                            })));
}

void house_making::completePicture() {
  puzzlePicture->run(after(0.5f, fadeTo(0.5f, 255)));
  for (Sprite* target : puzzleTargets)
    target->run(sequence(delay(0.5f), fadeTo(0.5f, 0), call([this] { puzzleDarkImage->hide(); })));
  puzzleDone->run(after(1, sv::show()));
  puzzleDone->run(repeatForever(sequence(scaleTo(0.5f, 1), scaleTo(0.5f, 0.9f))));
  unlockAt(1.1f);
}

bool house_making::tapPuzzleDone() {
  if (!hits(puzzleDone) || puzzleDone->opacity() != 255 || !puzzleDone->isVisible()) return false;
  puzzleDone->stopAllActions();
  puzzleDone->run(scaleTo(0.5f, 0));
  slide(puzzleSidePanel, 0.5f, 0.5f, {kSidePanelHome.x, -500}, "tool_fly_back.mp3");
  popup(puzzleBackdrop, 0, true);
  popup(puzzlePanel, 0, false);
  popup(puzzlePicture, 0, false);
  scheduleOnce(&house_making::end_particle, 1);
  lock();
  puzzleDone->setOpacity(254);
  return true;
}

void house_making::end_particle(float) {
  frame.bringNextButton();
  for (const Finale& f : kFinale) {
    ParticleSystem* p = burst(f.plist, f.place, 1, f.seconds);
    p->resetSystem();
  }
  audio::play("Claping.mp3");
  audio::play("cheer.mp3");
}
