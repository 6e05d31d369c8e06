#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/form_behaviour.h"
#include "forms/form_context.h"
#include "screen/virtual_console.h"

namespace brantwood::testing {

// A form whose typed values are plain texts, that logs every call the engine makes and
// runs a hook the test chooses.
class StubForm : public FormBehaviour {
 public:
  struct HookCall {
    int edited_field;
    int current_field;
    bool operator==(const HookCall&) const = default;
  };
  using Hook = std::function<std::optional<int>(const FormContext&)>;

  explicit StubForm(std::vector<std::string> defaults, const VirtualConsole* console = nullptr)
      : values(defaults), defaults_(std::move(defaults)), console_(console) {}

  void set_defaults() override {
    log("set_defaults");
    values = defaults_;
  }
  void load_values(FieldTexts& field_text) const override {
    log("load_values");
    for (std::size_t i = 0; i < values.size(); ++i) {
      field_text[static_cast<int>(i + 1)] = values[i];
    }
  }
  void store_values(const FieldTexts& field_text) override {
    log("store_values");
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = field_text[static_cast<int>(i + 1)];
    }
  }
  std::optional<int> after_field(const FormContext& form) override {
    hook_calls.push_back({form.edited_field, form.current_field});
    return hook ? hook(form) : std::nullopt;
  }

  std::vector<std::string> values;
  Hook hook;
  std::vector<HookCall> hook_calls;
  // Each call, with what the console had shown by then when a console is watched:
  // "set_defaults" or "set_defaults after ~X:S=NAME/ display off".
  mutable std::vector<std::string> calls;

 private:
  void log(const std::string& call) const {
    if (console_ == nullptr) {
      calls.push_back(call);
      return;
    }
    const auto& display = console_->display_log();
    const bool display_on = display.empty() || display.back();
    calls.push_back(call + " after " + console_->video_log() +
                    (display_on ? " display on" : " display off"));
  }

  std::vector<std::string> defaults_;
  const VirtualConsole* console_;
};

}  // namespace brantwood::testing
