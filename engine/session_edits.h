#pragma once
// What one session did to a user lexicon's words, kept so that the write-back
// can apply it to the file as it is then, with what other sessions wrote in
// the meantime: the session's last edit of a word wins.
#include <string>

#include "engine/dictionary.h"

class SessionEdits {
 public:
  void Added(const std::u16string& word);
  void Removed(const std::u16string& word);
  void RemovedAll(const WordSet& words);
  void ApplyTo(WordSet& words) const;

 private:
  WordSet added_;
  WordSet removed_;
};
