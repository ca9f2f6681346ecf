#pragma once
// What the removal dialogue tells the user once the older product's removal
// command has had its turn.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setup {

enum class RemovalOutcome {
  Removed,     // the completion question follows
  NotStarted,  // no program was started
  Failed,      // it ended with a failure code and the product is still listed
};

// `exitCode` is nothing when the command started no program. After a failure
// code `stillListed` says whether the older product is listed still; after a
// success code it is not asked, since some uninstallers finish in a copy of
// themselves once the first process has ended.
RemovalOutcome JudgeRemoval(std::optional<std::uint32_t> exitCode, const std::function<bool()>& stillListed);

// "<name> could not be removed: the removal command "<command>" could not be
// started." or "... ended with <code>." (nothing: not started). The command is
// the one that was to run, shown without the blank that ends it. Both texts
// are taken literally.
std::u16string RemovalFailureText(std::u16string_view oldVersion, std::u16string_view removalCommand,
                                  std::optional<std::uint32_t> exitCode);

}  // namespace setup
