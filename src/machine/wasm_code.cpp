// SPDX-License-Identifier: MIT
#include "machine/wasm_code.h"

#include <string_view>

namespace machine::wasm {

// Seven bits go into each byte, lowest first, and the top bit marks that more follow: 300 becomes
// AC 02. The test comes after the push, so that zero still yields one byte.
void Code::Unsigned(uint64_t value) {
  do {
    uint8_t byte = value & 0x7F;
    value >>= 7;
    if (value != 0) byte |= 0x80;
    bytes_.push_back(byte);
  } while (value != 0);
}

// The reader extends the sign from bit 6 of the last byte, so writing stops only when the rest is
// nothing but copies of that bit. 64 therefore needs C0 00, since 40 alone would read as -64,
// while -1 is the single byte 7F.
void Code::Signed(int64_t value) {
  for (;;) {
    const uint8_t byte = value & 0x7F;
    value >>= 7;  // arithmetic: the sign stays
    const bool done = (value == 0 && !(byte & 0x40)) || (value == -1 && (byte & 0x40));
    bytes_.push_back(done ? byte : byte | 0x80);
    if (done) return;
  }
}

void Code::Open(Op op) {
  Put(op);
  bytes_.push_back(0x40);  // no result
}

void Code::I32(int32_t value) {
  Put(I32Const);
  Signed(value);
}

void Code::I64(int64_t value) {
  Put(I64Const);
  Signed(value);
}

void Code::WithIndex(Op op, uint32_t index) {
  Put(op);
  Unsigned(index);
}

void Code::Access(Op op, uint32_t offset) {
  Put(op);
  // Written as a power of two, 2 for four bytes and 3 for eight. An exponent above the access's
  // own size makes the module invalid, so another four-byte access must be added to this test.
  Unsigned(op == I32Store ? 2 : 3);  // the natural alignment
  Unsigned(offset);
}

// The number on the stack picks its entry in `depths`; from depths.size() up, or negative since it
// is read as unsigned, it takes `otherwise`, which the count leaves out.
void Code::Table(const std::vector<uint32_t>& depths, uint32_t otherwise) {
  Put(BrTable);
  Unsigned(depths.size());
  for (uint32_t depth : depths) Unsigned(depth);
  Unsigned(otherwise);
}

namespace {

constexpr uint8_t kI32 = 0x7F, kI64 = 0x7E;

// Only for ASCII names: from 0x80 up a character would take two bytes and no longer match the
// length.
void Name(Code& to, std::string_view name) {
  to.Unsigned(name.size());
  for (char c : name) to.Unsigned(static_cast<uint8_t>(c));
}

void Section(std::vector<uint8_t>& module, uint8_t id, const std::vector<uint8_t>& content) {
  Code header;
  header.Unsigned(id);
  header.Unsigned(content.size());
  module.insert(module.end(), header.Bytes().begin(), header.Bytes().end());
  module.insert(module.end(), content.begin(), content.end());
}

}  // namespace

// Sections must stand in ascending order of their ids, or the module is refused. `body` has to
// leave one i32 on the stack and comes without its final end.
std::vector<uint8_t> Module(int params, int i32Locals, int i64Locals, const Code& body) {
  std::vector<uint8_t> module = {0x00, 'a', 's', 'm', 0x01, 0x00, 0x00, 0x00};
  Code types;  // one type: (i32 × params) -> i32
  types.Unsigned(1);
  types.Unsigned(0x60);
  types.Unsigned(params);
  for (int k = 0; k < params; ++k) types.Unsigned(kI32);
  types.Unsigned(1);
  types.Unsigned(kI32);
  Section(module, 1, types.Bytes());
  Code imports;  // the memory, at least empty, without a maximum
  imports.Unsigned(1);
  Name(imports, "m");
  Name(imports, "memory");
  imports.Unsigned(0x02);
  imports.Unsigned(0x00);
  imports.Unsigned(0);
  Section(module, 2, imports.Bytes());
  Code functions;
  functions.Unsigned(1);
  // The function refers to type 0, the only one; an imported memory takes no function index, so
  // the export below names function 0.
  functions.Unsigned(0);
  Section(module, 3, functions.Bytes());
  Code exports;
  exports.Unsigned(1);
  Name(exports, "run");
  exports.Unsigned(0x00);
  exports.Unsigned(0);
  Section(module, 7, exports.Bytes());
  Code locals;  // the function's locals, then its instructions and their end
  // Two groups of a count and a type. Indices run on from the parameters, i32 first, and the
  // emitter's numbering of its locals depends on this order.
  locals.Unsigned(2);
  locals.Unsigned(i32Locals);
  locals.Unsigned(kI32);
  locals.Unsigned(i64Locals);
  locals.Unsigned(kI64);
  std::vector<uint8_t> function = locals.Bytes();
  function.insert(function.end(), body.Bytes().begin(), body.Bytes().end());
  function.push_back(End);
  Code code;  // one function of that size
  code.Unsigned(1);
  code.Unsigned(function.size());
  std::vector<uint8_t> section = code.Bytes();
  section.insert(section.end(), function.begin(), function.end());
  Section(module, 10, section);
  return module;
}

}  // namespace machine::wasm
