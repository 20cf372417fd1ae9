#include "controls/timage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Screen readers should announce the control as a picture, not as an empty panel.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TImage") || !object || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    static const bool accessibleAsPicture = (QAccessible::installFactory(&PictureAccessible), true);
    (void)accessibleAsPicture;
    // Every pixel is painted from the picture, so nothing behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const picture::TCanvas* picture) {
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!picture_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    // Wraps the picture's own words: they are already in this format, so nothing is copied.
    const QImage image(reinterpret_cast<const uchar*>(picture_->Pixels()), picture_->Width(),
                       picture_->Height(), picture_->Stride() * qsizetype{sizeof(picture::Pixel)},
                       QImage::Format_RGB32);
    // One picture pixel per logical pixel; on a scaled screen each becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, image);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

// The keyboard's menu is the program's to open, wherever the focus is (see key_events.h).
void TImage::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) return event->ignore();
    emit menuRequested();
}
