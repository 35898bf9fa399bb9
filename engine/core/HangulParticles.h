#pragma once

#include <string>
#include <string_view>

namespace engine {

// Korean particles that depend on the word before them are written in texts as both
// forms, "을(를)", "이(가)", "은(는)", "과(와)", "으로(로)" (either form first) or "(으)로".
// Each such pair right after a Hangul syllable or a digit becomes the one form that
// word takes: the first of each pair after a final consonant, the second after a
// vowel ("로" also after a final ㄹ). Colour markup between the word and the pair is
// looked through. A pair after anything else (a Latin letter, a blank) stays as
// written, since the reading of the word is not known.
std::string ResolveParticles(std::string_view text);

} // namespace engine
