// The forces step of a fighter and the motion of its state: gravity, floor grip and
// currents around the velocity that the locomotion, a hit reaction or a technique sets.
#pragma once

class Inputconvert;
class Status;

// What one frame's motion reads besides the record: the pad and the fighter's speeds.
struct BodyMotion {
  Status& s;
  const Inputconvert& pad;
  double walkSpeed;  // w: speed / 60 + 1.75 pixels a frame
  double jumpSpeed;  // J: spring / 60 + 8
  bool guarded;      // the fighter has threat zones out
};

// The whole forces step: leaves this frame's velocity in moveX, moveY and moveZ.
void MotionForces(const BodyMotion& m);

// Walking, running, jumping and landing by movestate and pad.
void MotionLocomotion(const BodyMotion& m);
// The air control of MoveJump along x and y (its later frames; technique 132 too).
void MotionJumpAirControl(const BodyMotion& m);
// The flight of a hit reaction (hitType not 0).
void MotionReaction(const BodyMotion& m);
// The motion of a technique that moves in its own way; false when the attack has none
// this frame and the locomotion moves the fighter.
bool MotionTechnique(const BodyMotion& m);
// The same for the techniques from 173 on.
bool MotionLateTechnique(const BodyMotion& m);
// Onto another fighter: the teleport beside the target (107 at count 24), the put on
// the target point (176) and the leap onto the target (171, -171).
void MotionTeleport(Status& s);
void MotionPutOnTarget(Status& s);
void MotionLeapOntoTarget(Status& s);

// Shared shorthands: a speed toward or away from the facing, along the knock direction,
// by the sign of a speed (0 stays 0), and the height above the landing height.
double MotionForward(const Status& s, double n);
double MotionBack(const Status& s, double n);
double MotionKnock(const Status& s, double n);
double MotionSigned(double v, double n);
double MotionHeight(const Status& s);
// moveZ = z on the first frame only (actionStart set).
void MotionLaunch(Status& s, double z);
// moveX and moveY times the floor's grip.
void MotionFootingBoth(Status& s);
// This frame's move ends exactly on the ground: (z - topographyZ) + moveZ = 0.
bool MotionLandsNow(const Status& s);
