#pragma once
// The image control: shows its picture 1:1 at its top-left corner.

#include "picture/canvas.h"

#include <QWidget>

#include <memory>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // The picture's drawing surface. The first use creates the picture at the control's
    // current size, white, with the default pen and brush; later uses return the same one,
    // whatever the control's size by then.
    picture::TCanvas& Canvas();

signals:
    // A left-button press and release inside the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<picture::TCanvas> canvas_;
    bool pressed_ = false;
};
