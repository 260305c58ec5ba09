/*
 * Holds the drawing state the sheets share; both header pointers stay null until sheet loading.
 */
#include "screen/render_globals.h"

bool g_transparentBlt = false;
bool g_renderTargetFailed = false;
BITMAPINFO* g_paletteBitmapInfo = nullptr;
BITMAPINFO* g_maskBitmapInfo = nullptr;
BITMAPINFOHEADER g_bitmapHeader32 = {};
// BuildPaletteTable assigns these same six indices again.
unsigned char g_markerColorIndex = 248;
unsigned char g_eyeColorIndex = 249;
unsigned char g_lineColorIndex = 250;
unsigned char g_skinColorIndex = 251;
unsigned char g_clothesColorIndex = 252;
unsigned char g_keyColorIndex = 253;
