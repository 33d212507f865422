#pragma once

// The two fixed messages of a calculation that cannot run. Every front end shows
// them word for word, so they live once, beside the calculation.

inline constexpr char kOtpBadChallengeMessage[] = "Challenge must be in the format of [iter] <space> [seed]!";
inline constexpr char kOtpUnknownMethodMessage[] = "Unknown OTP generation method!";
