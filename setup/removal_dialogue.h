#pragma once
// The removal dialogue of the top-level run, held right after both /Uninstall
// runs: asks the user, runs the older product's uninstall command as the
// registry holds it at that moment, reports the removal or why it failed, and
// offers to start setup afresh.
#include <optional>

// No value when no older product was recorded (setup goes on with the
// detection); otherwise the exit code to end with: 1 when the user says No,
// the recorded product is no longer found or has no uninstall command, or its
// removal could not start or failed; after a fresh start, that run's own code
// (1 when it could not start).
std::optional<int> HoldRemovalDialogue();
