// SPDX-License-Identifier: MIT
// Small Pascal programs that read numbers and write results, shared by the
// tests that run them through the translators and the machine (tests/pascal)
// and through rudoro-batch (tests/batch).
#pragma once

#include <string>
#include <vector>

namespace testing_rig {

// read(a, b); write(a + b * 2)
inline const std::vector<std::string> kPascalSum = {
    "program sum; var a, b, c: integer;", "begin read(a, b); c := a + b * 2; write(c) end."};
// read(x, y); write the larger
inline const std::vector<std::string> kPascalMaximum = {
    "program max; var x, y, m: integer;",
    "begin read(x, y); if x > y then m := x else m := y; write(m) end."};
// read(n); write 1 + 2 + … + n
inline const std::vector<std::string> kPascalForSum = {
    "var i, n, s: integer;", "begin read(n); s := 0; for i := 1 to n do s := s + i; write(s) end."};
// read(n); write n!
inline const std::vector<std::string> kPascalFactorial = {
    "var n, f: integer;", "begin read(n); f := 1; while n > 1 do begin f := f * n; n := n - 1 end;",
    "write(f) end."};

}  // namespace testing_rig
