#pragma once
// Keys as the program takes them: every key press of the application, in the window, a menu
// or a dialog, is described as a program::KeyEvent and handed to the program first; a key it
// takes goes nowhere else, so neither the focused control nor the platform acts on it too.

#include "program/picture_commands.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// The key press `event` with the keyboard focus on `focus` (none: null), for the window
// `form`: only `form`'s own controls are named.
program::KeyEvent ToKeyEvent(const QKeyEvent& event, const QWidget* focus, const QWidget& form);

// While it lives, it watches every key of the application for `form` and asks `decide`.
class KeyFilter : public QObject {
public:
    using Decide = std::function<program::KeyAnswer(const program::KeyEvent&)>;
    KeyFilter(const QWidget& form, Decide decide);
    ~KeyFilter() override;
    KeyFilter(const KeyFilter&) = delete;
    KeyFilter& operator=(const KeyFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& form_;
    Decide decide_;
    // The key (code, modifiers, time) of the ShortcutOverride the program last took: its
    // KeyPress, which follows at once unless a window the command opened blocks it, has
    // been answered already.
    struct Press {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        quint64 Time;
        friend bool operator==(const Press&, const Press&) = default;
    };
    std::optional<Press> taken_;
};
