#pragma once
// Resource numbers shared by the program and its resource script.

#define IDI_BUTTERFLIES 1
#define IDR_CAPTION_FONT 101
