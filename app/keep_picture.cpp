#include "keep_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>

QImage PictureImage(const picture::TCanvas& picture) {
    const QImage words(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(),
                       picture.Height(), picture.Stride() * qsizetype{sizeof(picture::Pixel)},
                       QImage::Format_RGB32);
    // Three bytes a pixel: the PNG gets no alpha channel, and the copy owns its pixels.
    return words.convertToFormat(QImage::Format_RGB888);
}

QString SavePicturePng(const picture::TCanvas& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(PictureImage(picture))) {
        // The device's own reason (a full disk) says more than the writer's.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return reason;
    }
    // Qt 6.4's commit can miss a failure to write out its buffer (a full disk) and put the
    // cut-short file in place of the old one: write it out first.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

bool CopyPictureToClipboard(const picture::TCanvas& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setImage(PictureImage(picture));
    const QMimeData* held = clipboard->mimeData();
    return held && held->hasImage();
}
