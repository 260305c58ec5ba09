// The pieces the title, edit and key configuration screens share: the Direct3D frame
// brackets around a GDI picture, the dark background with its band, the cursor sound,
// the menu music, and the typewriter message windows at the bottom of the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

class CScreenStage;
class StringChara;
class SpeakChara;

// The white font; null while the screen has no fonts.
StringChara* MenuWhiteFont(CScreenStage& s);

// Draws a text in the white font; nothing while there is no font.
void MenuText(CScreenStage& s, const char* text, int x, int y);

// Direct3D path only: clears the device in `clearColor`, begins the scene and fetches
// the off-screen surface's DC. With `warn`, a failed call shows its warning box.
void MenuOpenFrame(CScreenStage& s, DWORD clearColor, bool warn);
// Direct3D path only: stretches the back buffer, centred, onto the surface, releases
// its DC, copies the surface onto the device back buffer and opens the 2D-text batch.
void MenuCloseFrame(CScreenStage& s, bool warn);

// The whole back buffer in 0x050505, then the band from row 80 in 0x5F3F1B, both as
// rectangles with the null pen (which leaves out their right column and bottom row);
// `bandBottom` is the band rectangle's bottom edge. The band brush stays selected and
// held in `brush`.
void MenuBackground(CScreenStage& s, int bandBottom);

// The cursor sound.
void MenuSelectSound();

// Stops and frees the music the screen holds.
void MenuDropMusic(CScreenStage& s);
// Replaces the music by a new track looped from its start.
void MenuStartMusic(CScreenStage& s, const char* wavePath, const char* loopPath);

// Deletes every bottom window, puts up a new two-line one and sets its display time.
void MenuShowMessage(CScreenStage& s, const char* line1, const char* line2);
// Deletes every window of a list and empties it.
void MenuDeleteWindows(std::vector<SpeakChara*>& list);
// Draws the bottom windows `x` pixels right of their place; each one is deleted right
// after it is drawn once the display time (countdown 0) has run out.
void MenuDrawMessageWindows(CScreenStage& s, int x = 0);

// Empties the save-slot lists and every buffer the load screen fills.
void MenuClearLoadBuffers(CScreenStage& s);

// The screens that lead away from the title and are not part of the game yet send the
// player straight back to it, with the title's cursor on the entry that led there.
void LeaveForTitle(CScreenStage& s, int titleCursor);
