// What the basic actions of a computer fighter share: where the target will be (with the
// leads of both sides), the windows along x, the two button presses and the short speech.
#pragma once

class COMAction;
class Inputconvert;
class Status;

namespace ComBasic {

// The target L frames ahead minus the fighter and its own lead: dz takes no lead.
struct Aim {
  double dx = 0;
  double dy = 0;
  double dz = 0;
};

// Own lead of the fighter: by its movestate (Full), the same along x only (XOnly), none,
// or a flying lead of `frames` of its own velocity in both axes (Fixed).
enum class OwnLead { Full, XOnly, None, Fixed };

Aim TargetAim(const Status& self, const Status& target, int targetFrames, OwnLead lead, int ownFrames = 0);

// Facing 1: -back <= dx <= front; facing 0: -front <= dx <= back.
bool InWindow(const Status& self, double dx, double front, double back);
// The target is on the side the fighter faces.
bool Ahead(const Status& self, double dx);
// attackType 0, or the cancelling skill lets it act anyway.
bool Free(const Status& self);

void PressPunch(Inputconvert& pad);
void PressKick(Inputconvert& pad);

// Talk line k + a draw of 0..3, only while the voice cooldown has run out; true when spoken.
bool SpeakBasic(COMAction& com, int firstLine);

// The grab, depth and slope actions (6-10, 12-14); false for any other id.
bool RunGrabAction(COMAction& com, const Status& self, const Status& target, Inputconvert& pad);

}  // namespace ComBasic
