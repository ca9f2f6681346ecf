#pragma once
// CommandVerify: the walk over the text word by word, up to the first word
// that is not good Latin.
#include "engine/session.h"
#include "engine/speller_api.h"

// `narrowed` is the host's text in single bytes, zero-ended within the buffer.
// The range checked runs from the input's startIndex to its length (an end
// index), both cut to the text's end. Writes status, processedLength,
// charsUsed, itemCount and the empty suggestion list (as far as
// bufferCapacity allows), and errorOffset and errorLength for an unknown word.
void VerifyLatinText(spellsession* session, const unsigned char (&narrowed)[kWordCapacity], const CheckInput& input,
                     CheckResult& result);
