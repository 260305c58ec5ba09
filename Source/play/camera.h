// The camera of play.
#pragma once

class CScreenStage;

// The screen x the camera keeps a lone player between, the x it centres a group on, and
// the scroll of a tick that brings the picture back toward the stage's left end.
constexpr double CameraDeadZoneLeft = 176.0;
constexpr double CameraDeadZoneRight = 430.0;
constexpr double CameraCentreX = 304.0;
constexpr double CameraScrollStep = 2.0;

// The screen x of the one character the camera follows, which moved by v: held inside the
// dead zone while the scroll takes the move, brought back a pixel a tick when beyond an
// edge, and the scroll kept between `lowest` (640 minus the stage width) and 0.
double CameraFollowX(double sx, double v, double xp, double cameraX, double lowest);

// The scroll that puts `meanX` at the screen's x 304, held between the right end of a
// picture `viewWidth` wide and 0 (a picture narrower than the screen counts as 640).
// Not rounded: the tick rounds it before a frame is drawn.
double CentredScroll(double meanX, double viewWidth);
// The players still standing into trackedCharas, every character's move into trackedX:
// what the first camera of an area and the event scene follow.
void TrackStandingPlayers(CScreenStage& s);
// The mean x of the tracked characters (at least one).
double TrackedMeanX(const CScreenStage& s);
