#pragma once
// The command a keyboard button's click has chosen, held for the one keyboard
// message that the click then sends its own dialog. The message itself carries
// no command, so one that another program sends or posts finds nothing held
// and runs nothing.
#include <optional>
#include <string>

class HeldKeyboardCommand {
 public:
  void Hold(unsigned message, std::u16string command);
  // The held command when it was held for `message`. Any message takes the
  // hold away, so a command runs at most once.
  std::optional<std::u16string> Take(unsigned message);

 private:
  std::optional<unsigned> message_;
  std::u16string command_;
};
