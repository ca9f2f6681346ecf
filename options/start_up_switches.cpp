/*
 * Reads the start-up switches by substring searches over the whole command line. Each field comes
 * from its own search, so a switch may be repeated or combined with any other. The /LatinMode
 * values map to variant-dictionary codes.
 */
#include "options/start_up_switches.h"

#include <array>
#include <utility>

namespace {

using Search = std::pair<std::u16string_view, std::u16string_view>;

// Tested in this order: the first found wins, wherever it stands.
constexpr std::array<Search, 5> kLatinModes = {{{u"/LatinMode=1", u"11"},
                                                {u"/LatinMode=2", u"8"},
                                                {u"/LatinMode=3", u"12"},
                                                {u"/LatinMode=4", u"9"},
                                                {u"/LatinMode=5", u"3"}}};

// Any other value, such as "=false" or "=TRUE", leaves handOver false but still sets
// resetHandOver.
constexpr std::array<std::u16string_view, 5> kShowOptionsTrueValues = {
    u"/ShowOptions=true", u"/ShowOptions=True", u"/ShowOptions=1", u"/ShowOptions=checked",
    u"/ShowOptions=Checked"};

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

std::u16string_view LatinModeVariant(std::u16string_view commandLine) {
  for (const auto& [mode, value] : kLatinModes) {
    if (Contains(commandLine, mode)) return value;
  }
  return {};
}

bool HasShowOptionsTrueValue(std::u16string_view commandLine) {
  for (const auto value : kShowOptionsTrueValues) {
    if (Contains(commandLine, value)) return true;
  }
  return false;
}

}  // namespace

StartUpSwitches ReadStartUpSwitches(std::u16string_view commandLine) {
  const bool latinMode = Contains(commandLine, u"/LatinMode=");
  const bool showOptions = Contains(commandLine, u"/ShowOptions=");
  // Every "/LatinMode=..." also contains the bare "/LatinMode". A LatinMode switch with any value,
  // known or not, is therefore silent and ends the run without the dialog.
  return {.needsUserDataFolder = latinMode || showOptions,
          .variantValue = LatinModeVariant(commandLine),
          .resetHandOver = showOptions,
          .handOver = HasShowOptionsTrueValue(commandLine),
          .silent = Contains(commandLine, u"/LatinMode")};
}
