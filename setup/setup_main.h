#pragma once
// The setup bootstrapper's entry point: reads its setup.ini and user paths,
// then runs the mode its command line and folder choose.
#include <windows.h>

int WINAPI SetupMain(HINSTANCE instance, HINSTANCE previousInstance, PWSTR commandLine, int showCommand);
