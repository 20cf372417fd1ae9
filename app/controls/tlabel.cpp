/*
 * Turns a left press followed by a release inside the label into one clicked signal.
 */
#include "controls/tlabel.h"

#include <QMouseEvent>

void TLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, once the press is forgotten and QLabel has handled the release.
    if (click) emit clicked();
}
