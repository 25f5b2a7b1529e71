// SPDX-License-Identifier: MIT
// Program lines as a file gives them, made into code page 866 store lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace shell {

// Bytes kept of each file line before decoding: 256 characters of up to
// three UTF-8 bytes each, one more than a store line keeps, so that a cut is
// seen.
inline constexpr size_t kRawLineBytes = 256 * 3;

// Files are code page 866. A file that is well-formed UTF-8 with non-ASCII
// characters, all of which code page 866 has, was written by a modern editor
// and is converted, without the byte order mark some editors put before its
// first line. A file that is not UTF-8 and reads as Windows-1251 far better
// than as code page 866 (windows1251_guess.h) was saved by Windows as "ANSI"
// and is converted too. Any other file stays as it is. Lines are not cut.
void DecodeTextLines(std::vector<std::string>& lines);

// The lines decoded as DecodeTextLines does; every line then keeps at most
// 255 characters. Returned are the numbers (from 1) of the lines that were
// longer.
std::vector<int> DecodeProgramLines(std::vector<std::string>& lines);

}  // namespace shell
