// Our stand-in for the Windows base types and for GDI / msimg32, in the call shapes
// the game uses. Pixels are composed in memory bitmaps; nothing here talks to a
// display. The present path lives in d3d9.h and display.h.
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Base types (32-bit Windows sizes)
// ---------------------------------------------------------------------------
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using BOOL = int;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using CHAR = char;
using UCHAR = unsigned char;
using FLOAT = float;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HRESULT = std::int32_t;
using COLORREF = DWORD;
using ATOM = WORD;

#ifndef TRUE
// A macro and not a constant, so that the #ifndef can see a definition made by an earlier header.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Red sits in the lowest byte and the top byte stays 0: RGB(255, 128, 0) is 0x000080FF. Each part
// is cut to 8 bits, not clamped, so 256 becomes 0 and -1 becomes 255.
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
// Undoes the shift in RGB: 0x000080FF >> 8 is 0x80, so green is 128.
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
// Has its top byte set, which RGB() never does, so it cannot be mistaken for a colour built there.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// LONG is a fixed 32-bit type here, so the record stays 8 bytes even where the compiler's own long
// has 64 bits.
struct POINT {
  LONG x;
  LONG y;
};
struct SIZE {
  LONG cx;
  LONG cy;
};
// Right and bottom lie just outside the area: BeginPaint describes a 640x480 window as {0, 0, 640,
// 480}, so the width is right - left with no + 1.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPPOINT = POINT*;

// ---------------------------------------------------------------------------
// Handles. Each is a pointer to one of our own objects (gdi_objects.h).
// ---------------------------------------------------------------------------
struct GdiObject;
// Declared but not defined here, so code that sees only this header can store, compare and pass
// handles but not look inside them. As the types are distinct, passing an unrelated handle type is
// a compile error.
struct GdiDC;
struct GdiBitmap;
struct GdiBrush;
struct GdiPen;
struct GdiFont;
// Defined in user32.cpp, which keeps the window state private to the functions there.
struct WindowObject;
struct InstanceObject;

using HGDIOBJ = GdiObject*;
using HDC = GdiDC*;
using HBITMAP = GdiBitmap*;
using HBRUSH = GdiBrush*;
using HPEN = GdiPen*;
using HFONT = GdiFont*;
using HWND = WindowObject*;
using HINSTANCE = InstanceObject*;
using HANDLE = void*;

// ---------------------------------------------------------------------------
// Bitmap records
// ---------------------------------------------------------------------------
struct BITMAP {  // 24 bytes as on 32-bit Windows; the game reads bmWidth and bmHeight
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  std::uint32_t bmBits;  // not a pointer: the record keeps its 32-bit size
};
// Four LONGs make 16 bytes, the two WORDs 4 and bmBits 4. A real pointer in bmBits would break
// this on a 64-bit build.
static_assert(sizeof(BITMAP) == 24);

// Blue comes first, the reverse of COLORREF. Orange (255, 128, 0) is stored as the bytes 00 80 FF
// 00 here, but as FF 80 00 00 in a little-endian COLORREF, so convert field by field and do not
// copy the bytes.
struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // positive: bottom-up rows; negative: top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
// Nine 4-byte fields and two WORDs: 36 + 4 = 40. The layout is that of the info header in bitmap
// files, so fields must not be added or moved.
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// sizeof counts a single colour and gives 44 bytes. A 256-colour table needs 40 + 256 * 4 = 1064,
// so a plain local variable of this type is too small for one.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];  // callers allocate room for the whole table behind it
};

// These values are stored in biCompression of bitmap files, so they are fixed by the format.
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0;

