#pragma once
// The count fields' keyboard: Ctrl+A selects all, and a digits-only field keeps only the
// digits of what is typed or pasted.

#include <windows.h>

// Adds that behaviour to the edit control `edit`.
void SubclassEdit(HWND edit, bool digitsOnly);
