#pragma once
// The count fields' keyboard: Ctrl+A selects all, a paste loses its line breaks (the control
// would keep a lone CR, unseen yet part of the count), and a digits-only field keeps only
// the digits of what is typed or pasted.

#include <windows.h>

// Adds that behaviour to the edit control `edit`.
void SubclassEdit(HWND edit, bool digitsOnly);
