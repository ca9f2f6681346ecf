#pragma once
// What the options program's command line asks of a run. Every test is a
// case-sensitive search anywhere in the whole text, so a switch may stand
// anywhere and "/LatinMode=1" is also found with a further digit after it.
#include <string_view>

struct StartUpSwitches {
  bool needsUserDataFolder = false;  // "/LatinMode=" or "/ShowOptions="
  std::u16string_view variantValue;  // what "/LatinMode=1" to "=5" writes; empty otherwise
  bool resetHandOver = false;        // "/ShowOptions=", whatever its value
  bool handOver = false;             // "/ShowOptions=" with a true value
  bool silent = false;               // "/LatinMode", with or without "=": no dialog
  bool operator==(const StartUpSwitches&) const = default;
};

StartUpSwitches ReadStartUpSwitches(std::u16string_view commandLine);
