/*
 * Looks up a form's child widgets and timer by object name and hands them to the tests as one
 * struct of typed pointers.
 */
#pragma once
// The window's controls, found by the names the stored layout gives them.

#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

// The form owns what these point to, so a copy must not be used after its form is destroyed.
struct FormControls {
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    TEdit* Edit1;
    TEdit* Edit2;
    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    QTimer* Timer1;
};

inline FormControls Controls(const QWidget& form) {
    // The unnamed pointer argument is never read; it only lets the compiler deduce T.
    const auto find = [&]<class T>(T*, const char* name) {
        T* child = form.findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(child, "Controls", name);
        return child;
    };
    // Filled by position: keep the order of the fields, since swapping two of one type still
    // compiles.
    return {find((QPushButton*)nullptr, "Button1"), find((QPushButton*)nullptr, "Button2"),
            find((QPushButton*)nullptr, "Button3"), find((QPushButton*)nullptr, "Button4"),
            find((TEdit*)nullptr, "Edit1"),         find((TEdit*)nullptr, "Edit2"),
            find((TImage*)nullptr, "Image1"),       find((TLabel*)nullptr, "Label1"),
            find((TLabel*)nullptr, "Label2"),       find((TLabel*)nullptr, "Label3"),
            find((TLabel*)nullptr, "Label4"),       find((QTimer*)nullptr, "Timer1")};
}
