#pragma once

namespace quintaro {

struct Control;

// Repaints a control at once, before a blocking pause, so that each step of an animation is
// seen although no events run during the pause.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual void Repaint(const Control &control) = 0;
};

} // namespace quintaro
