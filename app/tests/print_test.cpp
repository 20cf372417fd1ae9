// Printing from the real window: the page the picture is painted on, through Qt's own PDF
// path as a printer gets it, and what a user without a printer is told. Printing through the
// print dialog to a real queue is print_end_to_end.sh's.

#include "form_controls.h"
#include "keeping/dialog_language.h"
#include "keeping/print_picture.h"
#include "kill_recorder.h"
#include "report_answerer.h"
#include "text.h"
#include "unit1.h"

#include "program/keep.h"
#include "program/print.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Where `page`, painted white and then with the picture on its `area`, differs from the
// picture placed there by program::PlacePrintedPicture with each picture pixel a block of
// `page` pixels; empty if nowhere. `seam`: page pixels just outside the picture's edge left
// out, where a renderer may round the picture's edge outwards.
QString DifferenceFromPicture(const QImage& page, QSize area, const picture::TCanvas& picture,
                              int seam) {
    const program::PrintBox box = program::PlacePrintedPicture(area.width(), area.height(),
                                                               picture.Width(), picture.Height());
    for (int y = 0; y < std::min(area.height(), page.height()); ++y)
        for (int x = 0; x < std::min(area.width(), page.width()); ++x) {
            const auto within = [&](int margin) {
                return x >= box.Left - margin && x < box.Left + box.Width + margin &&
                       y >= box.Top - margin && y < box.Top + box.Height + margin;
            };
            const bool inside = within(0);
            if (!inside && within(seam)) continue;
            const QRgb expected =
                inside ? picture.PixelAt(int((x - box.Left) * picture.Width() / box.Width),
                                         int((y - box.Top) * picture.Height() / box.Height))
                       : qRgb(255, 255, 255);
            if ((page.pixel(x, y) & 0xFFFFFF) != (expected & 0xFFFFFF))
                return QStringLiteral(
                           "page pixel (%1, %2) is %3, not %4 (picture at %5, %6, %7 x %8)")
                    .arg(x)
                    .arg(y)
                    .arg(page.pixel(x, y) & 0xFFFFFF, 6, 16, QChar(u'0'))
                    .arg(expected & 0xFFFFFF, 6, 16, QChar(u'0'))
                    .arg(box.Left)
                    .arg(box.Top)
                    .arg(box.Width)
                    .arg(box.Height);
        }
    return {};
}

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageHoldsThePictureAloneInSharpBlocks_data();
    void pageHoldsThePictureAloneInSharpBlocks();
    void qtsPdfKeepsTheBlocksSharp();
    void noPrinterIsToldBeforeAnyDialog();
    void silentPrintServiceIsToldAfterTheWaitWhileTicksGoOn();
    void printDialogSpeaksSlovakWhereQtDoesNot();

private:
    std::unique_ptr<TForm1> form_;
    KillRecorder killRecorder_;
};

void PrintTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    Controls(*form_).Edit1->setText(QStringLiteral("30"));
    form_->Button3Click();
}

void PrintTest::cleanup() {
    form_.reset();
}

void PrintTest::pageHoldsThePictureAloneInSharpBlocks_data() {
    QTest::addColumn<QSize>("area"); // the printable area in device pixels
    QTest::newRow("A4 landscape at 300 dpi, 5 mm margins") << QSize(3390, 2362);
    QTest::newRow("Letter portrait at 600 dpi") << QSize(4860, 6360);
    QTest::newRow("smaller than the picture") << QSize(400, 300);
}

void PrintTest::pageHoldsThePictureAloneInSharpBlocks() {
    QFETCH(QSize, area);
    QImage page(area, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PaintPrintedPicture(painter, form_->Program().Picture());
    }
    if (area.width() < program::kPictureWidth) {
        // Smaller than the picture: in its place, and every pixel one of the picture's.
        const program::PrintBox box = program::PlacePrintedPicture(
            area.width(), area.height(), program::kPictureWidth, program::kPictureHeight);
        QSet<QRgb> colours;
        const picture::TCanvas& p = form_->Program().Picture();
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x)
                colours.insert(p.PixelAt(x, y) | 0xFF000000);
        for (int y = int(box.Top); y < box.Top + box.Height; ++y)
            for (int x = int(box.Left); x < box.Left + box.Width; ++x)
                QVERIFY2(colours.contains(page.pixel(x, y)),
                         qPrintable(QStringLiteral("a blended colour at %1, %2").arg(x).arg(y)));
        QCOMPARE(page.pixel(int(box.Left) - 1, int(box.Top)), qRgb(255, 255, 255));
        return;
    }
    const QString difference = DifferenceFromPicture(page, area, form_->Program().Picture(), 0);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Qt prints through a PDF of the page: rendered again by another program at the page's own
