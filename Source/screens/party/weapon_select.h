// The carried-object selection's end and drawing: the objects handed out, and each
// player's figure with the icon of his choice.
#pragma once

class CScreenStage;

// Every player who chose a new kind gives up what he carries (a person is let go, an
// object destroyed) and gets a new object of that kind in his hands.
void WeaponHandOut(CScreenStage& s);

// The players' labels, figures, icons and kind names.
void WeaponDrawPlayers(CScreenStage& s);
