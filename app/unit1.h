#pragma once
// The main window: the program's commands on Qt widgets.

#include "program/commands.h"
#include "program/view.h"

#include <QWidget>

#include <string_view>

class QAction;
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
    // Enter in the count fields, the timer) and runs FormCreate, all before it is first shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Each hands its event to the program's commands, then tells a screen reader what the
    // picture now shows.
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

    // Keeping the picture, from its context menu or the shortcuts; neither touches the
    // picture, the pen and brush, P, the random source or the timer.
    // The system's save dialog, suggesting the Pictures folder (or the last folder used in
    // this run), then the picture saved where the user chose; cancelled, nothing.
    void SavePictureAs();
    // The picture saved as a PNG file at `path`; a failure shows its message. True if saved.
    bool SavePictureTo(const QString& path);
    // The picture on the clipboard; a failure shows its message.
    void CopyPicture();

protected:
    void changeEvent(QEvent* event) override;
    // The picture's menu for the Menu key and Shift+F10, wherever the focus is but in a
    // text field, which has its own.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string Edit1Text() override;
    std::string Edit2Text() override;
    void SetTimerEnabled(bool enabled) override;
    void ShowPicture() override;
    void ShowReport(const program::Report& report) override;
    void EndProgram() override;

    void CreateControls();
    void WireEvents();
    void PlaceOnScreen();
    void ColourCaptions();
    // An event of the control `name` for the commands, then what follows every command.
    void Clicked(std::string_view name);
    void EnterPressed(std::string_view name);
    void Handled();
    void CreatePictureCommands();
    void ShowPictureMenu(const QPoint& globalPos);
    void ShowKeepFailed(const std::string& message);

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
    QAction* savePicture_ = nullptr;
    QAction* copyPicture_ = nullptr;
    QString lastFolder_; // where the last save of this run went
};

// The one main window, set while it is being created.
extern TForm1* Form1;
