#pragma once
// Ending the program, counted instead of done, so tests can answer a report with Cancel.

#include "report_box.h"

// Times the program would have ended since the count was last reset.
inline int kills = 0;

inline void RecordKill() {
    ++kills;
}

// While it lives, ending the program only adds to `kills`.
class KillRecorder {
public:
    KillRecorder() : previous_(SetKillProgram(&RecordKill)) {}
    ~KillRecorder() { SetKillProgram(previous_); }
    KillRecorder(const KillRecorder&) = delete;
    KillRecorder& operator=(const KillRecorder&) = delete;

private:
    KillProgramFn previous_;
};
