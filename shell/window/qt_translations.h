#pragma once
// Qt's own texts (the standard buttons of message boxes: "Cancel", "Yes", "No") in the
// language of the pack in use, from the translations installed with Qt.
#include <QTranslator>
#include <memory>
#include <string>

namespace quintaro::shell {

class QtTranslations {
  public:
    // locale: the pack's language code ("it"); Qt's English texts for an empty or unknown one.
    void Follow(const std::string &locale);
    const std::string &Locale() const { return locale_; }

  private:
    std::string locale_;
    std::unique_ptr<QTranslator> translator_;
};

} // namespace quintaro::shell
