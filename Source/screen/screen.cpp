/*
 * Asks the main window to close by posting, so Close returns before WM_CLOSE is handled.
 */
#include "screen/screen.h"

#include "WinMain.h"

void CScreen::Close() { PostMessageA(g_hWnd, WM_CLOSE, 0, 0); }
