#include "unit1.h"

#include "app_icon.h"
#include "contrast.h"
#include "controls/controls.h"
#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "keeping/keep_picture.h"
#include "keeping/print_picture.h"
#include "keeping/save_dialog.h"
#include "key_events.h"
#include "picture_menu.h"
#include "report_box.h"
#include "text.h"

#include "program/report.h"
#include "program/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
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
    FollowPalette();
    setWindowIcon(ButterflyIcon());
    PlaceOnScreen();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(program::kTimerInterval);
    // Ticks a second apart should not drift by a coarse timer's 5 %.
    Timer1->setTimerType(Qt::PreciseTimer);

    WireEvents();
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

// Clicks, the mouse's way to the picture's menu and the timer; every key, Enter in the
// fields too, goes through the key filter.
void TForm1::WireEvents() {
    for (const program::Control& c : program::kControls) {
        const std::string_view name = c.Name;
        QWidget* w = Child<QWidget>(*this, name);
        const auto clicked = [this, name] { commands_.Click(name); };
        if (auto* button = qobject_cast<QPushButton*>(w))
            connect(button, &QPushButton::clicked, this, clicked);
        else if (auto* image = qobject_cast<TImage*>(w))
            connect(image, &TImage::clicked, this, clicked);
        else if (auto* label = qobject_cast<TLabel*>(w))
            connect(label, &TLabel::clicked, this, clicked);
    }
    connect(Image1, &TImage::menuRequested, this, [this] { commands_.PictureMenuRequested(); });
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    keys_ = std::make_unique<KeyFilter>(
        *this, [this](const program::KeyEvent& key) { return commands_.KeyPressed(key); });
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

void TForm1::FollowPalette() {
    for (const program::Control& c : program::kControls)
        if (c.Kind == program::ControlKind::Button || c.Kind == program::ControlKind::Label)
            SetCaptionColour(Child<QWidget>(*this, c.Name), c,
                             ToQColor(CaptionColour(c, palette())));
    const bool frame = PictureNeedsFrame(palette());
    if (frame != framePicture_) {
        framePicture_ = frame;
        update();
    }
}

// A desktop that switches to or from a high-contrast theme changes the application's palette;
// a report may have waited for the user to come back.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) FollowPalette();
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(
            this, [this] { commands_.WindowActivated(); }, Qt::QueuedConnection);
}

// One pixel just outside the picture, so its white does not run into a white window.
void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!framePicture_) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.setBrush(Qt::NoBrush);
    const QRect picture = Image1->geometry();
    painter.drawRect(picture.adjusted(-1, -1, 0, 0));
}

void TForm1::FormCreate() {
    commands_.FormCreate();
    Image1->SetPicture(&commands_.Picture());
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
    return Edit1->text().toStdString();
}

std::string TForm1::Edit2Text() {
    return Edit2->text().toStdString();
}

// The window's own focus, which it keeps while another window is active.
bool TForm1::Edit2HasFocus() {
    return focusWidget() == Edit2;
}

bool TForm1::WindowActive() {
    return isActiveWindow();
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

// Sends the DescriptionChanged event that makes a screen reader announce it.
void TForm1::DescribePicture(const std::string& text) {
    Image1->setAccessibleDescription(FromUtf8(text));
}

void TForm1::ShowReport(const program::Report& report) {
    OpenReportBox(*this, report,
                  [this](program::ReportAnswer answer) { commands_.ReportAnswered(answer); });
}

void TForm1::ShowMessage(const program::Message& message) {
    OpenMessageBox(*this, message, [this] { commands_.MessageClosed(); });
}

void TForm1::ShowPictureMenu(const program::PictureMenu& menu) {
    const QPoint at =
        menu.At ? Image1->mapToGlobal(QPoint(menu.At->X, menu.At->Y)) : QCursor::pos();
    PopUpPictureMenu(*this, menu, at, [this](std::optional<program::PictureCommandId> chosen) {
        commands_.PictureMenuClosed(chosen);
    });
}

void TForm1::AskSavePath(const program::SaveQuestion& question) {
    OpenSaveDialog(*this, question, [this](std::optional<std::string> path) {
        commands_.SavePathChosen(std::move(path));
    });
}

void TForm1::WritePicturePng(const std::string& path) {
    commands_.PictureWritten(SavePicturePng(commands_.Picture(), FromUtf8(path)));
}

void TForm1::CopyPicture() {
    commands_.PictureCopied(CopyPictureToClipboard(commands_.Picture()));
}

// The print service is asked off the window's thread; the dialog, with its loop of its own,
// then runs from the event loop rather than from the key or menu event that asked for it.
void TForm1::PrintPicture(const program::PrintJob& job) {
    PrintPictureWhenServiceAnswers(
        *this, [this]() -> const picture::TCanvas& { return commands_.Picture(); }, job,
        [this](const program::Outcome& outcome) { commands_.PictureGivenToPrinter(outcome); });
}

void TForm1::EndProgram() {
    KillProgram();
}
