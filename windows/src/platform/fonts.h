#pragma once
// The captions' font, carried inside the program so captions look alike on every machine.

#include "platform/handles.h"

#include "program/layout.h"

#include <windows.h>

// Makes the embedded caption font available to this process. Call once at start; without
// it the captions fall back to a face of the system's.
void LoadCaptionFont(HINSTANCE instance);

// A new font for `kind` at `dpi`: the caption fonts bold at their character height, the
// default one the system's message font. Empty when the system refuses one: the control
// then keeps the font it has.
UniqueFont CreateControlFont(program::CaptionFont kind, UINT dpi);
