// The weighted lists the action choice of a computer fighter draws from.
#pragma once

#include <vector>

class COMAction;
class Status;

namespace ComLists {

// Technique n can be used: entry n of Status::techniques is 2.
bool Usable(const Status& s, int technique);

// The hands count as free with nothing taken, or an iron dart with the knuckle skill.
bool HandsFree(const Status& s);

// The down list's technique entries, three copies of each usable row in technique order.
void AddDownTechniques(const Status& self, std::vector<int>& list);

// The main list: table 1 while something is taken, else table 2, then table 3, each
// technique with one copy plus those of the distance bands that hold this frame.
void FillMain(const COMAction& com, const Status& self, const Status& target, std::vector<int>& list);

}  // namespace ComLists
