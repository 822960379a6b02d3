/*
 * Presents a drawn window to assistive technology as a tree of accessible children. MakeAccessible
 * comes first: it stores the window's source in a map keyed by the view, where the factory, the
 * interfaces and the announcements look it up. The interfaces hold no item data of their own but
 * read the record's list by index at each request. AnnounceChanges compares a fresh list with the
 * stored one and sends events for the differences, then passes on the news; while no one listens
 * it marks the list stale instead.
 */
#include "window/table_accessibility.h"

#include "window/drawn_control.h"
#include "window/form_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <map>
#include <utility>

namespace quintaro::shell {
namespace {

// A window's source and the items as assistive technology last heard of them.
struct Record {
    // Its items and press are called without a test, so they must be set; focused, busy and news
    // are tested first and may be empty.
    AccessibleSource source;
    std::vector<AccessibleItem> items;
    bool stale = true; // changed while no one listened: read again at the next request
    QString news;      // the last words of the news
};

// A map's nodes stay where they are, so a Record pointer survives the adding or removing of other
// windows.
std::map<const QObject *, Record> &Records() {
    static std::map<const QObject *, Record> records;
    return records;
}

// Null for a window that was never given to MakeAccessible or is already destroyed; the callers
// test for it.
Record *RecordOf(const QObject *view) {
    const auto found = Records().find(view);
    return found == Records().end() ? nullptr : &found->second;
}

// The reference is into the record itself and its contents change when the list is next replaced,
// so callers that need the old items must copy them.
const std::vector<AccessibleItem> &ItemsOf(Record &record) {
    if (record.stale) {
        record.items = record.source.items();
        record.stale = false;
    }
    return record.items;
}

QAccessible::Role RoleOf(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Button:
        return QAccessible::Button;
    case AccessibleRole::CheckBox:
        return QAccessible::CheckBox;
    case AccessibleRole::Image:
        return QAccessible::Graphic;
    case AccessibleRole::Link:
        return QAccessible::Link;
    default:
        return QAccessible::StaticText;
    }
}

// One item of a window: a child of the window's interface that reads the item by its place
// in the window's list each time it is asked.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // The index is fixed for the life of the interface; the item found there may change.
    ItemAccessible(FormView *view, int index) : view_(view), index_(index) {}

