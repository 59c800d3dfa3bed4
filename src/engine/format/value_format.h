#pragma once
// Formatting of one composite-format argument by its format string (the part after ':' in "{0:00}").

#include <string>
#include <string_view>

#include "engine/format/format_arg.h"

namespace eng {

// Appends `arg` formatted by `spec` to `out` and returns true, or returns false (appending nothing) when
// `spec` is not a supported format for that argument. Supported, for numbers:
//   ""           integers in plain decimal; floats with the shortest text that reads back the same value
//                (0.5 -> "0.5", 3.0 -> "3", 1e15 -> "1E+15", 0.00001 -> "1E-05"); also "G" and "R";
//   "Dn"         integers only: at least n digits, zero-padded after the sign (-5 with D2 -> "-05");
//   "Fn" / "Nn"  n decimals (2 when n is absent), rounded from the exact value; N adds ',' every three
//                integer digits;
//   custom       '0' (a digit, zero when absent), '#' (a digit when present), one '.', and ',' between
//                digit placeholders for thousands: "00" pads to two digits, "0.##" keeps up to two
//                decimals; floats round halves away from zero, and a value rounded to zero shows no sign.
// NaN and infinities print "NaN", "Infinity" and "-Infinity". Text, characters and truth values ("True",
// "False") ignore `spec`. Precisions above 100 are not supported.
bool AppendFormatted(const FormatArg& arg, std::string_view spec, std::string& out);

}  // namespace eng
