// SPDX-License-Identifier: MIT
#include "platform/key_decoder.h"

#include "platform/cp866.h"

namespace platform {
namespace {

constexpr char32_t kEsc = 27;
constexpr int kLargestParam = 999;

KeyEvent Extended(uint8_t scanCode) {
  return KeyEvent{0, scanCode};
}

struct SequenceKey {
  int final;  // the final letter, or the number before "~"
  uint8_t scanCode;
};

// ESC [ letter and ESC O letter: cursor keys, Home, End, F1..F4.
constexpr SequenceKey kFinalLetters[] = {
    {'A', scan::Up},  {'B', scan::Down}, {'C', scan::Right}, {'D', scan::Left}, {'H', scan::Home},
    {'F', scan::End}, {'P', scan::F1},   {'Q', scan::F2},    {'R', scan::F3},   {'S', scan::F4}};

// ESC [ n ~ (the VT220 editing and function keys).
constexpr SequenceKey kTildeNumbers[] = {
    {1, scan::Home}, {7, scan::Home}, {2, scan::Ins},  {3, scan::Del}, {4, scan::End},
    {8, scan::End},  {5, scan::PgUp}, {6, scan::PgDn}, {11, scan::F1}, {12, scan::F2},
    {13, scan::F3},  {14, scan::F4},  {15, scan::F5},  {17, scan::F6}, {18, scan::F7},
    {19, scan::F8},  {20, scan::F9},  {21, scan::F10}};

template <size_t N>
std::optional<KeyEvent> Lookup(const SequenceKey (&table)[N], int final) {
  for (const SequenceKey& entry : table) {
    if (entry.final == final) return Extended(entry.scanCode);
  }
  return std::nullopt;
}

std::optional<KeyEvent> KeyOfFinalLetter(char32_t final) {
  return Lookup(kFinalLetters, static_cast<int>(final));
}

std::optional<KeyEvent> KeyOfTildeNumber(int n) {
  return Lookup(kTildeNumbers, n);
}

// A letter key with a modifier: only Ctrl+Home and Ctrl+End mean something here.
std::optional<KeyEvent> KeyOfModifiedLetter(char32_t final, int modifier) {
  if (modifier == 1) return KeyOfFinalLetter(final);
  if (modifier == 5 && final == 'H') return Extended(scan::CtrlHome);
  if (modifier == 5 && final == 'F') return Extended(scan::CtrlEnd);
  return std::nullopt;
}

bool IsCsiFinal(char32_t c) {
  return c >= 0x40 && c <= 0x7E;
}
bool IsCsiParameterOrIntermediate(char32_t c) {
  return c >= 0x20 && c <= 0x3F;
}

}  // namespace

std::optional<KeyEvent> KeyOfCharacter(char32_t c) {
  if (c == '\r' || c == '\n') return KeyEvent{key::Enter, 0};
  if (c == 127) return KeyEvent{key::Backspace, 0};
  if (c == 0) return std::nullopt;  // Ctrl+Space: a code 0 would read as an extended key
  if (c < 32) return KeyEvent{static_cast<uint8_t>(c), 0};
  if (c < 127) return KeyEvent{static_cast<uint8_t>(c), 0};
  auto byte = ByteOf(c);
  if (!byte || *byte < 128) return std::nullopt;  // glyphs of control codes are not typed keys
  return KeyEvent{*byte, 0};
}

void KeyDecoder::Feed(InputItem item) {
  switch (item.kind) {
    case InputItem::Kind::Character:
      FeedCharacter(item.value);
      return;
    case InputItem::Kind::FunctionCode:
      FeedFunctionCode(static_cast<int>(item.value));
      return;
    case InputItem::Kind::EndOfBurst:
      // A lone ESC is the Esc key; a cut sequence is dropped.
      if (state_ == State::Escape) Emit(KeyEvent{key::Esc, 0});
      EndSequence();
      return;
  }
}

void KeyDecoder::FeedFunctionCode(int code) {
  // The library decoded a key after an ESC that it handed over as a
  // character: that ESC was the Esc key and comes first.
  if (state_ == State::Escape) Emit(KeyEvent{key::Esc, 0});
  EndSequence();
  auto it = table_.find(code);
  if (it != table_.end()) Emit(it->second);
}

void KeyDecoder::FeedCharacter(char32_t c) {
  switch (state_) {
    case State::Idle:
      if (c == kEsc) {
        state_ = State::Escape;
        params_ = {};
        paramCount_ = 0;
        paramsUnusual_ = false;
        return;
      }
      Emit(KeyOfCharacter(c));
      return;
    case State::Escape:
      if (c == '[') {
        state_ = State::Csi;
        return;
      }
      if (c == 'O') {
        state_ = State::Ss3;
        return;
      }
      // Esc pressed again, or Alt with a key: the first ESC was the Esc key.
      Emit(KeyEvent{key::Esc, 0});
      EndSequence();
      FeedCharacter(c);
      return;
    case State::Csi:
      if (IsCsiFinal(c)) {
        FinishCsi(c);
        return;
      }
      if (!IsCsiParameterOrIntermediate(c)) {
        // Not part of a sequence: the sequence was cut, the character is a key.
        EndSequence();
        FeedCharacter(c);
        return;
      }
      if (c == ';') {
        if (++paramCount_ >= static_cast<int>(params_.size())) paramsUnusual_ = true;
      } else if (c >= '0' && c <= '9' && paramCount_ < static_cast<int>(params_.size())) {
        int& param = params_[paramCount_];
        param = param * 10 + static_cast<int>(c - '0');
        if (param > kLargestParam) {
          param = kLargestParam;
          paramsUnusual_ = true;
        }
      } else {
        paramsUnusual_ = true;
      }
      return;
    case State::Ss3:
      if (c >= '0' && c <= '9') {
        params_[1] = params_[1] * 10 + static_cast<int>(c - '0');
        if (params_[1] > kLargestParam) params_[1] = kLargestParam;
        return;
      }
      if (c < 0x20 || c > 0x7E) {
        EndSequence();
        FeedCharacter(c);
        return;
      }
      Emit(KeyOfModifiedLetter(c, params_[1] == 0 ? 1 : params_[1]));
      EndSequence();
      return;
  }
}

void KeyDecoder::FinishCsi(char32_t final) {
  int modifier = paramCount_ >= 1 && params_[1] != 0 ? params_[1] : 1;
  if (!paramsUnusual_) {
    if (final == '~') {
      if (modifier == 1) Emit(KeyOfTildeNumber(params_[0]));
    } else if (final == '^') {
      // rxvt: Ctrl with Home (7) and End (8).
      if (params_[0] == 7) Emit(Extended(scan::CtrlHome));
      if (params_[0] == 8) Emit(Extended(scan::CtrlEnd));
    } else if (params_[0] <= 1) {
      Emit(KeyOfModifiedLetter(final, modifier));
    }
  }
  EndSequence();
}

void KeyDecoder::EndSequence() {
  state_ = State::Idle;
}

void KeyDecoder::Emit(std::optional<KeyEvent> key) {
  // The reader takes the keys after every item, so the room is never short;
  // were it short, the newest key would be dropped rather than an older one.
  if (!key || readyCount_ == static_cast<int>(ready_.size())) return;
  ready_[readyCount_++] = *key;
}

std::optional<KeyEvent> KeyDecoder::Take() {
  if (readyCount_ == 0) return std::nullopt;
  KeyEvent first = ready_[0];
  for (int i = 1; i < readyCount_; ++i) ready_[i - 1] = ready_[i];
  --readyCount_;
  return first;
}

void KeyDecoder::Reset() {
  EndSequence();
  readyCount_ = 0;
}

}  // namespace platform
