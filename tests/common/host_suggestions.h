#pragma once
// The host's side of a suggestion call: a suggestion buffer and an item array
// of the given capacities, each followed by a guard area that no call may
// touch, and a CheckResult over them.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/speller_api.h"

namespace testing_support {

class HostSuggestions {
 public:
  static constexpr char16_t kGuardUnit = 0xBEEF;
  static constexpr std::size_t kGuardSize = 16;
  static constexpr unsigned char kHostByte = 0xA5;

  HostSuggestions(std::uint32_t bufferCapacity, std::uint32_t itemCapacity)
      : units_(bufferCapacity + kGuardSize, kGuardUnit), items_(itemCapacity + kGuardSize) {
    for (SuggestionItem& item : items_) {
      item.text = GuardText();
      std::memset(item.hostData, kHostByte, sizeof item.hostData);
    }
    result.suggestions = units_.data();
    result.items = items_.data();
    result.bufferCapacity = bufferCapacity;
    result.itemCapacity = itemCapacity;
    result.status = 0xDEAD;
    result.itemCount = 0xDEAD;
    result.charsUsed = 0xDEAD;
  }
  HostSuggestions(const HostSuggestions&) = delete;
  HostSuggestions& operator=(const HostSuggestions&) = delete;

  // The entries the items point at, in item order.
  std::vector<std::u16string> Items() const {
    std::vector<std::u16string> texts;
    for (std::uint32_t i = 0; i < result.itemCount && i < result.itemCapacity; ++i) texts.emplace_back(items_[i].text);
    return texts;
  }

  // Whether the entries lie one after another from the buffer's start, the
  // items point at them, and the list ends with a further zero.
  bool LaidOutInOrder() const {
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < result.itemCount; ++i) {
      if (items_[i].text != units_.data() + at) return false;
      at += std::char_traits<char16_t>::length(items_[i].text) + 1;
    }
    return at == result.charsUsed && (result.bufferCapacity == 0 || units_[at] == 0);
  }

  // Whether nothing past the capacities, and no host part of an item, changed.
  bool GuardsIntact() const {
    for (std::size_t i = result.bufferCapacity; i < units_.size(); ++i)
      if (units_[i] != kGuardUnit) return false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (i >= result.itemCapacity && items_[i].text != GuardText()) return false;
      for (unsigned char byte : items_[i].hostData)
        if (byte != kHostByte) return false;
    }
    return true;
  }

  char16_t Unit(std::size_t index) const { return units_[index]; }

  CheckResult result{};

 private:
  char16_t* GuardText() const { return const_cast<char16_t*>(&kGuardUnit); }

  std::vector<char16_t> units_;
  std::vector<SuggestionItem> items_;
};

}  // namespace testing_support
