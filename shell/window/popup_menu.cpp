#include "window/popup_menu.h"

#include "window/model_font.h"

#include <QMenu>
#include <algorithm>

namespace quintaro::shell {
namespace {

bool HoldsItems(const Form &form, const std::string &name) {
    const auto &controls = form.Controls();
    return std::any_of(controls.begin(), controls.end(), [&](const Control &c) {
        return c.kind == ControlKind::MenuItem && c.parent == name;
    });
}

} // namespace

void FillMenu(QMenu &menu, const Form &form, const std::string &parent) {
    const auto &controls = form.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        if (c.kind != ControlKind::MenuItem || c.parent != parent || !c.visible)
            continue;
        if (c.separator) {
            menu.addSeparator();
            continue;
        }
        const QString caption = ToDisplayText(c.caption);
        if (HoldsItems(form, c.name)) {
            QMenu *submenu = menu.addMenu(caption);
            submenu->setEnabled(c.enabled);
            FillMenu(*submenu, form, c.name);
            continue;
        }
        QAction *action = menu.addAction(caption);
        // Only a ticked item shows a mark, as in a classic menu; an unticked one is plain.
        action->setCheckable(c.checked);
        action->setChecked(c.checked);
        action->setEnabled(c.enabled);
        action->setData(static_cast<int>(i));
    }
}

void RefillMenu(QMenu &menu, const Form &form) {
    // The submenus belong to the menu as its children, not to their actions: they go too.
    for (QAction *action : menu.actions())
        if (QMenu *submenu = action->menu())
            submenu->deleteLater();
    menu.clear();
    FillMenu(menu, form);
}

std::string MenuState(const Form &form) {
    std::string state;
    for (const Control &c : form.Controls()) {
        if (c.kind != ControlKind::MenuItem)
            continue;
        state += c.caption;
        state += {'\0', c.visible ? 'v' : '-', c.enabled ? 'e' : '-', c.checked ? 'c' : '-'};
    }
    return state;
}

QPoint MenuPlace(QPoint position, QSize size, const QRect &keepClear) {
    if (keepClear.isEmpty())
        return position;
    // The menu may still be moved up to fit the screen: it keeps clear of the message on
    // every row it may take.
    const QRect fullHeight(QPoint(position.x(), keepClear.top()),
                           QSize(size.width(), keepClear.height()));
    if (!fullHeight.intersects(keepClear))
        return position;
    return {keepClear.left() - size.width(), position.y()};
}

std::optional<ControlId> ExecPopupMenu(const Form &form, QPoint position, QWidget *owner,
                                       const QRect &keepClear, const std::vector<MenuKey> &keys) {
    QMenu menu(owner);
    FillMenu(menu, form);
    // The key shows in the menu's column for keys.
    for (QAction *action : menu.actions())
        for (const MenuKey &key : keys)
            if (action->data().isValid() && action->data().toInt() == key.item)
                action->setText(action->text() + '\t' + QString::fromUtf8(key.hint));
    // An item can also be triggered without a click or a key in the menu (by assistive
    // technology): that choice too ends the menu.
    std::optional<ControlId> triggered;
    QObject::connect(&menu, &QMenu::triggered, &menu, [&](const QAction *action) {
        if (action->data().isValid())
            triggered = static_cast<ControlId>(action->data().toInt());
        menu.close();
    });
    const QAction *chosen = menu.exec(MenuPlace(position, menu.sizeHint(), keepClear));
    if (!chosen || !chosen->data().isValid())
        return triggered;
    return static_cast<ControlId>(chosen->data().toInt());
}

} // namespace quintaro::shell
