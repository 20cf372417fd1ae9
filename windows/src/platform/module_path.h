#pragma once
// Where this program's executable is.

#include <string>

// The full path of the running executable.
std::wstring ModulePath();
