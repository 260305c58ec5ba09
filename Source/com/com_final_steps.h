// The steps of the final pad adjustments that live in files of their own.
#pragma once

class COMAction;
class Stage;
class Status;

// Column and row of a world point as the computer fighters count cells.
int ComColumnOf(const Stage& stage, double x);
int ComRowOf(const Stage& stage, double y);

// Steers the fighter out of fall-out boxes and off hazard floors (unless a probe planned this flight).
void ComEscapeHazards(COMAction& com);
