// SPDX-License-Identifier: MIT
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Checks how terminal input becomes key events, first for single characters, then for streams of
// characters, function codes and burst ends. The stream tests build a list of items, pass it
// through Decode, which feeds a fresh decoder and collects its keys, and compare both sides as
// text. What matters in them is the decoder's memory: an ESC is held until the next item or the
// end of the burst shows whether it was a key or opened a sequence. Reset is tested on a decoder
// directly, since Decode leaves no key untaken.
TEST(KeyDecoder, Characters) {
  struct Case {
    char32_t in;
    std::optional<KeyEvent> out;
  };
  // Both line ends give Enter, and 127 gives the same key as 8. Letters get their CP866 code, such
  // as 0x9F for Я. The smiley has no key although the console draws it for code 1.
  for (Case c :
       {Case{'\r', KeyEvent{13, 0}}, Case{'\n', KeyEvent{13, 0}}, Case{127, KeyEvent{8, 0}},
        Case{8, KeyEvent{8, 0}}, Case{3, KeyEvent{3, 0}}, Case{25, KeyEvent{25, 0}},
        Case{U'Я', KeyEvent{0x9F, 0}}, Case{U'р', KeyEvent{0xE0, 0}}, Case{'P', KeyEvent{'P', 0}},
        Case{0, std::nullopt}, Case{U'€', std::nullopt}, Case{U'☺', std::nullopt}}) {
    EXPECT_EQ(KeyOfCharacter(c.in), c.out) << static_cast<uint32_t>(c.in);
  }
}

// These stand for keys only through the table built in Decode; a code absent from it, such as
// 9999, yields no key.
constexpr int kDownCode = 258, kF3Code = 267, kCtrlHomeCode = 600;

using Item = InputItem;
using Kind = InputItem::Kind;

Item Ch(char32_t c) {
  return Item{Kind::Character, c};
}
Item Code(int code) {
  return Item{Kind::FunctionCode, static_cast<uint32_t>(code)};
}
// Tells the decoder that nothing more came with the input so far, which settles a held ESC as a
// key and drops an unfinished sequence.
const Item kBurstEnd{Kind::EndOfBurst, 0};

const KeyEvent kEsc{27, 0};
KeyEvent Ext(uint8_t scanCode) {
  return KeyEvent{0, scanCode};
}
KeyEvent Plain(char c) {
  return KeyEvent{static_cast<uint8_t>(c), 0};
}

std::vector<Item> Chars(std::u32string_view text) {
  std::vector<Item> items;
  for (char32_t c : text) items.push_back(Ch(c));
  return items;
}

