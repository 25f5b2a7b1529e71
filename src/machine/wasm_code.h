// SPDX-License-Identifier: MIT
// The bytes of a WebAssembly module, as far as translated code needs them:
// one function of fixed parameters and locals that works on the memory it
// imports. The instructions are written one by one; Module wraps them.
#pragma once

#include <cstdint>
#include <vector>

namespace machine::wasm {

enum Op : uint8_t {
  Block = 0x02,
  Loop = 0x03,
  If = 0x04,
  End = 0x0B,
  Br = 0x0C,
  BrTable = 0x0E,
  LocalGet = 0x20,
  LocalSet = 0x21,
  LocalTee = 0x22,
  I64Load = 0x29,
  I32Store = 0x36,
  I64Store = 0x37,
  I32Const = 0x41,
  I64Const = 0x42,
  I32Eqz = 0x45,
  I32Eq = 0x46,
  I64Eqz = 0x50,
  I64GtS = 0x55,
  I64GtU = 0x56,
  I32Sub = 0x6B,
  I64Add = 0x7C,
  I64Sub = 0x7D,
  I64Mul = 0x7E,
  I64DivS = 0x7F,
  I64RemS = 0x81,
  I64And = 0x83,
  I64Or = 0x84,
  I32WrapI64 = 0xA7,
  I64ExtendI32S = 0xAC,
};

class Code {
 public:
  void Put(Op op) { bytes_.push_back(op); }
  void Unsigned(uint64_t value);
  void Signed(int64_t value);
  // A block, loop or if without a result.
  void Open(Op op);
  void I32(int32_t value);
  void I64(int64_t value);
  void Get(int local) { WithIndex(LocalGet, local); }
  void Set(int local) { WithIndex(LocalSet, local); }
  void Tee(int local) { WithIndex(LocalTee, local); }
  void Branch(int depth) { WithIndex(Br, depth); }
  // A load or store of `op` at the address on the stack plus `offset`.
  void Access(Op op, uint32_t offset);
  void Table(const std::vector<uint32_t>& depths, uint32_t otherwise);
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  // An instruction whose operand is a local's or a label's index.
  void WithIndex(Op op, uint32_t index);

  std::vector<uint8_t> bytes_;
};

// A module importing memory "m"."memory" and exporting as "run" one function
// of `params` and the locals `i32Locals` and `i64Locals` after them, all i32
// parameters, returning an i32, whose instructions are `body`.
std::vector<uint8_t> Module(int params, int i32Locals, int i64Locals, const Code& body);

}  // namespace machine::wasm
