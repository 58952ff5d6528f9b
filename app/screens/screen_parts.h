// Small pieces that the shell screens build the same way.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"

namespace sv {

// Adds a node to the screen at a place and z order.
template <class T>
T* place(Node* screen, std::unique_ptr<T> node, Vec2 at, int z = 0) {
  node->setPosition(at);
  return screen->addChild(std::move(node), z);
}

inline Sprite* placeSprite(Node* screen, const std::string& file, Vec2 at, int z = 0) {
  return place(screen, Sprite::create(file), at, z);
}

// A one-by-one touch listener whose began acts and claims; moved and ended only follow the finger.
void listenForTouches(Node* screen, std::function<void(Vec2)> began, bool swallows, Vec2* touchPoint);

// Shows the icon ad at the frame's loaded place when the SDK has one; otherwise hides it, and moves the frame to
// the other place when one is given.
void showIconAdIfLoaded(Node* frame, Vec2 loadedPlace, Vec2 iconCentre, const Vec2* unloadedPlace = nullptr);

}  // namespace sv
