#pragma once
// Keeping the picture: as a PNG file and on the clipboard.

#include "picture/canvas.h"

#include <QImage>
#include <QString>

// A copy of `picture` as an opaque RGB image of its size.
QImage PictureImage(const picture::TCanvas& picture);

// Writes `picture` as a PNG file at `path`, through a temporary file in the same folder that
// then replaces the target: an existing file is either replaced whole or left as it was, and
// a failed save leaves no file behind. Returns the system's reason when it fails, a null
// string when it succeeds.
QString SavePicturePng(const picture::TCanvas& picture, const QString& path);

// Puts `picture` on the clipboard as an image; false when the clipboard did not take it.
bool CopyPictureToClipboard(const picture::TCanvas& picture);
