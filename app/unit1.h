#pragma once
// The main window: the program's commands on Qt widgets.

#include "program/commands.h"
#include "program/view.h"

#include <QWidget>

#include <memory>

class QTimer;
namespace Ui {
class TForm1;
}

class TForm1 : public QWidget, private program::View {
    Q_OBJECT

public:
    // Builds the window from its stored layout, makes it Form1, places it (pulled onto the
    // screen when the stored place would leave part of it off), wires its events (Enter in
    // Edit1 as Button3, Enter in Edit2 as Button4) and runs FormCreate, all before it is
    // first shown.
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

private:
    std::string Edit1Text() override;
    std::string Edit2Text() override;
    void SetTimerEnabled(bool enabled) override;
    void ShowPicture() override;
    void ShowReport(const program::Report& report) override;
    void EndProgram() override;

    void PlaceOnScreen();

    std::unique_ptr<Ui::TForm1> ui_;
    QTimer* Timer1;
    program::Commands commands_;
};

// The one main window, set while it is being created.
extern TForm1* Form1;
