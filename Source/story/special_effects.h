// The special effects a party owns (CScreenStage::effects, one state each) and the three
// states that they and the two technique tables of a fighter take.
#pragma once

// Toggle states: not owned (or not learnt), owned but off, on. Only ToggleOn takes hold.
constexpr unsigned char ToggleNone = 0;
constexpr unsigned char ToggleOff = 1;
constexpr unsigned char ToggleOn = 2;

// Special effects by number; the item of effect e is ItemIdEffectBase + e.
constexpr int EffectMapCursor = 0;
constexpr int EffectEnemyStatus = 1;
constexpr int EffectTwoComs = 2;
constexpr int EffectThreeComs = 3;
constexpr int EffectFamilyRevival = 4;
constexpr int EffectSettingsPlus = 5;
constexpr int EffectTacticsPlus = 6;
constexpr int EffectLimitRelease = 7;
constexpr int EffectStatusDown = 8;
constexpr int EffectAllotUp = 9;
constexpr int EffectSlotCount = 18;
