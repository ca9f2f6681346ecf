#pragma once
// The movable blocks of a list: a line index of pointers and a text block.
// An editable list holds only its header line there ("#LID 1142\r\n", without
// a terminating zero); the words themselves live in wordSet.
#include <cstddef>
#include <cstdint>

#include "engine/dictionary.h"

// The header line of a four-digit language id fills the text block exactly.
constexpr std::size_t kHeaderLineBytes = 11;

// Allocates both blocks with the header line and one line-index entry pointing
// at it. On failure frees what it took and leaves both pointers null.
bool AllocateHeaderLine(dictionary& list, std::uint16_t languageId);

// Shrinks the blocks back to one line-index entry and the header line's bytes
// and sets entryCount to 1. false, with the blocks still valid and entryCount
// unchanged, when the list has no blocks or a block cannot be resized.
bool ResetBlocksToHeaderLine(dictionary& list);

// Unlocks and frees both blocks where present and sets the pointers to null.
void ReleaseBlocks(dictionary& list);
