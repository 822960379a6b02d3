/*
 * Declares the modal message boxes that the core asks of the platform: the caller picks buttons
 * and an icon, and Show returns the answer as a BoxAnswer.
 */
#pragma once
#include <string>

namespace quintaro {

enum class BoxButtons { Ok, OkCancel, YesNoCancel };
enum class BoxIcon { None, Information, Question, Exclamation, Critical };
enum class BoxAnswer { Ok, Cancel, Yes, No };

// Modal message boxes.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual BoxAnswer Show(const std::string &text, const std::string &caption, BoxButtons buttons,
                           BoxIcon icon) = 0;
};

const char *ButtonsName(BoxButtons buttons);
const char *IconName(BoxIcon icon);

} // namespace quintaro
