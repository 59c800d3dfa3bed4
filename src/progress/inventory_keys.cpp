/*
 * Boost value names double as stored keys, so renaming one abandons its saved stock.
 */
#include "progress/inventory_keys.h"

#include "core/enum_names.h"

namespace inventory_keys {

std::string_view BoostKey(BoostType kind) {
    return ToString(kind);
}

}  // namespace inventory_keys
