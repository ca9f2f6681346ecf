/*
 * Keeps a session's word edits as two disjoint sets, so a word's latest edit wins when ApplyTo
 * replays them onto a set.
 */
#include "engine/session_edits.h"

void SessionEdits::Added(const std::u16string& word) {
  removed_.erase(word);
  added_.insert(word);
}

void SessionEdits::Removed(const std::u16string& word) {
  added_.erase(word);
  removed_.insert(word);
}

void SessionEdits::RemovedAll(const WordSet& words) {
  for (const std::u16string& word : words) Removed(word);
}

void SessionEdits::ApplyTo(WordSet& words) const {
  for (const std::u16string& word : removed_) words.erase(word);
  words.insert(added_.begin(), added_.end());
}
