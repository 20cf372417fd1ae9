#pragma once
// The image control: shows its picture 1:1 at its top-left corner.

#include "picture/canvas.h"

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // The picture to show, which must outlive the control; white until one is set.
    void SetPicture(const picture::TCanvas* picture);

signals:
    // A left-button press and release inside the control.
    void clicked();
    // The mouse asks for the picture's menu (the right button).
    void menuRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const picture::TCanvas* picture_ = nullptr;
    bool pressed_ = false;
};
