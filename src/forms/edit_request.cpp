/*
 * Maps a key to what it asks of the field editor. The screen's exit keys are checked first, then a
 * fixed table of editing keys.
 */
#include "forms/edit_request.h"

#include <algorithm>
#include <array>

namespace brantwood {
namespace {

struct KeyRequest {
  Key key;
  EditRequest request;
};

constexpr std::array<KeyRequest, 10> editing_keys = {{
    {Key::right, EditRequest::advance},
    {Key::left, EditRequest::step_left},
    {Key::backspace, EditRequest::step_left},
    {Key::up, EditRequest::previous_field},
    {Key::down, EditRequest::next_field},
    {Key::enter, EditRequest::next_field},
    {Key::home, EditRequest::home},
    {Key::end, EditRequest::end},
    {Key::insert, EditRequest::insert},
    {Key::del, EditRequest::remove},
}};

}  // namespace

EditRequest edit_request_for(const Key& key, const std::vector<Key>& exit_keys) {
  // Exit keys win over the table, so a screen that lists Enter or an arrow as an exit key ends the
  // form instead of moving.
  if (std::ranges::find(exit_keys, key) != exit_keys.end()) {
    return EditRequest::end_form;
  }
  for (const KeyRequest& entry : editing_keys) {
    if (entry.key == key) {
      return entry.request;
    }
  }
  // Keys that match no entry and carry a character type it; keys without one, such as function
  // keys, do nothing.
  return key.character() ? EditRequest::type_character : EditRequest::nothing;
}

}  // namespace brantwood
