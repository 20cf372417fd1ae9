#pragma once
// The count fields' keyboard: Ctrl+A selects all, and whatever is typed, pasted or committed
// by an input method goes through the program's field rule (a paste loses its line breaks, which
// the control would otherwise keep as an unseen part of the count; a digits-only field refuses
// anything else).

#include <windows.h>

// Adds that behaviour to the edit control `edit`.
void SubclassEdit(HWND edit, bool digitsOnly);
