/*
 * Turns Qt key codes into the text TableShell matches.
 */
#include "window/table_keys.h"

#include <QKeySequence>

namespace quintaro::shell {

std::string KeyName(int qtKey) {
    // NativeText would vary with platform and language.
    return QKeySequence(qtKey).toString(QKeySequence::PortableText).toStdString();
}

} // namespace quintaro::shell
