#pragma once
// The picture on the clipboard, for office suites, image editors and browsers to paste.

#include "picture/canvas.h"

#include <windows.h>

// Puts the picture on the clipboard, owned by `owner`, as CF_DIB and as the registered "PNG"
// format, replacing what it held. Needs COM on the calling thread. Throws SystemError, leaving
// the clipboard closed.
void CopyPicture(HWND owner, const picture::TCanvas& picture);
