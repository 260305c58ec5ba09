// The allot screen's rows and points, shared by its input handling and its drawing.
#pragma once

class CScreenStage;
class Status;

constexpr int AllotPoints = 10;    // status-up points a character shares out over its stats
constexpr int AllotLeaveRow = 10;  // "おわる", the last cursor row

// The stat a cursor row edits (rows 0-9), or -1 for any other row.
int AllotRowStat(int row);
// The points not yet given: AllotPoints less the ten shares (below 0 for shares over it).
int AllotRemaining(const Status& st);
// Every party member's page with its shares, and the tag of the row under the cursor.
void DrawAllotPages(CScreenStage& s);
