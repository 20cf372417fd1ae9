#pragma once
// What the user is told of a keep or print the system refused.

#include "program/view.h"

#include <windows.h>

// The failed outcome for the system's code (an HRESULT, or a GetLastError code through
// HRESULT_FROM_WIN32): the reasons users meet most for the program to word, any other in the
// system's own words.
program::Outcome FailedOutcome(HRESULT code);
