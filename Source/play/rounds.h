// Where the underlings of a continuous versus round come in: the stage's spawn areas
// (FOLLOWERAREA rows), out of the camera's sight where one is.
#pragma once

class CScreenStage;
class Stage;
class Status;

// The number of spawn areas whose every column is present.
int RoundFollowerAreas(const Stage& stage);
// Puts a new fighter into a spawn area; the stage must have one.
void RoundPlaceFighter(CScreenStage& screen, Status& s);
