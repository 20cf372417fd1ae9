#pragma once
// Writing the picture as a PNG file so that a failure loses nothing.

#include "picture/canvas.h"

#include <string>

// Writes the picture as a PNG file at `path`. The bytes go to a new file of a short name of
// its own beside it, which then replaces `path`; so on return `path` holds the whole picture,
// and after a throw (SystemError) `path` is as it was and nothing new is left in its folder.
// Any name the folder takes for `path` works, however long. Needs COM on the calling thread.
void SavePng(const std::wstring& path, const picture::TCanvas& picture);
