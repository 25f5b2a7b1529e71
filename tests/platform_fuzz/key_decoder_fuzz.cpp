// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a stream of terminal input items fed to the
// key decoder. Whatever the stream, every key is one the screens know, a key
// decoded by the terminal library comes out last of its item, nothing stays
// open after the end of a burst, and no Esc is made up.
//
// Bytes: FF is the end of a burst; FE k is function code number k of a small
// list (some unknown to the table); FD h l is the character h * 256 + l; any
// other byte is that character.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/key_decoder.h"

namespace {

using platform::InputItem;
using platform::KeyEvent;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "key_decoder_fuzz: %s\n", what);
  std::abort();
}

constexpr std::array<int, 6> kFunctionCodes = {258, 259, 267, 343, 600, 9999};

const platform::KeyTable& Table() {
  static const platform::KeyTable table = {{258, KeyEvent{0, platform::scan::Down}},
                                           {259, KeyEvent{0, platform::scan::Up}},
                                           {267, KeyEvent{0, platform::scan::F3}},
                                           {343, KeyEvent{13, 0}},
                                           {600, KeyEvent{0, platform::scan::CtrlHome}}};
  return table;
}

bool KnownScan(uint8_t scan) {
  using namespace platform::scan;
  if (scan >= F1 && scan <= F10) return true;
  for (uint8_t s : {Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del, CtrlEnd, CtrlHome}) {
    if (scan == s) return true;
  }
  return false;
}

// The next item of the stream; `used` says how many bytes it took.
InputItem ItemAt(const uint8_t* data, size_t size, size_t& used) {
  used = 1;
  if (data[0] == 0xFF) return InputItem{InputItem::Kind::EndOfBurst, 0};
  if (data[0] == 0xFE && size >= 2) {
    used = 2;
    return InputItem{InputItem::Kind::FunctionCode,
                     static_cast<uint32_t>(kFunctionCodes[data[1] % kFunctionCodes.size()])};
  }
  if (data[0] == 0xFD && size >= 3) {
    used = 3;
    return InputItem{InputItem::Kind::Character, static_cast<uint32_t>(data[1] << 8 | data[2])};
  }
  return InputItem{InputItem::Kind::Character, data[0]};
}

void CheckItem(platform::KeyDecoder& decoder, InputItem item, int& escapesFed, int& escKeys) {
  const bool wasPending = decoder.Pending();
  const bool isEsc = item.kind == InputItem::Kind::Character && item.value == 27;
  if (isEsc) ++escapesFed;
  decoder.Feed(item);
  std::array<KeyEvent, 8> keys{};
  int count = 0;
  while (auto key = decoder.Take()) {
    Require(count < 2, "more than two keys from one item");
    keys[count++] = *key;
    Require(key->code == 0 ? KnownScan(key->scan) : key->scan == 0,
            "a key the screens do not know");
    if (key->code == 27) ++escKeys;
  }
  Require(escKeys <= escapesFed, "an Esc key without an ESC typed");
  if (item.kind == InputItem::Kind::EndOfBurst) {
    Require(!decoder.Pending(), "a sequence open after the end of a burst");
  }
  if (item.kind == InputItem::Kind::FunctionCode) {
    Require(!decoder.Pending(), "a sequence open after a decoded key");
    auto it = Table().find(static_cast<int>(item.value));
    if (it != Table().end()) {
      Require(count >= 1 && keys[count - 1] == it->second, "a decoded key lost or out of order");
    }
  }
  if (!wasPending && item.kind == InputItem::Kind::Character && !isEsc) {
    auto expected = platform::KeyOfCharacter(item.value);
    Require(count == (expected ? 1 : 0) && (!expected || keys[0] == *expected),
            "a plain character not passed on as its key");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::KeyDecoder decoder(Table());
  int escapesFed = 0, escKeys = 0;
  while (size > 0) {
    size_t used = 0;
    InputItem item = ItemAt(data, size, used);
    CheckItem(decoder, item, escapesFed, escKeys);
    data += used;
    size -= used;
  }
  CheckItem(decoder, InputItem{InputItem::Kind::EndOfBurst, 0}, escapesFed, escKeys);
  return 0;
}
