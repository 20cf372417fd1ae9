#include "key_events.h"

#include "text.h"

#include "program/layout.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

program::FocusKind FocusKindOf(const QWidget* focus) {
    if (!focus) return program::FocusKind::None;
    if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus))
        return program::FocusKind::TextField;
    if (const auto* box = qobject_cast<const QComboBox*>(focus); box && box->isEditable())
        return program::FocusKind::TextField;
    if (qobject_cast<const QAbstractButton*>(focus)) return program::FocusKind::Button;
    return program::FocusKind::None;
}

// The layout's name of `focus` when it is one of `form`'s controls.
std::string_view ControlName(const QWidget* focus, const QWidget& form) {
    if (!focus || focus->parentWidget() != &form) return {};
    for (const program::Control& c : program::kControls)
        if (focus->objectName() == FromUtf8(c.Name)) return c.Name;
    return {};
}

} // namespace

program::KeyEvent ToKeyEvent(const QKeyEvent& event, const QWidget* focus, const QWidget& form) {
    program::KeyEvent key;
    const int code = event.key();
    if (code >= Qt::Key_A && code <= Qt::Key_Z) {
        key.Key = program::KeyName::Letter;
        key.Letter = static_cast<char>('A' + (code - Qt::Key_A));
    } else if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        key.Key = program::KeyName::Enter;
    } else if (code == Qt::Key_Menu) {
        key.Key = program::KeyName::Menu;
    } else if (code == Qt::Key_F10) {
        key.Key = program::KeyName::F10;
    }
    const Qt::KeyboardModifiers m = event.modifiers();
    key.Ctrl = m.testFlag(Qt::ControlModifier);
    key.Shift = m.testFlag(Qt::ShiftModifier);
    // AltGr, which types letters, comes as the group switch on X11.
    key.Alt = m.testFlag(Qt::AltModifier) || m.testFlag(Qt::GroupSwitchModifier);
    key.Repeat = event.isAutoRepeat();
    key.Focus = FocusKindOf(focus);
    key.FocusName = ControlName(focus, form);
    key.TextSelected = key.Focus == program::FocusKind::TextField && focus &&
                       !focus->inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty();
    return key;
}

KeyFilter::KeyFilter(const QWidget& form, Decide decide) : form_(form), decide_(std::move(decide)) {
    QApplication::instance()->installEventFilter(this);
}

KeyFilter::~KeyFilter() {
    QApplication::instance()->removeEventFilter(this);
}

// A key reaches the application filter once for each widget it is offered to, the focused
// one first, then its parents while they ignore it: the program's answer is the same each
// time, and only a key it takes has an effect, after which the key goes no further.
bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    auto* press = static_cast<QKeyEvent*>(event);
    const Press which{press->key(), press->modifiers(), press->timestamp()};
    if (type == QEvent::KeyPress && taken_ == which) {
        taken_.reset();
        return true;
    }
    taken_.reset();
    // The focus of the window the key was sent to: the application's while that window is
    // active, and a test's key sent to a window in the background finds the same. A menu
    // takes no focus of its own: the control that had it keeps it.
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    const QWidget* focus =
        window->windowType() == Qt::Popup ? QApplication::focusWidget() : window->focusWidget();
    const program::KeyEvent key = ToKeyEvent(*press, focus, form_);
    if (decide_(key) != program::KeyAnswer::Taken) return false;
    // Taken before any shortcut could fire: the KeyPress that follows is the same key.
    if (type == QEvent::ShortcutOverride) taken_ = which;
    press->accept();
    return true;
}
