#include "keeping/keep_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>

#include <cerrno>

namespace {

program::FailureReason ReasonOf(int error) {
    using program::FailureReason;
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FailureReason::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // beyond what the disk, or the user's share of it, takes
        return FailureReason::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return FailureReason::FolderMissing;
    case ETXTBSY:
    case EBUSY:
        return FailureReason::FileInUse;
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
        return FailureReason::NameNotAllowed;
    default:
        return FailureReason::Other;
    }
}

// `file` failed at its last step, with the system's error `error` (errno) then.
program::Outcome Failed(const QFileDevice& file, int error) {
    return program::Outcome::Failed(ReasonOf(error), file.errorString().toStdString());
}

} // namespace

QImage PictureImage(const picture::TCanvas& picture) {
    const QImage words(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(),
                       picture.Height(), picture.Stride() * qsizetype{sizeof(picture::Pixel)},
                       QImage::Format_RGB32);
    // Three bytes a pixel: the PNG gets no alpha channel, and the copy owns its pixels.
    return words.convertToFormat(QImage::Format_RGB888);
}

// errno is read right after each step that fails, before anything else can set it again.
program::Outcome SavePicturePng(const picture::TCanvas& picture, const QString& path) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return Failed(file, errno);
    QImageWriter writer(&file, "png");
    if (!writer.write(PictureImage(picture))) {
        const int error = errno;
        // The device's own reason (a full disk) says more than the writer's.
        program::Outcome outcome =
            file.error() != QFileDevice::NoError
                ? Failed(file, error)
                : program::Outcome::Failed(program::FailureReason::Other,
                                           writer.errorString().toStdString());
        file.cancelWriting();
        return outcome;
    }
    // Qt 6.4's commit can miss a failure to write out its buffer (a full disk) and put the
    // cut-short file in place of the old one: write it out first.
    if (!file.flush()) {
        program::Outcome outcome = Failed(file, errno);
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit()) return Failed(file, errno);
    return program::Outcome::Done();
}

program::Outcome CopyPictureToClipboard(const picture::TCanvas& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard) clipboard->setImage(PictureImage(picture));
    const QMimeData* held = clipboard ? clipboard->mimeData() : nullptr;
    if (held && held->hasImage()) return program::Outcome::Done();
    return program::Outcome::Failed(program::FailureReason::Other);
}
