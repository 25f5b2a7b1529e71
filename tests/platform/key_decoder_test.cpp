#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(KeyDecoder, Characters) {
  struct Case {
    char32_t in;
    std::optional<KeyEvent> out;
  };
  for (Case c :
       {Case{'\r', KeyEvent{13, 0}}, Case{'\n', KeyEvent{13, 0}}, Case{127, KeyEvent{8, 0}},
        Case{8, KeyEvent{8, 0}}, Case{3, KeyEvent{3, 0}}, Case{25, KeyEvent{25, 0}},
        Case{U'Я', KeyEvent{0x9F, 0}}, Case{U'р', KeyEvent{0xE0, 0}}, Case{'P', KeyEvent{'P', 0}},
        Case{U'€', std::nullopt}, Case{U'☺', std::nullopt}}) {
    EXPECT_EQ(KeyOfCharacter(c.in), c.out) << static_cast<uint32_t>(c.in);
  }
}

TEST(KeyDecoder, FunctionCodesFromTheTable) {
  KeyTable table = {{1001, KeyEvent{0, scan::CtrlHome}}};
  EXPECT_EQ(KeyOfFunctionCode(1001, table), (KeyEvent{0, scan::CtrlHome}));
  EXPECT_EQ(KeyOfFunctionCode(1002, table), std::nullopt);
}

std::vector<EscapeFilter::Verdict> FeedAll(EscapeFilter& filter, std::u32string_view text) {
  std::vector<EscapeFilter::Verdict> verdicts;
  for (char32_t c : text) verdicts.push_back(filter.Feed(c));
  return verdicts;
}

TEST(KeyDecoder, UnknownEscapeSequencesAreSwallowed) {
  using V = EscapeFilter::Verdict;
  EscapeFilter filter;
  EXPECT_EQ(FeedAll(filter, U"\033[1;2Pa"),
            (std::vector<V>{V::PendingEscape, V::Swallowed, V::Swallowed, V::Swallowed,
                            V::Swallowed, V::Swallowed, V::Key}));
  EXPECT_EQ(FeedAll(filter, U"\033OQb"),
            (std::vector<V>{V::PendingEscape, V::Swallowed, V::Swallowed, V::Key}));
  EXPECT_EQ(FeedAll(filter, U"\033x"), (std::vector<V>{V::PendingEscape, V::EscapeThenKey}));
  EXPECT_EQ(filter.Feed(27), V::PendingEscape);
  EXPECT_TRUE(filter.EndOfBurst());  // nothing followed: the Esc key
  EXPECT_FALSE(filter.EndOfBurst());
  EXPECT_EQ(FeedAll(filter, U"\033[12"),
            (std::vector<V>{V::PendingEscape, V::Swallowed, V::Swallowed, V::Swallowed}));
  EXPECT_FALSE(filter.EndOfBurst());  // a cut sequence is dropped, not taken for Esc
  EXPECT_EQ(filter.Feed('z'), V::Key);
}

}  // namespace
}  // namespace platform
