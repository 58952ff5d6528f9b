// The step sequencer, which brings each chore in and closes it, and the motions that the chores share.
#include "activities/garden/garden_view.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"

namespace sv {

// The step sequencer: each case brings its chore in.
void RudadAdaroDazivoView::ToolCome(int n) {
  // ToolCome and ToolOut count separately: ToolOut(14) closes the broken roof, not the sun of
  // ToolCome(14). The roof, for one, runs 19, 20, ToolOut(14), 21, 22, ToolOut(15), 23, 24,
  // ToolOut(16), 25. A number without a case, such as 29, does nothing, so a chain that reaches it
  // stops there.
  switch (n) {
    case 1:
      return bringBag();
    case 2:
      return showPooMarker();
    case 3:
      return bringPoos();
    case 4:
      return bringBroom();
    case 5:
      return offerDustpan();
    case 6:
      return bringBinForBag();
    case 7:
      return showPotMarker();
    case 8:
      return bringPotPieces();
    case 9:
      return bringPotBroom();
    case 10:
      return bringBinForSoil();
    case 11:
      return bringNewPot();
    case 12:
      return bringSeeds();
    case 13:
      return bringCan();
    case 14:
      return bringSunThumb();
    case 15:
      return showHouseMarker();
    case 16:
      return offerCobwebBroom();
    case 17:
      return offerBrush();
    case 18:
      return offerShower();
    case 19:
      return showRoofMarker();
    case 20:
      return bringBinForRoof();
    case 21:
      return bringRoofThumb();
    case 22:
      return bringDriller();
    case 23:
      return dropNails();
    case 24:
      return bringHammer();
    case 25:
      return bringCategoryRow();
    case 26:
      return bringItemPanel();
    case 27:
      return offerGiftBox();
    case 28:
      return startFinale();
    case 30:
      return showDecorationOnMainView();
    default:
      return;
  }
}

// Closes a finished chore and chains to the next.
void RudadAdaroDazivoView::ToolOut(int n) {
  switch (n) {
    case 1:
      return garbageBagged();
    case 2:
      return pooBagged();
    case 3:
      return dustpanEmptied();
    case 4:
      return bagBinned();
    case 5:
      return potPieceBinned();
    case 6:
      return soilBinned();
    case 7:
      return shovelAway();
    case 8:
      return seedsAway();
    case 9:
      return canAway();
    case 10:
      return potDone();
    case 11:
      // The three washing tools share one closer and are told apart by an index from 0, which is
      // the number less 11.
      return washToolAway(0);
    case 12:
      return washToolAway(1);
    case 13:
      return washToolAway(2);
    case 14:
      return roofBinned();
    case 15:
      return drillerAway();
    case 16:
      return roofDone();
    default:
      return;
  }
}

// Motions that the chores share.

void RudadAdaroDazivoView::slideIn(Node* node, Vec2 to, float duration, float wait, bool sound) {
  auto move = elasticOut(moveTo(duration, to), 0.3f);
  // Spawning the sound with the move keeps both behind the wait, so a delayed slide is not heard
  // early. The old move is consumed and a new one assigned, which is what the next line runs.
  if (sound) move = spawn(std::move(move), call([] { audio::play("panel_come.mp3"); }));
  node->run(after(wait, std::move(move)));
}

void RudadAdaroDazivoView::slideOut(Node* node, Vec2 to, float duration, float wait, bool sound) {
  auto move = backIn(moveTo(duration, to));
  if (sound) move = spawn(std::move(move), call([] { audio::play("tool_back_to_place.mp3"); }));
  node->run(after(wait, std::move(move)));
}

void RudadAdaroDazivoView::later(float seconds, std::function<void()> step) {
  // The delay is an action of the view itself. Several may be pending at once and none holds up
  // another, which startHammering relies on for its eight nails.
  run(after(seconds, call(std::move(step))));
}

void RudadAdaroDazivoView::pulse(Node* node) {
  node->run(repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1))));
}

void RudadAdaroDazivoView::bagWobble() {
  // Both halves get the same motion, or the bag would come apart. It lasts 0.8 seconds and ends at
  // scale 1 with no turn, so it can be repeated without drift.
  for (Sprite* half : {bagFront, bagBack})
    half->run(
        sequence(spawn(scaleTo(0.2f, 1, 1.1f), rotateTo(0.2f, -2)), spawn(scaleTo(0.2f, 1, 1.2f), rotateTo(0.2f, 0)),
                 spawn(scaleTo(0.2f, 1, 1.1f), rotateTo(0.2f, 2)), spawn(scaleTo(0.2f, 1, 1), rotateTo(0.2f, 0))));
}

void RudadAdaroDazivoView::dropIn(Node* node, Vec2 at, float fall) {
  // The node is put at the start of the fall at once: the broken roof begins at y 246 and sinks to
  // 246 - 170 = 76. It ends hidden and at scale 0, so a node to be used again needs both put back.
  node->setPosition(at);
  node->run(sequence(
      spawn(jumpTo(0.6f, at, 100, 1), rotateBy(0.6f, 360), moveTo(0.6f, {at.x, at.y - fall}), scaleTo(0.6f, 0)),
      sv::hide()));
}

void RudadAdaroDazivoView::openCloseUp(Layer* closeUp) {
  closeUp->run(spawn(scaleTo(0.5f, 1), call([] { audio::play("pop_up_open.mp3"); })));
}

void RudadAdaroDazivoView::shutCloseUp(Layer* closeUp, float wait) {
  // The layer is gone at wait + 0.5 seconds, so a step that needs the view clear must come later
  // than that.
  closeUp->run(after(wait, spawn(scaleTo(0.5f, 0), call([] { audio::play("close_popup.mp3"); }))));
}

// A tool used through a sprite of its own goes home, and its thumb leaves for its parking place.
void RudadAdaroDazivoView::flyInHandHome(Sprite* inHand, Sprite* thumb, Vec2 parking) {
  // The whole takes 2 seconds. The tool reaches toolHome and hides at 1 second, just when the
  // thumb shows and starts for its parking place. drillerAway waits those 2 seconds before the
  // next step.
  inHand->run(sequence(spawn(moveTo(1, toolHome), call([] { audio::play("return_tool.mp3"); })), sv::hide()));
  thumb->run(sequence(delay(1), sv::show(),
                      spawn(backIn(moveTo(1, parking)), call([] { audio::play("tool_back_to_place.mp3"); }))));
}

}  // namespace sv
