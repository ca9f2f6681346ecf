/*
 * Keeps one command tied to the window message it was held for. Take hands the command back only
 * for that message, and it clears both fields on every call.
 */
#include "options/held_keyboard_command.h"

#include <utility>

void HeldKeyboardCommand::Hold(unsigned message, std::u16string command) {
  message_ = message;
  command_ = std::move(command);
}

std::optional<std::u16string> HeldKeyboardCommand::Take(unsigned message) {
  const bool heldForIt = message_ == message;
  message_.reset();
  std::u16string command = std::exchange(command_, {});
  if (!heldForIt) return std::nullopt;
  return command;
}
