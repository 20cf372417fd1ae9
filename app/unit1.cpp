#include "unit1.h"

#include "app_icon.h"
#include "error_report.h"
#include "ui_unit1.h"

#include "program/report.h"

#include <QCoreApplication>
#include <QScreen>

#include <QTimer>
#include <algorithm>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), Timer1(new QTimer(this)),
      commands_(*this,
                program::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())) {
    Form1 = this;
    ui_->setupUi(this);
    setWindowIcon(ButterflyIcon());
    PlaceOnScreen();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // Ticks a second apart should not drift by a coarse timer's 5 %.
    Timer1->setTimerType(Qt::PreciseTimer);

    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui_->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // Enter in a count field does what the button that ends its sentence does, so the
    // commands can be given from the keyboard without tabbing on.
    connect(ui_->Edit1, &QLineEdit::returnPressed, this, &TForm1::Button3Click);
    connect(ui_->Edit2, &QLineEdit::returnPressed, this, &TForm1::Button4Click);
    connect(ui_->Image1, &TImage::clicked, this, &TForm1::Image1Click);
    connect(ui_->Label2, &TLabel::clicked, this, &TForm1::Label2Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

// The stored place, unless the window would not fit there on its screen (a small screen,
// or a large scale): then as far towards it as the screen's available area allows.
void TForm1::PlaceOnScreen() {
    const QPoint stored = property("screenPosition").toPoint();
    const QScreen* screen = QGuiApplication::screenAt(stored);
    if (!screen) screen = QGuiApplication::primaryScreen();
    QRect frame(stored, size());
    if (screen) {
        const QRect room = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), room.right()));
        frame.moveBottom(std::min(frame.bottom(), room.bottom()));
        frame.moveLeft(std::max(frame.left(), room.left()));
        frame.moveTop(std::max(frame.top(), room.top()));
    }
    move(frame.topLeft());
}

void TForm1::FormCreate() {
    commands_.FormCreate();
    ui_->Image1->SetPicture(&commands_.Picture());
}

void TForm1::Button1Click() {
    commands_.Button1Click();
}

void TForm1::Button2Click() {
    commands_.Button2Click();
}

void TForm1::Button3Click() {
    commands_.Button3Click();
}

void TForm1::Button4Click() {
    commands_.Button4Click();
}

void TForm1::Image1Click() {
    commands_.Image1Click();
}

void TForm1::Label2Click() {
    commands_.Label2Click();
}

void TForm1::Timer1Timer() {
    commands_.Timer1Timer();
}

std::string TForm1::Edit1Text() {
    return ui_->Edit1->text().toStdString();
}

std::string TForm1::Edit2Text() {
    return ui_->Edit2->text().toStdString();
}

void TForm1::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm1::ShowPicture() {
    ui_->Image1->update();
}

void TForm1::ShowReport(const program::Report& report) {
    commands_.ReportAnswered(ExecReportBox(report) ? program::ReportAnswer::Ok
                                                   : program::ReportAnswer::Other);
}

void TForm1::EndProgram() {
    KillProgram();
}