// ---------------------------------------------------------------------------
// Raster operations, stock objects, modes
// ---------------------------------------------------------------------------
constexpr DWORD SRCCOPY = 0x00CC0020;
// Bits 16 to 23 are a truth table over pattern, source and destination, with the destination as
// the lowest index bit and the source as the next. 0xEE is set wherever source or destination is
// 1, so this code is an OR.
constexpr DWORD SRCPAINT = 0x00EE0086;
// 0x88 is set only where source and destination are both 1. ANDing a mask and then ORing the
// picture with SRCPAINT is the usual way to draw a shape with holes.
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD NOTSRCCOPY = 0x00330008;
// 0xBB is the inverted source ORed with the destination.
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Brushes and pens share one numbering because GetStockObject takes a single index; the pens go on
// at 6.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
// The same value as NULL_BRUSH, so a switch cannot have a case for both.
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// ---------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------
constexpr int LF_FACESIZE = 32;
struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;  // tenths of a degree
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  // The 32 bytes include the terminating zero. That leaves 31 for the name, or 15 double-byte
  // CP932 characters.
  CHAR lfFaceName[LF_FACESIZE];
};

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
// The character set of the CP932 text that TextOutA draws.
constexpr BYTE SHIFTJIS_CHARSET = 128;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE FIXED_PITCH = 1;
// The family uses the high four bits and the pitch the low ones, so FIXED_PITCH | FF_MODERN is
// 0x31 and fits lfPitchAndFamily.
constexpr BYTE FF_MODERN = 0x30;

// ---------------------------------------------------------------------------
// msimg32
// ---------------------------------------------------------------------------
struct BLENDFUNCTION {
  BYTE BlendOp;
  BYTE BlendFlags;
  // A weight from 0 to 255 for the whole source; 128 is about half.
  BYTE SourceConstantAlpha;
  BYTE AlphaFormat;
};
constexpr BYTE AC_SRC_OVER = 0x00;
// Belongs in AlphaFormat, while AC_SRC_OVER belongs in BlendOp.
constexpr BYTE AC_SRC_ALPHA = 0x01;

// ---------------------------------------------------------------------------
// LoadImage
// ---------------------------------------------------------------------------
constexpr UINT IMAGE_BITMAP = 0;
// Zero, so it cannot be tested with &; it only means that no other flag is given. The two flags
// below are separate bits and can be combined, as 0x2010.
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_LOADFROMFILE = 0x0010;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;

// ---------------------------------------------------------------------------
// GDI functions
// ---------------------------------------------------------------------------
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
// The result is the general handle type, so it needs a cast before it can serve as an HBRUSH or
// HPEN.
HGDIOBJ GetStockObject(int which);
// Only BITMAP records are answered (bitmaps); returns the bytes written, 0 on failure.
int GetObjectA(HGDIOBJ object, int size, LPVOID out);
// A function and not a macro, so that other names spelled GetObject, such as class members, are
// left untouched.
inline int GetObject(HGDIOBJ object, int size, LPVOID out) { return GetObjectA(object, size, out); }

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);

// Returns an untyped HANDLE, which C++ does not convert by itself: cast it to HBITMAP.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

// One size serves both sides, so nothing is scaled; StretchBlt takes separate sizes.
BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD rop);
BOOL StretchBlt(HDC dst, int xDst, int yDst, int wDst, int hDst, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                DWORD rop);
// As in the Windows call, `points` holds three corners: upper left, upper right and lower left.
// The fourth follows from them: (0, 0), (10, 0) and (0, 5) give (10, 5).
BOOL PlgBlt(HDC dst, const POINT* points, HDC src, int xSrc, int ySrc, int width, int height, HBITMAP mask, int xMask,
            int yMask);
// The colour has the COLORREF layout, so build it with RGB() and not from RGBQUAD bytes.
BOOL TransparentBlt(HDC dst, int xDst, int yDst, int wDst, int hDst, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                    UINT transparentColor);
BOOL AlphaBlend(HDC dst, int xDst, int yDst, int wDst, int hDst, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                BLENDFUNCTION blend);
int SetStretchBltMode(HDC dc, int mode);

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);

COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// The arguments follow the field order of LOGFONTA, but the one-byte fields are widened to DWORD.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR faceName);
HFONT CreateFontIndirectA(const LOGFONTA* logFont);
// Draws `count` bytes of a CP932 string at (x, y) with the selected font.
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);
// A program that writes a DIB section's pixels itself calls this before drawing with
// that bitmap again.
BOOL GdiFlush();
