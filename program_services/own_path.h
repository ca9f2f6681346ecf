#pragma once
// The running program's own path, read whole however long it is: the relaunch,
// the hand-over, the keyboard installers and setup's fresh start never work on
// a cut path.
#include <string>

std::wstring OwnModulePath();