// resolution, the blocks are still sharp and in their colours.
void PrintTest::qtsPdfKeepsTheBlocksSharp() {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) QSKIP("pdftoppm (poppler-utils) is not installed");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    constexpr int kDpi = 300; // the picture's pixels become blocks of 6 x 6 on A4
    QSize area;
    {
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        area = QSize(writer.width(), writer.height());
        QPainter painter(&writer);
        PaintPrintedPicture(painter, form_->Program().Picture());
    }
    QProcess render;
    render.start(pdftoppm,
                 {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(std::abs(page.width() - area.width()) <= 1 &&
            std::abs(page.height() - area.height()) <= 1);
    const QString difference = DifferenceFromPicture(page.convertToFormat(QImage::Format_RGB32),
                                                     area, form_->Program().Picture(), 1);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The test runs with no print server to ask (CUPS_SERVER names none).
void PrintTest::noPrinterIsToldBeforeAnyDialog() {
    ReportAnswerer messages(&PressOk);
    int dialogs = 0;
    const auto count = [&dialogs] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintDialog*>(w)) ++dialogs;
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, count);
    watch.start(1);
    Controls(*form_).Button1->setFocus();
    QTest::keyClick(Controls(*form_).Button1, Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(messages.reports.size(), 1);
    QVERIFY(QTest::qWaitFor([this] { return !form_->Program().Busy(); }, 10000));
    QCOMPARE(dialogs, 0);
    QCOMPARE(messages.reports[0].title, FromUtf8(program::kKeepFailedTitle));
    QCOMPARE(messages.reports[0].text,
             FromUtf8(program::PrintFailedMessage(program::FailureReason::NoPrinter)));
}

// A print service that takes the connection and never answers (as a stopped one does): the
// window's timer goes on ticking, and after the wait the user is told.
void PrintTest::silentPrintServiceIsToldAfterTheWaitWhileTicksGoOn() {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("cups.sock")));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    const std::unique_ptr<const int, void (*)(const int*)> closing(
        &listener, [](const int* fd) { close(*fd); });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(std::size_t(path.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    QVERIFY(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    QVERIFY(listen(listener, 4) == 0); // connections wait in the backlog, never accepted
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", path);
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> restoring(
        &server, [](const QByteArray* old) { qputenv("CUPS_SERVER", *old); });

    ReportAnswerer messages(&PressOk);
    Controls(*form_).Edit2->setText(QStringLiteral("1000"));
    form_->Button4Click();
    const std::int32_t ticksBefore = form_->Program().P();
    QElapsedTimer clock;
    clock.start();
    Controls(*form_).Button1->setFocus();
    QTest::keyClick(Controls(*form_).Button1, Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(messages.reports.size(), 1, 10000);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= 2900 && waited < 6000, qPrintable(QString::number(waited)));
    QVERIFY2(form_->Program().P() - ticksBefore >= 2,
             "the timer stopped while the service was silent");
    QCOMPARE(messages.reports[0].text,
             FromUtf8(program::PrintFailedMessage(program::FailureReason::PrintServiceSilent)));
    QVERIFY(QTest::qWaitFor([this] { return !form_->Program().Busy(); }, 5000));
    // The asking thread has given up too: it hung up.
    const int asking = accept(listener, nullptr, nullptr);
    QVERIFY(asking >= 0);
    const std::unique_ptr<const int, void (*)(const int*)> closingAsking(
        &asking, [](const int* fd) { close(*fd); });
    timeval patience{2, 0};
    setsockopt(asking, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char request[4096];
    ssize_t got = 0;
    while ((got = read(asking, request, sizeof request)) > 0) {
    }
    QCOMPARE(got, ssize_t{0});
}

// Qt's own Slovak leaves these English; the program's translation, built in, has them.
void PrintTest::printDialogSpeaksSlovakWhereQtDoesNot() {
    SpeakSlovakInDialogs(*QCoreApplication::instance());
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QStringList shown;
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        shown << g->title();
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        shown << b->text();
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        shown << l->text();
    for (const char* word : {"Obojstranná tlač", "Vypnutá", "Strany", "Ktoré strany:"})
        QVERIFY2(shown.contains(QString::fromUtf8(word)), word);
    // The printer's properties, which need a printer to open.
    const struct {
        const char* context;
        const char* source;
        const char* comment;
        const char* words;
    } rows[] = {
        {"QPrintPropertiesDialog", "Job Options", nullptr, "Možnosti úlohy"},
        {"QPrintPropertiesWidget", "Advanced", nullptr, "Rozšírené"},
        {"QPageSetupWidget", "Pages per sheet:", nullptr, "Strán na hárok:"},
        {"QCupsJobWidget", "Banner Pages", nullptr, "Oddeľovacie strany"},
        {"QCupsJobWidget", "Start:", "Banner page at start", "Na začiatku:"},
    };
    for (const auto& r : rows)
        QCOMPARE(QCoreApplication::translate(r.context, r.source, r.comment),
                 QString::fromUtf8(r.words));
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
