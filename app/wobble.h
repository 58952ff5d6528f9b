// The idle wobble that invites a tap: every few seconds one button, drawn at random, squashes and springs back,
// or the icon-ad frame pulses.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/node.h"

namespace sv {

// Six 0.1 s steps to absolute scales, so a button ends at scale 1 whatever it was built with.
void wobble(Node* button);
// Four 0.25 s steps: 0.9, 1, 0.9, 1.
void pulseIconFrame(Node* frame);

// The draw table of a screen: draw k of 1..n picks the k-th button, and the icon-ad frame comes last when there
// is one. The first draw comes 1 s after the screen is built.
class IdleWobble : public Node {
 public:
  static IdleWobble* attach(Node* screen, std::vector<Node*> buttons, Node* iconFrame = nullptr, float period = 4);
  // An activity may swap one button of its table for another (the dress-up wobbles its page arrow).
  void setButton(std::size_t index, Node* button) { buttons_.at(index) = button; }

  void UIBtnRandomScale();

 private:
  std::vector<Node*> buttons_;
  Node* iconFrame_ = nullptr;
  float period_ = 4;
};

}  // namespace sv
