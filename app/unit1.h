#pragma once
// The main window and the program-wide state its commands share.

#include "picture/random.h"
#include "ui_unit1.h"

#include <QWidget>

#include <cstdint>

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    // Builds the window from its stored layout, makes it Form1, wires its events (Enter in
    // Edit1 as Button3, Enter in Edit2 as Button4) and runs FormCreate, all before it is
    // first shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // One butterfly, anchor offset 200; does not reseed.
    void Button1Click();
    // Whitens the whole picture and leaves the brush white and solid.
    void Button2Click();
    // Reseeds, reads Edit1 once, then draws that many butterflies (anchor offset 100).
    void Button3Click();
    // Starts gradual drawing (a running timer is not restarted) and sets P to 0.
    void Button4Click();
    // Takes the picture (creating it at Image1's size) and fills it white.
    void FormCreate();
    void Image1Click();
    void Label2Click();
    // Reseeds, draws one butterfly (offset 200), advances P, then stops the timer when
    // Edit2 holds P.
    void Timer1Timer();
};

// The one main window, set while it is being created.
extern TForm1* Form1;
// Butterflies drawn by gradual drawing since Button4 was last clicked.
extern std::int32_t P;
// The program-wide random source every command draws from.
extern picture::TRandom RandomSource;
