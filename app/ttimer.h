#pragma once
// A timer kept in the window's layout with its settings; it is never shown.

#include <QTimer>
#include <QWidget>

class TTimer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive)
    Q_PROPERTY(int interval READ interval WRITE setInterval)

public:
    explicit TTimer(QWidget* parent = nullptr);

    bool isActive() const { return timer_.isActive(); }
    // Turning on a running timer leaves it alone: the next tick comes when it was due.
    // Turning it on from off starts a full interval.
    void setActive(bool on);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms) { timer_.setInterval(ms); }
    // Milliseconds to the next tick, or -1 while off.
    int remainingTime() const { return timer_.remainingTime(); }

signals:
    void timeout();

private:
    QTimer timer_;
};
