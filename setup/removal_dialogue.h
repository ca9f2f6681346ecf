#pragma once
// The removal dialogue of the top-level run, held right after both /Uninstall
// runs: asks the user, runs the older product's uninstall command as the
// registry holds it at that moment, reports the removal and offers to start
// setup afresh.
#include <optional>

// No value when no older product was recorded (setup goes on with the
// detection); otherwise the exit code to end with: 1 (also when the recorded
// product is no longer found, or has no uninstall command), or 0 once a fresh
// setup started after the removal has ended.
std::optional<int> HoldRemovalDialogue();
