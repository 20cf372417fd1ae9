#include "ttimer.h"

TTimer::TTimer(QWidget* parent) : QWidget(parent) {
    hide();
    setFocusPolicy(Qt::NoFocus);
    // Ticks a second apart should not drift by a coarse timer's 5 %.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TTimer::timeout);
}

void TTimer::setActive(bool on) {
    if (!on)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}
