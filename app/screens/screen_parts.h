// Small pieces that the shell screens build the same way.
#pragma once

#include <memory>
#include <string>

#include "app/placing.h"
#include "platform/scene/node.h"
#include "platform/scene/touch.h"

namespace sv {

class ScrollView;

// A one-by-one touch listener whose began acts and claims; moved and ended only follow the finger.
void listenForTouches(Node* screen, std::function<void(Vec2)> began, bool swallows, Vec2* touchPoint);

// Shows the icon ad at the frame's loaded place when the SDK has one; otherwise hides it, and moves the frame to
// the other place when one is given.
void showIconAdIfLoaded(Node* frame, Vec2 loadedPlace, Vec2 iconCentre, const Vec2* unloadedPlace = nullptr);

// The knob beside a scrolling list: it stands 5 points lower for each percent that the list has scrolled, and
// stays between its top place and its lowest.
void followList(Node* knob, const ScrollView& list, float top, float lowest);

}  // namespace sv
