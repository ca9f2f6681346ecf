#pragma once
// The read-only main lexicon, loaded from a LEX archive.
#include "engine/dictionary.h"

class lexdictionary : public dictionary {
 public:
  explicit lexdictionary(std::uint16_t type);
  ~lexdictionary() override;

  std::uint32_t create(const char16_t* name, std::uint16_t languageId, std::uint16_t type) override;
  std::uint32_t open(const char16_t* path, const char16_t* altPath) override;
  std::uint32_t openunicode(const char16_t* path, const char16_t* altPath) override;
  std::uint32_t findw(const char16_t* word, std::uint32_t* out, std::uint16_t length) override;
  std::uint32_t find(const unsigned char* word, std::uint32_t* out, std::uint16_t length) override;
  std::uint32_t add(const char16_t* word) override;
  std::uint32_t addw(const char16_t* word) override;
  std::uint32_t remove(const char16_t* word) override;
  std::uint32_t close(std::uint32_t flag) override;
  std::uint32_t clear() override;
  std::uint32_t tag() override;
  std::uint32_t getlist(std::uint32_t start, CheckResult* result) override;
};
