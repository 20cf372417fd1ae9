#pragma once
// Keeping the picture: as a PNG file and on the clipboard.

#include "program/view.h"

#include "picture/canvas.h"

#include <QImage>
#include <QString>

// A copy of `picture` as an opaque RGB image of its size.
QImage PictureImage(const picture::TCanvas& picture);

// Writes `picture` as a PNG file at `path`, through a temporary file in the same folder that
// then replaces the target: an existing file is either replaced whole or left as it was, and
// a failed save leaves no file behind. A failure says why: the common reasons by name, any
// other in the system's words.
program::Outcome SavePicturePng(const picture::TCanvas& picture, const QString& path);

// Puts `picture` on the clipboard as an image; fails when the clipboard did not take it.
program::Outcome CopyPictureToClipboard(const picture::TCanvas& picture);