    // Turns false when the view goes or when the list becomes too short for this index.
    bool isValid() const override { return Item() != nullptr; }
    // An item has no QObject behind it, so Qt cannot find its interface by object;
    // WindowAccessible registers it and remembers its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const AccessibleItem *item = Item();
        if (!item)
            return {};
        if (t == QAccessible::Name)
            return QString::fromStdString(item->name);
        if (t == QAccessible::Description)
            return QString::fromStdString(item->description);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        const AccessibleItem *item = Item();
        // The item names its control by id and the view finds it; without a control the rectangle
        // is empty.
        const DrawnControl *control = item ? view_->ControlOf(item->control) : nullptr;
        if (!control)
            return {};
        const QRect place = control->VisibleRect();
        // Accessible rectangles are in screen coordinates, while the control's is relative to the
        // view.
        return QRect(view_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override {
        const AccessibleItem *item = Item();
        return item ? RoleOf(item->role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const AccessibleItem *item = Item();
        if (!item) {
            state.invalid = true;
            return state;
        }
        state.invisible = !item->shown;
        state.offscreen = !item->shown;
        state.disabled = !item->enabled;
        state.checkable = item->role == AccessibleRole::CheckBox;
        state.checked = item->checked;
        state.focusable = item->pressable;
        const Record *record = RecordOf(view_.data());
        // The source answers with an optional place in the list; an empty answer equals no index,
        // so nothing is focused then.
        state.focused = record && record->source.focused && record->source.focused() == index_;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        const AccessibleItem *item = Item();
        // Qt asks here whether the item can be acted on, so an item that stops being pressable
        // also stops offering actions. The cast matters: the action interface is a second base
        // with an address of its own.
        if (type == QAccessible::ActionInterface && item && item->pressable)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override {
        const AccessibleItem *item = Item();
        if (!item || !item->pressable)
            return {};
        // Both names lead to the same press in doAction; a check box offers the second because
        // readers look for a toggle there.
        if (item->role == AccessibleRole::CheckBox)
            return {pressAction(), toggleAction()};
        return {pressAction()};
    }
    void doAction(const QString &name) override {
        const AccessibleItem *item = Item();
        if (!item || !item->pressable || (name != pressAction() && name != toggleAction()))
            return;
        // The press waits for the request to have been answered: it may open a window that
        // waits for the player.
        QTimer::singleShot(0, view_.data(), [view = view_, id = item->control] {
            // Looked up when the timer fires, not when the action was asked for, as the record may
            // have changed in between. The control's id was copied for the same reason: the item
            // pointer may no longer be good.
            if (Record *record = RecordOf(view.data()))
                record->source.press(id);
        });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    // The way from this interface to its item for all the methods above. It may read the list anew
    // if it is stale, and the pointer it returns is good only until the list is replaced, so it is
    // fetched again in each call.
    const AccessibleItem *Item() const {
        Record *record = view_ ? RecordOf(view_.data()) : nullptr;
        if (!record)
            return nullptr;
        const auto &items = ItemsOf(*record);
        return index_ >= 0 && index_ < static_cast<int>(items.size())
                   ? &items[static_cast<std::size_t>(index_)]
                   : nullptr;
    }

    // Becomes null when the view is destroyed, so an interface that a reader still holds answers
    // as invalid instead of reaching a dead window.
    QPointer<FormView> view_;
    int index_;
};

// The window's news: a live notification whose text is the last thing that happened. Each new
// text comes with the change of its text (which carries the words themselves) and with its
// showing, on which readers speak a notification.
class NewsAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
  public:
    explicit NewsAccessible(FormView *view) : view_(view) {}

    bool isValid() const override { return view_ && RecordOf(view_.data()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        // The same words are given as the name and through the text interface, so a reader may use
        // either.
        return t == QAccessible::Name ? News() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Over the whole window: the news is of the table, not of one of its places.
    QRect rect() const override {
        return view_ ? QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // Without this answer Qt would not find the text methods below, which a reader may use to
        // follow a text update event.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : nullptr;
    }

    // The text, read only, without selection or caret.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end is exclusive: 4 to 7 of "You win" gives "win".
    QString text(int start, int end) const override { return News().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(News().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, from 0 to its length.
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    // Read from the record at each request, so the interface need not be told of new words; empty
    // until the first announcement.
    QString News() const {
        const Record *record = view_ ? RecordOf(view_.data()) : nullptr;
        return record ? record->news : QString();
    }

    QPointer<FormView> view_;
};

// The pop-up menus open over a window. Qt leaves pop-ups out of the application's windows,
// so a reader finds an open menu among the children of the window that opened it.
QList<QWidget *> OpenPopups(const QWidget *view) {
    QList<QWidget *> open;
    // Hidden menus are passed over, so the number of open ones can change from one request to the
    // next.
    for (QWidget *child : view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->windowType() == Qt::Popup)
            open.append(child);
    return open;
}

// The window: its items first, then its news if it has any, then the widgets of Qt's that it
// holds, then its open menus.
class WindowAccessible : public QAccessibleWidget {
  public:
    WindowAccessible(FormView *view, bool dialog)
        : QAccessibleWidget(view, dialog ? QAccessible::Dialog : QAccessible::Window), view_(view) {
    }
    // Registered interfaces belong to Qt's cache and stay there until deleted by id, so the window
    // takes its items and news with it.
    ~WindowAccessible() override {
        for (const auto &[index, id] : children_)
            QAccessible::deleteAccessibleInterface(id);
        if (news_)
            QAccessible::deleteAccessibleInterface(news_);
    }

    // The base class counts just the widgets; the items, news and menus are added around them.
    int childCount() const override {
        return Before() + QAccessibleWidget::childCount() +
               static_cast<int>(OpenPopups(view_).size());
    }
    // With 10 items, news, 2 widgets and a menu, the items are 0 to 9, the news 10, the widgets 11
    // and 12 and the menu 13. indexOfChild must keep the same order, as readers go back and forth
    // between the two.
    QAccessibleInterface *child(int index) const override {
        const int items = ItemCount();
        const int widgets = QAccessibleWidget::childCount();
        if (index < 0)
            return nullptr;
        // Tested before the widgets, since the news takes the first index after the items.
        if (index == items && HasNews())
            return News();
        if (index >= Before() + widgets) {
            const auto popups = OpenPopups(view_);
            const int popup = index - Before() - widgets;
            // A menu may have closed since the reader asked for the count; its index then gives
            // null.
            return popup < popups.size() ? QAccessible::queryAccessibleInterface(popups[popup])
                                         : nullptr;
        }
        // The base class numbers its widgets from 0, so what comes before them is taken off: 11
        // becomes 0 with 10 items and news.
        if (index >= items)
            return QAccessibleWidget::child(index - Before());
        // An item's interface is made at the first request and then reused, so a reader that
        // remembers it meets the same object again.
        const auto known = children_.find(index);
        if (known != children_.end())
            return QAccessible::accessibleInterface(known->second);
        auto *item = new ItemAccessible(view_, index);
        // Registering hands the interface over to Qt; the window keeps the id to find and delete
        // it by.
        children_[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Items and news are compared by id, as they have no QObject to be known by.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (const auto &[index, known] : children_)
            if (known == id)
                return index;
        if (news_ && id == news_)
            return ItemCount();
        const int widget = QAccessibleWidget::indexOfChild(child);
        if (widget >= 0)
            return Before() + widget;
        // A child without a widget casts to null, which is not among the menus, so the answer is
        // -1.
        const int popup = OpenPopups(view_).indexOf(qobject_cast<QWidget *>(child->object()));
        return popup < 0 ? -1 : Before() + QAccessibleWidget::childCount() + popup;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        // The topmost shown item there: the later items lie over the earlier ones.
        for (int i = ItemCount() - 1; i >= 0; --i) {
            QAccessibleInterface *item = child(i);
            // Items that are not shown are passed over, so one lying hidden on top does not cover
            // those beneath it.
            if (!item->state().invisible && item->rect().contains(x, y))
                return item;
        }
        // Where no item lies, Qt looks among its widgets. The news is not found by position,
        // although its rectangle covers the window; otherwise it would hide what is under it.
        return QAccessibleWidget::childAt(x, y);
    }
    // The item that the source names as focused comes before Qt's own focus, which cannot see
    // drawn items.
    QAccessibleInterface *focusChild() const override {
        const Record *record = RecordOf(view_);
        if (record && record->source.focused)
            if (const auto index = record->source.focused())
                return child(*index);
        return QAccessibleWidget::focusChild();
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const Record *record = RecordOf(view_);
        // Asked at each request, so the source need not tell when it becomes busy or stops being
        // so.
        state.busy = record && record->source.busy && record->source.busy();
        return state;
    }
    // The window's news, made at the first request.
    QAccessibleInterface *News() const {
        // An id of 0 means not made yet. AnnounceNews comes here too, so the news exists from its
        // first event on.
        if (!news_)
            news_ = QAccessible::registerAccessibleInterface(new NewsAccessible(view_));
        return QAccessible::accessibleInterface(news_);
    }

  private:
    int ItemCount() const {
        // Counting can itself read the items, when the list is stale.
        Record *record = RecordOf(view_);
        return record ? static_cast<int>(ItemsOf(*record).size()) : 0;
    }
    // Asks whether the source can give news, not whether there are words yet, so the children
    // behind it keep their indexes when the first news arrives.
    bool HasNews() const {
        const Record *record = RecordOf(view_);
        return record && record->source.news;
    }
    // The children before Qt's widgets: the items and the news.
    int Before() const { return ItemCount() + (HasNews() ? 1 : 0); }

    FormView *view_;
    // Mutable, because the const requests above make the children as they are asked for.
    mutable std::map<int, QAccessible::Id> children_;
    mutable QAccessible::Id news_ = 0;
};

// Qt calls this for any object it needs an interface for. Null leaves the object to Qt's other
// factories, which is also what a FormView without a record gets.
QAccessibleInterface *WindowFactory(const QString &, QObject *object) {
    auto *view = dynamic_cast<FormView *>(object);
    const Record *record = view ? RecordOf(view) : nullptr;
    return record ? new WindowAccessible(view, record->source.dialog) : nullptr;
}

// Tells of each state of item that changed, one event each: a reader hears of one state per
// event.
void AnnounceStates(QAccessibleInterface *item, const AccessibleItem &before,
                    const AccessibleItem &now) {
    // A state change event carries the flags that changed, not their new values: an item that
    // loses its tick also sends checked as true. The reader then asks the item for its state.
    QAccessible::State checked;
    checked.checked = before.checked != now.checked;
    QAccessible::State disabled;
    disabled.disabled = before.enabled != now.enabled;
    QAccessible::State invisible;
    invisible.invisible = before.shown != now.shown;
    for (const QAccessible::State &changed : {checked, disabled, invisible})
        if (changed.checked || changed.disabled || changed.invisible) {
            // Each of the three masks has at most one flag set, so a control both ticked and
            // disabled at once gives two events.
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        }
}

// Tells of the changes of view's items since assistive technology last heard of them.
void AnnounceItemChanges(FormView &view, Record &record) {
    // Noted before ItemsOf, which reads a stale list and clears the flag.
    const bool wasStale = record.stale;
    // A copy, since the record's own list is replaced just below.
    std::vector<AccessibleItem> before = ItemsOf(record);
    std::vector<AccessibleItem> now = record.source.items();
    // Stored before any event goes out, because a reader may ask for the item while it handles the
    // event and must get the new values. It is also stored when no event follows.
    record.items = now;
    // A stale list was read a moment ago, so there is nothing older to compare with. With another
    // number of items the places no longer match, and comparing by index would announce changes
    // between unrelated items.
    if (wasStale || before.size() != now.size())
        return;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&view);
    if (!window)
        return;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (before[i] == now[i])
            continue;
        // Items are the window's first children, so the place in the list is also the child's
        // index.
        QAccessibleInterface *item = window->child(static_cast<int>(i));
        AnnounceStates(item, before[i], now[i]);
        // The name and the description have events of their own, apart from the states, so one
        // item may send several.
        if (before[i].name != now[i].name) {
            QAccessibleEvent event(item, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (before[i].description != now[i].description) {
            QAccessibleEvent event(item, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void AnnounceNews(FormView &view, Record &record) {
    const QString said = QString::fromStdString(record.source.news());
    // No words means nothing new: the record keeps the last news for a reader that asks later.
    if (said.isEmpty())
        return;
    // The cast is needed for News(), which Qt's interfaces do not have; with another interface in
    // place nothing is announced and the record keeps its old words.
    auto *window = dynamic_cast<WindowAccessible *>(QAccessible::queryAccessibleInterface(&view));
    if (!window)
        return;
    QAccessibleInterface *news = window->News();
    // The new words are in place before the first event, so a reader that asks during it hears
    // them; the old ones are kept for the update event.
    const QString before = std::exchange(record.news, said);
    // Reported as a replacement from position 0 of all the old text by all the new, even where the
    // two share words.
    QAccessibleTextUpdateEvent text(news, 0, before, said);
    QAccessible::updateAccessibility(&text);
    QAccessibleEvent name(news, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent shown(news, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace

void MakeAccessible(FormView &view, AccessibleSource source) {
    // A static's initializer runs once, so the factory is installed a single time however many
    // windows are made accessible.
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
    // The record starts stale, so the source's items are not read here but at the first request.
    // It must be in place before the query below, as the factory looks for it.
    Records()[&view] = Record{std::move(source), {}, true, {}};
    // An interface Qt made for the window before it had its items goes, and the next request
    // makes the window's own.
    if (QAccessible::isActive())
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(&view);
            made && !dynamic_cast<WindowAccessible *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    // The key is the plain address, used just for erasing: by the time destroyed is sent, the view
    // is no longer a FormView. Without this a later window at the same address would find the old
    // record.
    QObject::connect(&view, &QObject::destroyed,
                     [key = static_cast<const QObject *>(&view)] { Records().erase(key); });
}

// To be called after the window's contents have changed; a view without a record is passed over.
void AnnounceChanges(FormView &view) {
    Record *record = RecordOf(&view);
    if (!record)
        return;
    if (!QAccessible::isActive()) {
        // Spares reading and comparing the items while no one listens. The mark makes the next
        // request read them anew and keeps a later announcement from comparing with an outdated
        // list.
        record->stale = true;
        if (record->source.news)
            record->source.news(); // old news by the time a reader comes
        return;
    }
    // The items come first, so the record is up to date when the news leads a reader to look at
    // the window.
    AnnounceItemChanges(view, *record);
    if (record->source.news)
        AnnounceNews(view, *record);
}

// index counts as in child(), where the items come first. Nothing is stored here: the focused
// state is read from the source when a reader asks, so the source should already name the new item
// when this is called.
void AnnounceFocus(FormView &view, int index) {
    if (!QAccessible::isActive() || !RecordOf(&view))
        return;
    if (QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&view))
        if (QAccessibleInterface *item = window->child(index)) {
            QAccessibleEvent event(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
}

} // namespace quintaro::shell
