// Where the window opens on a screen too small for its stored place: on a 1024 x 768 screen,
// or at 150% or 300%, it opened at 398, 229 with its controls past the screen's edge.
// Run once per screen; BUTTERFLIES_EXPECTED_POS says where the window must open there.

#include "unit1.h"

#include <QScreen>
#include <QTest>

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void opensWhereItFitsOnTheScreen();
};

void PlacementTest::opensWhereItFitsOnTheScreen() {
    const QStringList expected = qEnvironmentVariable("BUTTERFLIES_EXPECTED_POS").split(u',');
    QCOMPARE(expected.size(), 2);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), QPoint(expected[0].toInt(), expected[1].toInt()));
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    if (room.width() >= 852 && room.height() >= 524)
        QVERIFY2(room.contains(form.frameGeometry()), "part of the window is off the screen");
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
