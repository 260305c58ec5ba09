// Effect sounds placed at a character.
#pragma once

class Status;

// Plays effect-sound slot `slot` at the character: its screen x plus its box width, its
// depth and height, with its velocity. An empty or unknown slot plays nothing.
void CharaPlaySound(const Status& s, int slot);
