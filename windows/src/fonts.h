#pragma once
// The captions' font, carried inside the program so captions look alike on every machine.

#include "program/layout.h"

#include <windows.h>

// Makes the embedded caption font available to this process. Call once at start.
void LoadCaptionFont(HINSTANCE instance);

// A new font for `kind` at `dpi`, which the caller deletes: the caption fonts bold at their
// character height, the default one the system's message font.
HFONT CreateControlFont(program::CaptionFont kind, UINT dpi);
