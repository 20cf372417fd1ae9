#include "unit1.h"

#include "app_icon.h"
#include "contrast.h"
#include "controls.h"
#include "error_report.h"
#include "tedit.h"
#include "text.h"
#include "timage.h"
#include "tlabel.h"

#include "program/describe.h"
#include "program/report.h"
#include "program/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cassert>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

// The window reads as a frame named by its caption, not as an anonymous panel.
QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TForm1") || !object || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

template <class T> T* Child(const QWidget& form, std::string_view name) {
    T* child = form.findChild<T*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
    assert(child && "a control the table does not make");
    return child;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), Timer1(new QTimer(this)),
      commands_(*this,
                program::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())) {
    static const bool accessibleAsFrame = (QAccessible::installFactory(&FormAccessible), true);
    (void)accessibleAsFrame;
    Form1 = this;
    setWindowTitle(FromUtf8(program::kWindowCaption));
    resize(program::kClientWidth, program::kClientHeight);
    CreateControls();
    ColourCaptions();
    setWindowIcon(ButterflyIcon());
    PlaceOnScreen();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(program::kTimerInterval);
    // Ticks a second apart should not drift by a coarse timer's 5 %.
    Timer1->setTimerType(Qt::PreciseTimer);

    WireEvents();
    CreatePictureCommands();
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

// Created in reading order, so a screen reader meets each row's question before its field
// and button; the keyboard still goes round in the table's tab order.
void TForm1::CreateControls() {
    for (const program::Control* c : program::ControlsInReadingOrder())
        CreateControl(*c, this);
    Button1 = Child<QPushButton>(*this, "Button1");
    Button2 = Child<QPushButton>(*this, "Button2");
    Button3 = Child<QPushButton>(*this, "Button3");
    Button4 = Child<QPushButton>(*this, "Button4");
    Edit1 = Child<TEdit>(*this, "Edit1");
    Edit2 = Child<TEdit>(*this, "Edit2");
    Image1 = Child<TImage>(*this, "Image1");
    Label1 = Child<TLabel>(*this, "Label1");
    Label2 = Child<TLabel>(*this, "Label2");
    Label3 = Child<TLabel>(*this, "Label3");
    Label4 = Child<TLabel>(*this, "Label4");

    std::vector<const program::Control*> stops;
    for (const program::Control& c : program::kControls)
        if (c.TabOrder >= 0) stops.push_back(&c);
    std::sort(stops.begin(), stops.end(),
              [](const auto* a, const auto* b) { return a->TabOrder < b->TabOrder; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(Child<QWidget>(*this, stops[i - 1]->Name),
                    Child<QWidget>(*this, stops[i]->Name));
}

void TForm1::WireEvents() {
    for (const program::Control& c : program::kControls) {
        const std::string_view name = c.Name;
        QWidget* w = Child<QWidget>(*this, name);
        if (auto* button = qobject_cast<QPushButton*>(w))
            connect(button, &QPushButton::clicked, this, [this, name] { Clicked(name); });
        else if (auto* image = qobject_cast<TImage*>(w))
            connect(image, &TImage::clicked, this, [this, name] { Clicked(name); });
        else if (auto* label = qobject_cast<TLabel*>(w))
            connect(label, &TLabel::clicked, this, [this, name] { Clicked(name); });
        else if (auto* edit = qobject_cast<TEdit*>(w))
            // Enter does what the button that ends the field's sentence does.
            connect(edit, &QLineEdit::returnPressed, this, [this, name] { EnterPressed(name); });
    }
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

// The stored place, unless the window would not fit there on its screen (a small screen,
// or a large scale): then as far towards it as the screen's available area allows.
void TForm1::PlaceOnScreen() {
    const QPoint stored(program::kWindowLeft, program::kWindowTop);
    const QScreen* screen = QGuiApplication::screenAt(stored);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        move(stored);
        return;
    }
    const QRect room = screen->availableGeometry();
    const program::ScreenBox placed = program::PlaceOnWorkArea(
        {stored.x(), stored.y(), stored.x() + width(), stored.y() + height()},
        {room.left(), room.top(), room.left() + room.width(), room.top() + room.height()});
    move(placed.Left, placed.Top);
}

void TForm1::ColourCaptions() {
    for (const program::Control& c : program::kControls) {
        const QColor colour = CaptionColour(c, palette());
        if (colour.isValid()) SetCaptionColour(Child<QWidget>(*this, c.Name), c, colour);
    }
}

// A desktop that switches to or from a high-contrast theme changes the application's palette.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) ColourCaptions();
    QWidget::changeEvent(event);
}

void TForm1::FormCreate() {
    commands_.FormCreate();
    Image1->SetPicture(&commands_.Picture());
    Handled();
}

void TForm1::Button1Click() {
    Clicked("Button1");
}

void TForm1::Button2Click() {
    Clicked("Button2");
}

void TForm1::Button3Click() {
    Clicked("Button3");
}

void TForm1::Button4Click() {
    Clicked("Button4");
}

void TForm1::Image1Click() {
    Clicked("Image1");
}

void TForm1::Label2Click() {
    Clicked("Label2");
}

void TForm1::Timer1Timer() {
    commands_.Timer1Timer();
    Handled();
}

void TForm1::Clicked(std::string_view name) {
    commands_.Click(name);
    Handled();
}

void TForm1::EnterPressed(std::string_view name) {
    commands_.EnterPressed(name);
    Handled();
}

void TForm1::Handled() {
    if (commands_.Ended()) return;
    const QString description = FromUtf8(program::PictureDescription(commands_.ButterflyCount()));
    if (Image1->accessibleDescription() == description) return;
    // Sends the DescriptionChanged event that makes a screen reader announce it; a second
    // one of our own would have it said twice.
    Image1->setAccessibleDescription(description);
}

std::string TForm1::Edit1Text() {
    return Edit1->text().toStdString();
}

std::string TForm1::Edit2Text() {
    return Edit2->text().toStdString();
}

void TForm1::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm1::ShowPicture() {
    Image1->update();
}

void TForm1::ShowReport(const program::Report& report) {
    commands_.ReportAnswered(ExecReportBox(report) ? program::ReportAnswer::Ok
                                                   : program::ReportAnswer::Other);
}

void TForm1::EndProgram() {
    KillProgram();
}
