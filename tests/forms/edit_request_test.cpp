/*
 * Tests edit_request_for, which maps a key to the request the field editor acts on. It also takes
 * the keys that end the form on the current screen, and those exit keys win over any other meaning
 * the key has. Otherwise the editing keys map to movement and editing requests, and ordinary
 * characters to typing. Other extended keys, and no key at all, map to nothing.
 */
#include "forms/edit_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/keys.h"

namespace brantwood {
namespace {

using namespace testing;

// Most cases pass only Escape as an exit key, so Escape's end_form there comes from this list.
const std::vector<Key> esc_ends_the_form = {Key::escape};

TEST(EditRequestFor, EachEditingKeyMakesItsRequest) {
  const struct {
    Key key;
    EditRequest request;
  } cases[] = {
      {Key::right, EditRequest::advance},       {Key::left, EditRequest::step_left},
      {Key::backspace, EditRequest::step_left}, {Key::up, EditRequest::previous_field},
      {Key::down, EditRequest::next_field},     {Key::enter, EditRequest::next_field},
      {Key::home, EditRequest::home},           {Key::end, EditRequest::end},
      {Key::insert, EditRequest::insert},       {Key::del, EditRequest::remove},
      {Key::escape, EditRequest::end_form},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(edit_request_for(c.key, esc_ends_the_form), c.request)
        << ::testing::PrintToString(c.key);
  }
}

// Plain characters always type, even one whose code matches an extended key's scan code, like 'H'
// for Up. Extended keys decide by scan code, so scan code 13 is not Enter.
TEST(EditRequestFor, OrdinaryKeysTypeAndOtherExtendedKeysDoNothing) {
  const struct {
    Key key;
    EditRequest request;
    const char* why;
  } cases[] = {
      {key_of('a'), EditRequest::type_character, "a letter"},
      {key_of('.'), EditRequest::type_character, "the editor decides what a point does"},
      {key_of('H'), EditRequest::type_character, "the letter of Up's scan code is a letter"},
      {key_of('\t'), EditRequest::type_character, "Tab is a control character, never typed"},
      {key_of('\0'), EditRequest::type_character, "a zero character is not an extended key"},
      {Key::f1, EditRequest::nothing, "F1"},
      {Key::f10, EditRequest::nothing, "F10"},
      {Key::page_down, EditRequest::nothing, "PgDn"},
      {Key::extended(13), EditRequest::nothing, "scan code 13 is not Enter"},
      {Key::extended(15), EditRequest::nothing, "a key without an editing meaning"},
      {Key{}, EditRequest::nothing, "no key"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(edit_request_for(c.key, esc_ends_the_form), c.request) << c.why;
  }
}

TEST(EditRequestFor, TheScreensExitKeysEndTheFormWhateverElseTheyMean) {
  // With no exit keys, Escape falls back to typing rather than to nothing. F1, which otherwise
  // does nothing, and Enter, which otherwise moves on, both end the form once listed.
  EXPECT_EQ(edit_request_for(Key::escape, {}), EditRequest::type_character);
  EXPECT_EQ(edit_request_for(Key::f1, {Key::f1, Key::escape}), EditRequest::end_form);
  EXPECT_EQ(edit_request_for(Key::escape, {Key::f1, Key::escape}), EditRequest::end_form);
  EXPECT_EQ(edit_request_for(Key::enter, {Key::enter}), EditRequest::end_form);
}

}  // namespace
}  // namespace brantwood
