// The shared drawing state of the sprite sheets: the palette template, the 32-bit and
// 1-bit header templates, the palette entries the game sets itself, the key colours and
// the transparent-blit switch.
#pragma once

#include "platform/win32.h"

// Off: keyed pictures are drawn with their masks (SRCPAINT then SRCAND); on: with
// TransparentBlt keyed on SpriteKeyColor. The screen object sets it off at start-up.
extern bool g_transparentBlt;

// Set when the screen object could not make its render target: no frame can be shown,
// and the start-up ends with a failure.
extern bool g_renderTargetFailed;

// 8 bits per pixel with the game palette (a 40-byte header and 256 colours). Users set
// its width and height just before they make a DIB section from it.
extern BITMAPINFO* g_paletteBitmapInfo;
// 1 bit per pixel, colour 0 black and colour 1 white.
extern BITMAPINFO* g_maskBitmapInfo;
// 32 bits per pixel; users set its width and height just before use.
extern BITMAPINFOHEADER g_bitmapHeader32;

// Palette entries the game sets itself.
extern unsigned char g_markerColorIndex;   // 248
extern unsigned char g_eyeColorIndex;      // 249
extern unsigned char g_lineColorIndex;     // 250
extern unsigned char g_skinColorIndex;     // 251
extern unsigned char g_clothesColorIndex;  // 252: also the text colour of the glyph sheet
extern unsigned char g_keyColorIndex;      // 253: the key colour, SpriteKeyColor

// The transparent colour of the glyph sheet and the sprite sheets.
constexpr COLORREF SpriteKeyColor = RGB(0, 200, 200);
// The second key colour of the gauge panels.
constexpr COLORREF PanelKeyColor = RGB(200, 200, 200);

// The storage behind g_paletteBitmapInfo / g_maskBitmapInfo: a header and 256 colours.
struct PaletteBitmapInfoBlock {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
};
