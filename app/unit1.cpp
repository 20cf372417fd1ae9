#include "unit1.h"

#include "app_icon.h"
#include "error_report.h"
#include "program/strtoint.h"

#include "picture/at_once.h"
#include "picture/butterfly.h"

#include <exception>

TForm1* Form1 = nullptr;
std::int32_t P = 0;
picture::TRandom RandomSource;

using program::StrToInt;

namespace {

// Runs a handler's steps; a failure stops them there and goes to the error report, since
// no exception may leave a handler into the event loop.
template <class Steps> void Handle(Steps&& steps) {
    try {
        steps();
    } catch (const std::exception& e) {
        ShowErrorReport(e.what());
    }
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setupUi(this);
    setWindowIcon(ButterflyIcon());
    // The layout stores the screen position too, but only the size reaches the window.
    move(property("screenPosition").toPoint());
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // Enter in a count field does what the button that ends its sentence does, so the
    // commands can be given from the keyboard without tabbing on.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::Button3Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &TForm1::Button4Click);
    connect(Image1, &TImage::clicked, this, &TForm1::Image1Click);
    connect(Label2, &TLabel::clicked, this, &TForm1::Label2Click);
    connect(Timer1, &TTimer::timeout, this, &TForm1::Timer1Timer);
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate() {
    picture::TCanvas& canvas = Image1->Canvas();
    canvas.FillRect({0, 0, Image1->width(), Image1->height()});
}

void TForm1::Button1Click() {
    Handle([this] {
        const picture::TPoint a = picture::NextAnchor(RandomSource, Image1->width(),
                                                      Image1->height(), picture::kOffsetOne);
        picture::DrawButterfly(Image1->Canvas(), RandomSource, a.X, a.Y);
        Image1->update();
    });
}

void TForm1::Button2Click() {
    Handle([this] {
        picture::TCanvas& canvas = Image1->Canvas();
        canvas.Brush.Color = picture::clWhite;
        canvas.Brush.Style = picture::bsSolid;
        // The whole picture, not the window's client area: a window made smaller must not
        // keep butterflies in the part it cannot show.
        canvas.FillRect(canvas.Bounds());
        Image1->update();
    });
}

void TForm1::Button3Click() {
    Handle([this] {
        RandomSource.Randomize();
        const std::int32_t N = StrToInt(Edit1->text().toStdString());
        picture::DrawAtOnce(Image1->Canvas(), RandomSource, N, Image1->width(), Image1->height());
        Image1->update();
    });
}

void TForm1::Button4Click() {
    Handle([this] {
        Timer1->setActive(true);
        P = 0;
    });
}

void TForm1::Image1Click() {}

void TForm1::Label2Click() {}

void TForm1::Timer1Timer() {
    Handle([this] {
        RandomSource.Randomize();
        const picture::TPoint a = picture::NextAnchor(RandomSource, Image1->width(),
                                                      Image1->height(), picture::kOffsetOne);
        picture::DrawButterfly(Image1->Canvas(), RandomSource, a.X, a.Y);
        Image1->update();
        P += 1;
        if (StrToInt(Edit2->text().toStdString()) == P) Timer1->setActive(false);
    });
}
