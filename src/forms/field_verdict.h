#pragma once

#include <optional>
#include <string>

namespace brantwood {

// A sound of the speaker: its frequency in hertz and its length in clock ticks (18.2 a
// second).
struct Tone {
  int hertz = 0;
  int ticks = 0;
  bool operator==(const Tone&) const = default;
};

// The pitch of the forms' warnings: a refused entry, a doubt of the review, the last
// question before an entry is taken.
inline constexpr int warning_hertz = 1200;
// The lower pitch of the sex check and of the question about the jockeys' weights.
inline constexpr int low_warning_hertz = 800;
// The tone of most warnings: two ticks at the warning pitch.
inline constexpr Tone warning_tone{warning_hertz, 2};

// Why a field's text was refused: the message the form shows (blanks included), the tone
// it sounds and the field on which editing resumes.
struct FieldRejection {
  int resume_field = 0;
  std::string message;
  Tone tone;
  bool operator==(const FieldRejection&) const = default;
};

// A check's verdict on a field: nothing when the text passes, else why it was refused.
using FieldVerdict = std::optional<FieldRejection>;

}  // namespace brantwood
