// Where new fighters come into an area: the stage's spawn areas (FOLLOWERAREA rows), out
// of the camera's sight where one is.
#pragma once

class CScreenStage;
class Stage;
class Status;

// The number of spawn areas whose every column is present.
int FollowerAreaCount(const Stage& stage);
// Whether spawn area `area` lies wholly off the screen that the scroll `cameraX` shows.
bool FollowerAreaOffScreen(const Stage& stage, int area, double cameraX);
// Puts a new enemy fighter (a henchman, an underling of a continuous round) into a spawn
// area; the stage must have one.
void PlaceNewFighter(CScreenStage& screen, Status& s);
