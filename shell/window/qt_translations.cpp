/*
 * Exchanges the application's translator for Qt's own texts when the language changes, removing
 * the old one first.
 */
#include "window/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quintaro::shell {

void QtTranslations::Follow(const std::string &locale) {
    if (locale == locale_)
        return;
    locale_ = locale;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (locale.empty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // The member takes the translator only once it is loaded and installed; on failure it stays
    // null.
    if (translator->load("qtbase_" + QString::fromStdString(locale),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

} // namespace quintaro::shell
