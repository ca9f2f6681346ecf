/*
 * Splits a text into lines, drops a trailing carriage return, and cuts each line into pieces short
 * enough for one Check call. Each piece is verified again and again from just after the last
 * unknown word found. Each unknown word is printed with its line, its column and its offset in
 * UTF-16 units, with suggestions when they are asked for.
 */
#include "verify_text.h"

#include <string>

#include "console_text.h"
#include "suggestions.h"

namespace {

constexpr std::size_t kMaxPiece = kWordCapacity - 1;

struct Piece {
  std::size_t offset;  // in the whole text
  std::size_t line;    // from 1
  std::size_t column;  // of the piece's start, from 1
  std::u16string_view text;
};

// A line longer than one call takes is cut after its last blank within reach.
std::size_t PieceLength(std::u16string_view rest) {
  if (rest.size() <= kMaxPiece) return rest.size();
  const std::size_t blank = rest.substr(0, kMaxPiece).find_last_of(u' ');
  // A blank at index 0 would give a zero-length piece that never advances the caller, so that case
  // falls back to a hard cut; otherwise the piece ends before the blank, which then starts the
  // next piece.
  return blank == std::u16string_view::npos || blank == 0 ? kMaxPiece : blank;
}

std::size_t VerifyPiece(const SpellerLibrary& library, spellsession* session, const Piece& piece,
                        const VerifyRequest& request) {
  const std::u16string text(piece.text);
  std::size_t unknown = 0;
  for (std::uint32_t start = 0; start < text.size();) {
    CheckInput input{};
    input.text = text.c_str();
    input.length = text.size();
    input.startIndex = start;
    // Verification is given a suggestion buffer of only two units.
    char16_t suggestions[2];
    CheckResult result{};
    result.suggestions = suggestions;
    result.bufferCapacity = 2;
    if (library.Check(session, CommandVerify, &input, &result) != ErrorNone) break;
    // A zero length, or an offset before start or past the piece, would stop start from advancing,
    // so each ends this piece's checks.
    if (result.status != StatusUnknownWord || result.errorLength == 0) break;
    if (result.errorOffset < start || result.errorOffset + result.errorLength > text.size()) break;
    const std::u16string_view word = std::u16string_view(text).substr(result.errorOffset, result.errorLength);
    PrintLine("unknown " + std::to_string(piece.line) + ":" + std::to_string(piece.column + result.errorOffset) +
              " (offset " + std::to_string(piece.offset + result.errorOffset) + ") " + ToUtf8(word));
    if (request.suggest) PrintSuggestions(library, session, word, *request.suggest);
    ++unknown;
    start = result.errorOffset + result.errorLength;
  }
  return unknown;
}

}  // namespace

std::size_t VerifyText(const SpellerLibrary& library, spellsession* session, std::u16string_view text,
                       const VerifyRequest& request) {
  std::size_t unknown = 0;
  std::size_t line = 1;
  for (std::size_t lineStart = 0; lineStart < text.size(); ++line) {
    std::size_t lineEnd = text.find(u'\n', lineStart);
    if (lineEnd == std::u16string_view::npos) lineEnd = text.size();
    std::u16string_view rest = text.substr(lineStart, lineEnd - lineStart);
    // Lines end at '\n'; an empty line makes no pieces but still counts as a line.
    if (rest.ends_with(u'\r')) rest.remove_suffix(1);
    for (std::size_t column = 1; !rest.empty();) {
      const std::size_t length = PieceLength(rest);
      const Piece piece{static_cast<std::size_t>(rest.data() - text.data()), line, column, rest.substr(0, length)};
      unknown += VerifyPiece(library, session, piece, request);
      rest.remove_prefix(length);
      column += length;
    }
    lineStart = lineEnd + 1;
  }
  return unknown;
}
