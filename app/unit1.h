#pragma once
// The main window: the program's commands on Qt widgets.

#include "program/commands.h"
#include "program/view.h"

#include <QWidget>

#include <memory>
#include <string_view>

class KeyFilter;
class QPushButton;
class QTimer;
class TEdit;
class TImage;
class TLabel;

class TForm1 : public QWidget, private program::View {
    Q_OBJECT

public:
    // Builds the window from the layout table, makes it Form1, places it (pulled onto the
    // screen when the stored place would leave part of it off), wires its events (clicks,
    // the picture's menu, the timer, and every key of the application while it lives) and
    // runs FormCreate, all before it is first shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Each hands its event to the program's commands.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void FormCreate();
    void Image1Click();
    void Label2Click();
    void Timer1Timer();

    // The program's state behind the window.
    const program::Commands& Program() const { return commands_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // program::View: primitives only; what follows each answer is the commands'.
    std::string Edit1Text() override;
    std::string Edit2Text() override;
    bool Edit2HasFocus() override;
    bool WindowActive() override;
    void SetTimerEnabled(bool enabled) override;
    void ShowPicture() override;
    void DescribePicture(const std::string& text) override;
    void ShowReport(const program::Report& report) override;
    void ShowMessage(const program::Message& message) override;
    void ShowPictureMenu(const program::PictureMenu& menu) override;
    void AskSavePath(const program::SaveQuestion& question) override;
    void WritePicturePng(const std::string& path) override;
    void CopyPicture() override;
    void PrintPicture(const program::PrintJob& job) override;
    void EndProgram() override;

    void CreateControls();
    void WireEvents();
    void PlaceOnScreen();
    // The captions' colours and the picture's frame under the palette.
    void FollowPalette();

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    QTimer* Timer1 = nullptr;
    program::Commands commands_;
    std::unique_ptr<KeyFilter> keys_;
    bool framePicture_ = false;
};

// The one main window, set while it is being created.
extern TForm1* Form1;
