#pragma once
// The start of a Latin session, with the allocations it makes passed in so
// that running out of memory can be shown in tests.
#include <cstdint>

#include "engine/session.h"

struct SessionListRow {
  const char16_t* name;
  std::uint16_t type;
};

// ChangeOnce, ChangeAlways and IgnoreAlways, at table indexes 0, 1 and 2.
inline constexpr SessionListRow kSessionLists[] = {
    {u"ChangeOnce", TypeChangeOnce},
    {u"ChangeAlways", TypeChangeAlways},
    {u"IgnoreAlways", TypeIgnoreAlways},
};

struct SessionAllocators {
  // A zeroed record, or null.
  spellsession* (*newSession)();
  // A session list made by its create(), or null when memory runs out.
  dictionary* (*newSessionList)(const SessionListRow& row);
};

// The allocations SpellerInit uses.
const SessionAllocators& DefaultSessionAllocators();

// SpellerInit's work: a session with its three lists and the host's first
// value. ErrorNoMemory, leaving nothing allocated and `spellerId` unwritten,
// when the record or a list cannot be made.
std::uint32_t InitLatinSession(spellsession** spellerId, std::uint32_t hostParams,
                               const SessionAllocators& allocators);
