#pragma once
// A word list whose answers a test decides: it knows the words it is given,
// notes each operation the entry points forward and its own deletion in a
// shared log, and fails its close or clear with a chosen result.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dictionary.h"

namespace testing_support {

class FakeList : public dictionary {
 public:
  FakeList(std::uint16_t type, std::u16string label, std::vector<std::u16string>* log = nullptr)
      : label_(std::move(label)), log_(log) {
    typeWord = type;
  }
  ~FakeList() override { Note(u"delete "); }

  std::uint32_t closeResult = 0;
  std::uint32_t clearResult = 0;
  std::uint32_t lastCloseFlag = 0;

  std::uint32_t create(const char16_t*, std::uint16_t, std::uint16_t) override { return 1; }
  std::uint32_t open(const char16_t*, const char16_t*) override { return 0; }
  std::uint32_t openunicode(const char16_t*, const char16_t*) override { return 0; }
  std::uint32_t findw(const char16_t* word, std::uint32_t* out, std::uint16_t) override {
    *out = 1;
    return wordSet.contains(word) ? 1 : 0;
  }
  std::uint32_t find(const unsigned char* word, std::uint32_t* out, std::uint16_t) override {
    *out = 1;
    std::u16string wide;
    for (; *word; ++word) wide += static_cast<char16_t>(*word);
    return wordSet.contains(wide) ? 1 : 0;
  }
  std::uint32_t add(const char16_t*) override { return 0; }
  std::uint32_t addw(const char16_t*) override { return 0; }
  std::uint32_t remove(const char16_t* word) override {
    Note(u"remove " + std::u16string(word) + u" from ");
    return 0;
  }
  std::uint32_t close(std::uint32_t flag) override {
    lastCloseFlag = flag;
    Note(u"close ");
    if (closeResult == 0) typeWord = TypeClosed;
    return closeResult;
  }
  std::uint32_t clear() override {
    Note(u"clear ");
    return clearResult;
  }
  std::uint32_t tag() override { return 0; }
  std::uint32_t getlist(std::uint32_t start, CheckResult* result) override {
    Note(u"getlist " + std::u16string(1, static_cast<char16_t>(u'0' + start)) + u" of ");
    result->itemCount = 1;
    return 0;
  }

 private:
  void Note(const std::u16string& what) {
    if (log_) log_->push_back(what + label_);
  }
  std::u16string label_;
  std::vector<std::u16string>* log_;
};

}  // namespace testing_support
