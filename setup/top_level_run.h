#pragma once
// The run the user starts: the two builds in their modes one after the other,
// the removal dialogue, the choice of the Office version and the installation.

// Returns the exit code: 0 once installed or when no version was chosen; 1
// when an older product stays; the installer's failure code, or 1 when no
// build could install, after a failed installation.
int RunTopLevel(int showCommand);
