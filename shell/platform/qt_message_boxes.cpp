/*
 * Puts a modal message box before the player and turns the button that closed it into the game's
 * own answer. Two helpers translate the icon and the set of buttons into Qt's values; Show builds
 * the box from them, waits in exec and maps the result back.
 */
#include "platform/qt_message_boxes.h"

#include "window/model_font.h"
#include "window/table_shell.h"

#include <QMessageBox>

namespace quintaro::shell {
namespace {

QMessageBox::Icon ToQtIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    // Reached by None and by a value outside the list, so the box then goes without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(BoxButtons buttons) {
    switch (buttons) {
    case BoxButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BoxButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

BoxAnswer QtMessageBoxes::Show(const std::string &text, const std::string &caption,
                               BoxButtons buttons, BoxIcon icon) {
    // Has to come before exec, which does not return until the box is closed.
    shell_.Sync();
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), ToDisplayText(text),
                    ToQtButtons(buttons), shell_.DialogOwner());
    // Read at the table's scale, as the table's other windows are.
    box.setFont(FontAtScale(box.font(), shell_.TableScale()));
    // Ok has no case here: it leaves through default and is settled by the last line.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return BoxAnswer::Cancel;
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:
        break;
    }
    // A box closed by its frame or Esc without a Cancel button counts as its only button.
    return buttons == BoxButtons::YesNoCancel ? BoxAnswer::Cancel : BoxAnswer::Ok;
}

} // namespace quintaro::shell
