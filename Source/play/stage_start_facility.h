// Going into a facility from an area: its music, its screen's first state, the party set
// down at the return point, and the home talk that is due at the home base.
#pragma once

class CScreenStage;

// The facility branch of the stage change, for the facility in `facilityId`.
void EnterFacility(CScreenStage& s);

// At the home base: the first runnable home talk is prepared for the facility screen
// (its row, its process and the colours of its speaker).
void PrepareHomeTalk(CScreenStage& s);