std::vector<Item> Join(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Feeds the items one by one, taking the keys after each as the terminal
// backend does, and says whether a sequence is still open at the end.
std::vector<KeyEvent> Decode(const std::vector<Item>& items, bool* pending = nullptr) {
  KeyDecoder decoder(KeyTable{{kDownCode, Ext(scan::Down)},
                              {kF3Code, Ext(scan::F3)},
                              {kCtrlHomeCode, Ext(scan::CtrlHome)}});
  std::vector<KeyEvent> keys;
  for (const Item& item : items) {
    decoder.Feed(item);
    while (auto key = decoder.Take()) keys.push_back(*key);
  }
  // Read after the last key was taken, so true means an open sequence or a held ESC, not keys left
  // waiting.
  if (pending != nullptr) *pending = decoder.Pending();
  return keys;
}

// Makes a failed comparison readable: Esc and then x show as (27,0)(120,0).
std::string Describe(const std::vector<KeyEvent>& keys) {
  std::string text;
  for (KeyEvent k : keys) text += "(" + std::to_string(k.code) + "," + std::to_string(k.scan) + ")";
  return text;
}

TEST(KeyDecoder, KeysComeOutInTheOrderTheyCameIn) {
  struct Case {
    const char* name;
    std::vector<Item> in;
    std::vector<KeyEvent> out;
  };
  // A second ESC releases the first and is held in its turn. So ESC ESC [ B gives one Esc and then
  // Down, and of ten in a row nine are released by their successor and the tenth by the end of the
  // burst. The last case has no burst end, so its ESC never comes out.
  const std::vector<Case> cases = {
      {"ESC then a decoded Down in one burst", {Ch(27), Code(kDownCode)}, {kEsc, Ext(scan::Down)}},
      {"ESC then F3 then ESC alone",
       {Ch(27), Code(kF3Code), Ch(27), kBurstEnd},
       {kEsc, Ext(scan::F3), kEsc}},
      {"ESC alone, then the burst ends", {Ch(27), kBurstEnd}, {kEsc}},
      {"ESC then a letter (Alt+x)", Chars(U"\033x"), {kEsc, Plain('x')}},
      {"ESC ESC then the burst ends", {Ch(27), Ch(27), kBurstEnd}, {kEsc, kEsc}},
      {"ESC ESC [ B", Chars(U"\033\033[B"), {kEsc, Ext(scan::Down)}},
      {"ESC then Enter", Chars(U"\033\r"), {kEsc, KeyEvent{13, 0}}},
      {"ten Esc presses between F3s",
       Join({Code(kF3Code)}, Join(Chars(U"\033\033\033\033\033\033\033\033\033\033"), {kBurstEnd})),
       {Ext(scan::F3), kEsc, kEsc, kEsc, kEsc, kEsc, kEsc, kEsc, kEsc, kEsc, kEsc}},
      {"a letter, then ESC held at the end of the input", Chars(U"a\033"), {Plain('a')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Decode(c.in)), Describe(c.out)) << c.name;
  }
}

TEST(KeyDecoder, SequencesTheLibraryLeftUndecoded) {
  struct Case {
    std::u32string in;
    std::vector<KeyEvent> out;
  };
  const std::vector<Case> cases = {
      {U"\033[A", {Ext(scan::Up)}},
      {U"\033[B", {Ext(scan::Down)}},
      {U"\033[C\033[D", {Ext(scan::Right), Ext(scan::Left)}},
      {U"\033OA", {Ext(scan::Up)}},
      {U"\033OR", {Ext(scan::F3)}},
      {U"\033[H\033[F", {Ext(scan::Home), Ext(scan::End)}},
      {U"\033[1;5H\033[1;5F", {Ext(scan::CtrlHome), Ext(scan::CtrlEnd)}},
      {U"\033O5H", {Ext(scan::CtrlHome)}},
      {U"\033[7^\033[8^", {Ext(scan::CtrlHome), Ext(scan::CtrlEnd)}},
      {U"\033[3~\033[2~\033[5~\033[6~",
       {Ext(scan::Del), Ext(scan::Ins), Ext(scan::PgUp), Ext(scan::PgDn)}},
      {U"\033[11~\033[21~", {Ext(scan::F1), Ext(scan::F10)}},
      // Home and End as the VT220 (1, 4) and rxvt (7, 8) send them.
      {U"\033[1~\033[7~\033[4~\033[8~",
       {Ext(scan::Home), Ext(scan::Home), Ext(scan::End), Ext(scan::End)}},
      {U"\033[12~\033[13~\033[14~\033[15~",
       {Ext(scan::F2), Ext(scan::F3), Ext(scan::F4), Ext(scan::F5)}},
      {U"\033[17~\033[18~\033[19~\033[20~",
       {Ext(scan::F6), Ext(scan::F7), Ext(scan::F8), Ext(scan::F9)}},
      // Unknown keys vanish whole: nothing of them is typed.
      {U"\033[1;2Pa", {Plain('a')}},
      {U"\033[99~b", {Plain('b')}},
      {U"\033[1;2;3;4;5;6;7Hc", {Plain('c')}},
      {U"\033[123456789012~d", {Plain('d')}},
      {U"\033OQb", {Ext(scan::F2), Plain('b')}},
      // A sequence cut by a control character or another ESC.
      {U"\033[12\r", {KeyEvent{13, 0}}},
      {U"\033[1\033[A", {Ext(scan::Up)}},
  };
  for (const Case& c : cases) {
    std::vector<Item> items = Chars(c.in);
    // Without it a sequence left open would merely stay pending, and the case couldn't show that
    // its remains are dropped.
    items.push_back(kBurstEnd);
    std::string shown;
    for (char32_t ch : c.in) shown += ch == 27 ? std::string("ESC") : std::string(1, char(ch));
    EXPECT_EQ(Describe(Decode(items)), Describe(c.out)) << shown;
  }
}

TEST(KeyDecoder, ACutSequenceIsDroppedNotTakenForEsc) {
  bool pending = false;
  EXPECT_EQ(Decode(Chars(U"\033[12"), &pending), std::vector<KeyEvent>{});
  EXPECT_TRUE(pending);  // the backend reads on without waiting
  EXPECT_EQ(Describe(Decode(Join(Chars(U"\033[12"), {kBurstEnd, Ch('z')}), &pending)),
            Describe({Plain('z')}));
  EXPECT_FALSE(pending);
  // A function code also ends an open sequence. No Esc comes out here because the "[" had already
  // made the ESC part of a sequence; directly after a lone ESC the same code gives Esc and Down.
  EXPECT_EQ(Describe(Decode({Ch(27), Ch('['), Code(kDownCode)})), Describe({Ext(scan::Down)}));
}

TEST(KeyDecoder, UnknownFunctionCodesGiveNothing) {
  EXPECT_EQ(Describe(Decode({Code(9999), Code(kCtrlHomeCode)})), Describe({Ext(scan::CtrlHome)}));
}

TEST(KeyDecoder, ResetForgetsAHeldEscAndUntakenKeys) {
  KeyDecoder decoder;
  decoder.Feed(Ch('a'));
  decoder.Feed(Ch(27));
  decoder.Reset();
  EXPECT_FALSE(decoder.Pending());
  EXPECT_EQ(decoder.Take(), std::nullopt);
  // An ESC that had survived Reset would come out here as a key.
  decoder.Feed(kBurstEnd);
  EXPECT_EQ(decoder.Take(), std::nullopt);
}

}  // namespace
}  // namespace platform
