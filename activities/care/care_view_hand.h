// What every tool of the care scene does with the hand: it leaves its thumb in the tray for the finger, and flies
// back there when it is let go short of its target.
#pragma once

#include <cstdint>

#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv::care {

// The runs that send a tool home: a pick-up ends them, so that the old return cannot pull the tool from under
// the finger or hide it in mid-drag.
constexpr int kGoingHome = 0x4ca2e;

inline ActionPtr goingHome(ActionPtr action) {
  action->setTag(kGoingHome);
  return action;
}

inline void endReturn(Node* node) { node->stopActionsByTag(kGoingHome); }

inline bool contains(const Node* node, Vec2 point) { return node->boundingBox().contains(point); }

inline void setSlotShown(SkeletonNode* baby, const char* slot, bool shown) {
  baby->setSlotColor(slot, {255, 255, 255, std::uint8_t(shown ? 255 : 0)});
}

// The tool shows under the finger in place of its thumb.
inline void takeFromTray(Sprite* thumb, Sprite* inHand, Vec2 point) {
  endReturn(inHand);
  endReturn(thumb);
  inHand->setPosition(point);
  inHand->show();
  thumb->hide();
}

// The tool flies back to the tray and its thumb comes back once it has landed.
inline void sendBack(Sprite* thumb, Sprite* inHand, Vec2 home) {
  audio::play("item_back_to_place.mp3");
  inHand->run(goingHome(sequence(moveTo(0.5f, home), sv::hide())));
  thumb->run(goingHome(after(0.5f, sv::show())));
}

}  // namespace sv::care
