/*
 * Looks up what an event does in the current open state, changing nothing when no row matches, and
 * keeps at most one waiting report.
 */
#include "program/interaction.h"

namespace program {

Step Interaction::On(Event event) {
    for (const Transition& t : kTransitions)
        if (t.From == open_ && t.On == event) {
            open_ = t.To;
            return t.Do;
        }
    return Step::Ignore;
}

bool Interaction::Typing(std::uint32_t now) const noexcept {
    // Unsigned difference: right across the clock's wrap.
    return typedAt_ && now - *typedAt_ < kTypingPauseMs;
}

void Interaction::RunStarted() {
    reportedTargets_.clear();
    DropHeldTarget();
}

void Interaction::Hold(WaitingReport report) {
    // The first report stays unless both it and the new one carry a Target.
    if (held_ && !(held_->Target && report.Target)) return;
    held_ = std::move(report);
}

void Interaction::DropHeldTarget() {
    if (held_ && held_->Target) held_.reset();
}

} // namespace program
