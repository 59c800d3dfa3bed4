#pragma once
// The wall clock and the store of the running engine, for the store features' static state (VIP status,
// the promotional offer). Without a running engine the system clock is read and nothing is stored.

#include "engine/datetime/datetime.h"

namespace eng {
class Store;
}

namespace store_clock {

// The current local date-time.
eng::DateTime Now();
// The current UTC date-time.
eng::DateTime UtcNow();
// The running engine's store, or nullptr (with an error naming `key`) when no engine runs.
eng::Store* StoreFor(const char* key);

}  // namespace store_clock
